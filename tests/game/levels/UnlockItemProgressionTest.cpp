/*
 * Tests the meter that counts wins towards the next item, how it is stored and restored, and the
 * rules that add an unlocked index to a list and format the percentage. Create starts a meter on
 * whatever the store holds, so a test prepares stored data first and then reads the result through
 * the meter. Store and saver outlive a single meter, which lets a test destroy one and create
 * another to stand for a restart. Many cases feed in damaged, extreme or outdated data.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/store/KeyValueStore.h"
#include "game/common/DataSaver.h"
#include "game/levels/IndicesList.h"
#include "game/levels/UnlockItemProgression.h"
#include "game/levels/UnlockItemRules.h"
#include "support/SaverContainer.h"
#include "support/WorldFixture.h"

namespace {

using game::UnlockItemProgressionData;

class UnlockItemProgressionTest : public testing_support::WorldFixture {
protected:
    UnlockItemProgressionTest() : store(engine::KeyValueStore::OpenInMemory()) {}

    // A meter created on the stored progress, as at start-up.
    game::UnlockItemProgression& Create(std::vector<int> steps, int defaultUnlocked) {
        engine::SceneObject& object = scene().CreateObject("Unlock");
        // The object is inactive until the goals, the default count and the saver are set, because
        // the meter picks its goal and its starting count from them.
        object.SetActive(false);
        auto* progression = object.AddComponent<game::UnlockItemProgression>();
        progression->stepsToUnlock = std::move(steps);
        progression->defaultUnlockedCount = defaultUnlocked;
        progression->Inject(progress);
        object.SetActive(true);
        return *progression;
    }

    std::unique_ptr<engine::KeyValueStore> store;
    testing_support::SaverContainer progress{*store, world.GetLog()};
    game::DataSaver* saver = &progress.saver;
};

TEST_F(UnlockItemProgressionTest, StepsPerItemFollowTheListAndItsLastEntryRepeats) {
    game::UnlockItemProgression& meter = Create({2, 3, 5}, 1);
    EXPECT_EQ(meter.ItemsUnlocked(), 1);
    EXPECT_FALSE(store->HasKey("UnlockItemProgressionData")) << "a fresh meter is not stored until a win";

    // One row per win. The fraction belongs to the item just worked on, so the win that unlocks it
    // still reads 1.0 while the item count has already gone up: the second win shows 1.0 with two
    // items.
    struct Win {
        float shown;
        bool unlocks;
        int itemsAfter;
    };
    // Item 1 takes 2 wins, item 2 takes 3, items 3 and 4 take 5 each.
    const std::vector<Win> wins = {{0.5f, false, 1},     {1.0f, true, 2},  {1 / 3.0f, false, 2},
                                   {2 / 3.0f, false, 2}, {1.0f, true, 3},  {0.2f, false, 3},
                                   {0.4f, false, 3},     {0.6f, false, 3}, {0.8f, false, 3},
                                   {1.0f, true, 4},      {0.2f, false, 4}};
    for (std::size_t i = 0; i < wins.size(); ++i) {
        EXPECT_EQ(meter.UpdateProgression(), wins[i].unlocks) << "win " << i + 1;
        EXPECT_FLOAT_EQ(meter.ProgressionPercentNormalized(), wins[i].shown) << "win " << i + 1;
        EXPECT_EQ(meter.ItemsUnlocked(), wins[i].itemsAfter) << "win " << i + 1;
    }
    // The first three items take 2 + 3 + 5 = 10 wins, so the eleventh is one of five, or 20
    // percent. The fourth goal would be entry 3 of a three-entry list, and the last entry, 5, is
    // used instead.
    EXPECT_EQ(meter.CurrentStepsToUnlock(), 5);
    EXPECT_EQ(meter.ProgressionPercent(), 20);
}

TEST_F(UnlockItemProgressionTest, TheMeterIsStoredEncodedAndSurvivesARestart) {
    game::UnlockItemProgression& meter = Create({2, 3, 5}, 1);
    meter.UpdateProgression();
    // {"ItemsUnlocked":1,"Step":1} as hex.
    EXPECT_EQ(store->GetString("UnlockItemProgressionData"),
              game::DataSaver::Encrypt(R"({"ItemsUnlocked":1,"Step":1})"));
    meter.Object().Destroy();
    Step();
    // The new meter shares only the store and saver with the old one, so a step of 1 can only have
    // come from storage. The goal is 2, so one more win unlocks the item.
    game::UnlockItemProgression& again = Create({2, 3, 5}, 1);
    EXPECT_EQ(again.Step(), 1);
    EXPECT_TRUE(again.UpdateProgression());
    EXPECT_EQ(again.ItemsUnlocked(), 2);
}

TEST_F(UnlockItemProgressionTest, AnUnreadableStoredMeterReadsAsFresh) {
    // The second text has five characters, an odd number, and so cannot be split into whole
    // two-digit bytes. In each case the meter falls back to its default count, here 3, and to step
    // 0.
    for (const char* text : {"not hex", "7B7D7", "6E6F206A736F6E"}) {
        store->SetString("UnlockItemProgressionData", text);
        game::UnlockItemProgression& meter = Create({2}, 3);
        EXPECT_EQ(meter.ItemsUnlocked(), 3) << text;
        EXPECT_EQ(meter.Step(), 0) << text;
        meter.Object().Destroy();
    }
}

TEST_F(UnlockItemProgressionTest, StoredCountsAtTheirLimitsSaturateOrReadAsFresh) {
    // Adding 1 to the largest int is undefined behaviour in C++, so both counts have to be held at
    // the limit. The step is far past the goal of 2 and unlocks the item, the item count stays
    // where it is, and the step returns to 0.
    constexpr int Most = std::numeric_limits<int>::max();
    saver->SaveEncrypted(UnlockItemProgressionData{Most, Most});
    game::UnlockItemProgression& full = Create({2}, 1);
    EXPECT_TRUE(full.UpdateProgression());
    EXPECT_EQ(full.ItemsUnlocked(), Most);
    EXPECT_EQ(full.Step(), 0);
    full.Object().Destroy();

    // Negative counts are not kept: the item count reads as the default 1 and the step as 0.
    saver->SaveEncrypted(UnlockItemProgressionData{-2, -9});
    game::UnlockItemProgression& negative = Create({2}, 1);
    EXPECT_EQ(negative.ItemsUnlocked(), 1);
    EXPECT_EQ(negative.Step(), 0);
}

TEST_F(UnlockItemProgressionTest, StoredProgressPastAShortenedGoalStillUnlocks) {
    // Stored under goals of 5 wins; the designers since made it 2.
    saver->SaveEncrypted(UnlockItemProgressionData{1, 4});
    game::UnlockItemProgression& meter = Create({2}, 1);
    // The stored step 4 is already beyond the goal of 2, so a test for equality would never match;
    // reaching or passing the goal has to count. The surplus is dropped, not carried over to the
    // next item.
    EXPECT_TRUE(meter.UpdateProgression());
    EXPECT_EQ(meter.ItemsUnlocked(), 2);
    EXPECT_EQ(meter.Step(), 0);
    // A count below a since-raised default reads the first goal.
    saver->SaveEncrypted(UnlockItemProgressionData{0, 0});
    meter.Object().Destroy();
    game::UnlockItemProgression& raised = Create({2, 9}, 3);
    // Zero items with a default of 3 would point three places before the start of the list, so the
    // first goal, 2, is used and not the 9.
    EXPECT_EQ(raised.CurrentStepsToUnlock(), 2);
}

TEST_F(UnlockItemProgressionTest, SavingAnUnlockedItemAddsItsIndexOnce) {
    // Fresh device: the list starts from [0].
    EXPECT_TRUE(game::UnlockItemRules::SaveUnlockedItem(*saver, "GunsUnlocked", 2, 1));
    EXPECT_EQ(store->GetString("GunsUnlocked"), R"({"_indices":[0,1]})");
    // The shop already sold index 3.
    saver->Save("GunsUnlocked", game::IndicesList({0, 1, 3}));
    // Four unlocked items mean index 3, which is already present. The result tells whether the
    // list was changed, so it is false and the stored text stays as it was.
    EXPECT_FALSE(game::UnlockItemRules::SaveUnlockedItem(*saver, "GunsUnlocked", 4, 1));
    EXPECT_EQ(store->GetString("GunsUnlocked"), R"({"_indices":[0,1,3]})");
    // Zero unlocked items would give index -1, which is refused.
    EXPECT_FALSE(game::UnlockItemRules::SaveUnlockedItem(*saver, "GunsUnlocked", 0, 1))
        << "no negative index";
}

TEST(UnlockItemRulesTest, HasItemsAndPercentText) {
    using game::UnlockItemRules::HasItems;
    // Three guns, one given at start: items 1 and 2 are still to come.
    EXPECT_TRUE(HasItems(1, 1, 3));
    EXPECT_TRUE(HasItems(2, 1, 3));
    EXPECT_FALSE(HasItems(3, 1, 3));
    // With no offset the shown item items[3] would lie past the set.
    EXPECT_FALSE(HasItems(3, 0, 3));
    EXPECT_FALSE(HasItems(0, 0, 0));

    using game::UnlockItemRules::PercentText;
    // 66.6 percent gives 66, so the value is cut off and not rounded up to 67.
    EXPECT_EQ(PercentText(0.666f), "66%");
    // The float nearest to 0.29 lies slightly below it. Multiplied by 100 in double and cut off it
    // would give 28, so this case guards against losing a percent to the representation.
    EXPECT_EQ(PercentText(0.29f), "29%");
    EXPECT_EQ(PercentText(1.0f), "100%");
    EXPECT_EQ(PercentText(0.0f), "0%");
    EXPECT_EQ(PercentText(2 / 3.0f), "66%");
}

}  // namespace
