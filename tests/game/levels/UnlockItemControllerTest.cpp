/*
 * Drives the item unlock step of the victory screen from a win to the hidden panel, and checks
 * what is shown and what is stored. Build wires meter, controller, view, panel and victory state;
 * Win shows the victory state, which starts the sequence through the controller's object. A meter
 * that is not full lets the panel hide on its own, while a full one adds the item's index to the
 * stored list and waits for the claim button. Two records are involved: the encoded meter and the
 * plain index list, and a test that needs earlier progress saves it before calling Build.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "engine/ui/VectorSprite.h"
#include "game/common/DataSaver.h"
#include "game/common/GunPartData.h"
#include "game/common/GunPartsSet.h"
#include "game/flow/VictoryState.h"
#include "game/levels/IndicesList.h"
#include "game/levels/UnlockItemController.h"
#include "game/levels/UnlockItemProgression.h"
#include "game/levels/UnlockItemProgressionData.h"
#include "game/levels/UnlockItemView.h"
#include "game/levels/UnlockNewItemPanel.h"
#include "game/ui/Button.h"
#include "support/SaverContainer.h"
#include "support/WorldFixture.h"

namespace {

// The set writes under this key and StoredList reads it back, so both have to use the same
// constant.
constexpr const char* ListKey = "GunsUnlockedList";

// The unlock step as the gameplay scene has it: a meter, the controller, the view and the panel with its
// claim button, driven by the real victory state. Item 0 is given at start (defaultUnlockedCount 1,
// unlockedCount 1), so play unlocks items 1 and 2 of a three-gun set.
class UnlockItemControllerTest : public testing_support::WorldFixture {
protected:
    // The set and the presentations hold raw pointers, so the sprites and parts are moved into the
    // fixture's vectors, which keep them alive. Moving a unique_ptr does not move the object it
    // owns, so the pointers taken before the move stay valid. The item's index in each sprite id
    // lets a test tell which item is on display.
    UnlockItemControllerTest() : store(engine::KeyValueStore::OpenInMemory()) {
        set.listKey = ListKey;
        for (int i = 0; i < 3; ++i) {
            auto fillSprite = std::make_unique<engine::VectorSprite>();
            fillSprite->SetId("sprites/GunFill" + std::to_string(i));
            auto outlineSprite = std::make_unique<engine::VectorSprite>();
            outlineSprite->SetId("sprites/GunOutline" + std::to_string(i));
            auto part = std::make_unique<game::BaseGunPartData>();
            part->unlockItemPresentation.fill = fillSprite.get();
            part->unlockItemPresentation.background = outlineSprite.get();
            set.parts.push_back(part.get());
            sprites.push_back(std::move(fillSprite));
            sprites.push_back(std::move(outlineSprite));
            parts.push_back(std::move(part));
        }
    }

    // The steps are wins needed per item: {3} asks for three wins, {1} for one. The root stays
    // inactive while its components are created and wired, and is switched on at the end so that
    // they start with their references set. Progress saved before this call is therefore what the
    // meter starts from.
    void Build(std::vector<int> steps) {
        engine::SceneObject& root = scene().CreateObject("UnlockItem");
        root.SetActive(false);
        progression = root.AddComponent<game::UnlockItemProgression>();
        progression->stepsToUnlock = std::move(steps);
        progression->defaultUnlockedCount = 1;
        progression->Inject(progress);

        engine::SceneObject& panelObject = scene().CreateObject("UnlockPanel", &root.GetTransform());
        panelObject.SetActive(false);
        panel = panelObject.AddComponent<game::UnlockNewItemPanel>();
        engine::SceneObject& claimObject = scene().CreateObject("Claim", &panelObject.GetTransform());
        claim = claimObject.AddComponent<game::Button>();
        panel->claimButton = claim;

        engine::SceneObject& viewObject = scene().CreateObject("View", &panelObject.GetTransform());
        view = viewObject.AddComponent<game::UnlockItemView>();
        background =
            scene().CreateObject("Outline", &viewObject.GetTransform()).AddComponent<engine::Image>();
        fill = scene().CreateObject("Fill", &viewObject.GetTransform()).AddComponent<engine::Image>();
        fill->type = engine::ImageType::Filled;
        percent = scene().CreateObject("Percent", &viewObject.GetTransform()).AddComponent<engine::Text>();
        view->itemBackground = background;
        view->itemFill = fill;
        view->progressionText = percent;

        controller = root.AddComponent<game::UnlockItemController>();
        controller->unlockedCount = 1;
        controller->items = &set;
        controller->progression = progression;
        controller->view = view;
        controller->panel = panel;
        controller->Inject(progress);

        victory = scene().CreateObject("Victory").AddComponent<game::VictoryState>();
        // The victory state is given the root object, not the controller component that sits on
        // it.
        victory->unlockItemController = &root;
        root.SetActive(true);
        Step();
    }

    void Win() { victory->Show(); }
    bool PanelUp() const { return panel->Object().ActiveSelf(); }
    bool ClaimUp() const { return claim->Object().ActiveSelf(); }
    // A press is a down followed by an up on the same button, so both events are sent.
    void PressClaim() {
        claim->OnPointerDown(engine::PointerEventData{});
        claim->OnPointerUp(engine::PointerEventData{});
    }
    // Gives nullopt when nothing is stored under the key, which keeps "never written" apart from a
    // stored list that is empty.
    std::optional<std::vector<int>> StoredList() const {
        std::optional<game::IndicesList> list = saver->Get<game::IndicesList>(ListKey);
        return list ? std::optional(list->_indices) : std::nullopt;
    }

    std::unique_ptr<engine::KeyValueStore> store;
    // Members are initialised in declaration order, and this initialiser dereferences store, so it
    // has to stay below it. The saver pointer in turn points into this object and has to follow
    // it.
    testing_support::SaverContainer progress{*store, world.GetLog()};
    game::DataSaver* saver = &progress.saver;
    std::vector<std::unique_ptr<engine::VectorSprite>> sprites;
    std::vector<std::unique_ptr<game::BaseGunPartData>> parts;
    game::GunPartsSet set;
    game::UnlockItemProgression* progression = nullptr;
    game::UnlockNewItemPanel* panel = nullptr;
    game::Button* claim = nullptr;
    game::UnlockItemView* view = nullptr;
    engine::Image* background = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* percent = nullptr;
    game::UnlockItemController* controller = nullptr;
    game::VictoryState* victory = nullptr;
};

TEST_F(UnlockItemControllerTest, AWinFillsTheNextItemAndThePanelHidesByItself) {
    // With three wins needed, the two wins played here reach 1/3 and 2/3 and never fill the meter.
    Build({3});
    EXPECT_EQ(fill->sprite, "sprites/GunFill1") << "the item worked towards is loaded at start";
    EXPECT_EQ(background->sprite, "sprites/GunOutline1");

    // The text cuts the fraction off instead of rounding it: 2/3 is 66.67 percent and shows as
    // 66%.
    const struct {
        float fill;
        const char* text;
    } wins[] = {{1 / 3.0f, "33%"}, {2 / 3.0f, "66%"}};
    float shownBefore = 0.0f;
    for (const auto& win : wins) {
        Win();
        // Two steps are enough for the panel to be up but still within the delay before the
        // animation, so the fill has not moved yet.
        Step(2);
        EXPECT_TRUE(PanelUp());
        EXPECT_FALSE(ClaimUp()) << "the claim button waits for a full meter";
        EXPECT_FLOAT_EQ(fill->FillAmount(), shownBefore) << "the fill starts from the last win's";
        // Half-way through the animation, after its delay.
        StepSeconds(view->delayBeforeAnimation + view->animationDuration / 2);
        // The 0.05 margins only require the fill to be clearly on its way. On the second win it
        // runs from 0.333 to 0.667, so anything between about 0.383 and 0.617 passes, whatever the
        // shape of the curve.
        EXPECT_GT(fill->FillAmount(), shownBefore + 0.05f);
        EXPECT_LT(fill->FillAmount(), win.fill - 0.05f);
        // The second half of the animation plus 0.1 seconds of slack. The panel is still up at
        // this point and has to be gone 0.35 seconds later.
        StepSeconds(view->animationDuration / 2 + 0.1);
        EXPECT_FLOAT_EQ(fill->FillAmount(), win.fill);
        EXPECT_EQ(percent->text, win.text);
        EXPECT_FALSE(controller->ItemUnlocked());
        EXPECT_TRUE(PanelUp()) << "shown a moment before hiding";
        StepSeconds(0.35);
        EXPECT_FALSE(PanelUp());
        EXPECT_TRUE(controller->IsHidden());
        shownBefore = win.fill;
    }
    EXPECT_FALSE(StoredList().has_value()) << "nothing unlocked, nothing written";
}

TEST_F(UnlockItemControllerTest, AFullMeterUnlocksSavesAndWaitsForTheClaim) {
    // One win per item, so the first win fills the meter at once.
    Build({1});
    Win();
    StepSeconds(view->TotalAnimationDuration() + 0.1);
    EXPECT_TRUE(controller->ItemUnlocked());
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
    EXPECT_EQ(percent->text, "100%");
    EXPECT_TRUE(ClaimUp());
    // The new index is one less than the number of items now unlocked: with two unlocked, index 1
    // joins the 0 that was given at start.
    EXPECT_EQ(StoredList(), std::vector<int>({0, 1})) << "a fresh device's list starts from [0]";

    // Far longer than the wait after which a panel with a partly filled meter hides by itself, so
    // a timed hide would show up here.
    StepSeconds(5.0);
    EXPECT_TRUE(PanelUp()) << "the sequence waits for the player";
    EXPECT_FALSE(controller->IsHidden());

    PressClaim();
    StepSeconds(0.2);
    EXPECT_FALSE(ClaimUp());
    EXPECT_FALSE(PanelUp());
    EXPECT_TRUE(controller->IsHidden());

    // The next item is the last: its picture, an empty meter, and its unlock ends the progression.
    Win();
    // Sampled inside the delay: the fill has to be back at 0 for the new item and not still at the
    // 1.0 of the one just claimed.
    Step(2);
    EXPECT_EQ(fill->sprite, "sprites/GunFill2");
    EXPECT_EQ(background->sprite, "sprites/GunOutline2");
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);
    EXPECT_EQ(percent->text, "0%");
    StepSeconds(view->TotalAnimationDuration() + 0.1);
    EXPECT_TRUE(controller->ItemUnlocked());
    EXPECT_EQ(StoredList(), std::vector<int>({0, 1, 2}));
    PressClaim();
    StepSeconds(0.2);
    // Three items are unlocked and the set has three parts, so there is no index 3 to work
    // towards.
    EXPECT_FALSE(controller->HasItems());
}

TEST_F(UnlockItemControllerTest, AnIndexTheShopAlreadyUnlockedLeavesTheListAsItIs) {
    // Index 1, the one this win unlocks, is already in the list. The order 0, 2, 1 is deliberately
    // unsorted, so a list that was sorted or had 1 appended again would fail the comparison.
    saver->Save(ListKey, game::IndicesList({0, 2, 1}));
    Build({1});
    Win();
    StepSeconds(view->TotalAnimationDuration() + 0.1);
    // The meter counts the item as unlocked even though the list had nothing to add: the two
    // records advance independently.
    EXPECT_TRUE(controller->ItemUnlocked());
    EXPECT_EQ(StoredList(), std::vector<int>({0, 2, 1}));
}

TEST_F(UnlockItemControllerTest, NothingLeftToUnlockSkipsTheStep) {
    // Every item of the set unlocked on an earlier run.
    saver->SaveEncrypted(game::UnlockItemProgressionData{3, 0});
    Build({1});
    EXPECT_FALSE(controller->HasItems());
    Win();
    StepSeconds(2.0);
    EXPECT_FALSE(PanelUp());
    EXPECT_EQ(progression->ItemsUnlocked(), 3);
    // Compares the stored pair and not just the item count, so a win that only raised the step
    // would be noticed as well.
    EXPECT_EQ(saver->GetEncrypted(game::UnlockItemProgressionData{}), (game::UnlockItemProgressionData{3, 0}))
        << "the meter does not move";
    EXPECT_FALSE(StoredList().has_value());

    controller->items = nullptr;
    EXPECT_FALSE(controller->HasItems()) << "no set, nothing to work towards";
}

TEST_F(UnlockItemControllerTest, TheVictoryExitTakesThePanelDownMidFill) {
    Build({3});
    Win();
    // Three steps bring the panel up but do not finish the fill, so the exit interrupts the
    // running sequence instead of following its end.
    Step(3);
    ASSERT_TRUE(PanelUp());
    victory->Exit(nullptr);
    StepSeconds(0.2);
    EXPECT_FALSE(PanelUp());
    EXPECT_TRUE(controller->IsHidden());
}

}  // namespace
