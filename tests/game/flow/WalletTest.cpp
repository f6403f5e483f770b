/*
 * Follows the player's coins from kills to the stored balance. The reward counter adds up a
 * level's kills and pays them into the wallet on Save; the wallet announces its changes and writes
 * its balance through the saver to an in-memory store. That store outlives the wallet object, so a
 * test can destroy and recreate the wallet to imitate a restart. The tutorial gates at the end
 * share the same saver.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "engine/core/Container.h"
#include "engine/core/SceneObject.h"
#include "engine/store/KeyValueStore.h"
#include "game/flow/AddRewardForEnemy.h"
#include "game/flow/IntValueHolder.h"
#include "game/levels/TutorialDataHolder.h"
#include "support/SaverContainer.h"
#include "support/WorldFixture.h"

namespace {

using game::KilledUnitKind;

class WalletTest : public testing_support::WorldFixture {
protected:
    WalletTest() : store(engine::KeyValueStore::OpenInMemory()) {}

    // The wallet and the level's reward counter on one object, created on the stored balance.
    void Create(int defaultValue = 10) {
        engine::SceneObject& object = scene().CreateObject("Coins");
        // The object stays inactive until the id, the default and the saver are in place, because
        // the wallet loads its balance when the object is activated.
        object.SetActive(false);
        wallet = object.AddComponent<game::IntValueHolder>();
        wallet->id = "Coins";
        wallet->defaultValue = defaultValue;
        wallet->Inject(progress);
        reward = object.AddComponent<game::AddRewardForEnemy>();
        reward->enemyReward = 5;
        reward->bossReward = 20;
        reward->coinsHolder = wallet;
        // Replaces the connection to an earlier wallet, and the list is cleared with it, so only
        // the new wallet's announcements are recorded.
        changes = std::make_unique<engine::ScopedConnection>();
        seen.clear();
        // Subscribed before creation, as a counter in the scene would be, so the load is seen too.
        *changes = wallet->ValueChanged().Connect([this](int value) { seen.push_back(value); });
        object.SetActive(true);
    }

    // Simulates a new session on the same store; the step lets the destruction go through before a
    // second wallet is created.
    void Restart() {
        wallet->Object().Destroy();
        Step();
        Create();
    }

    // Has to be declared before the saver container, which is constructed from the dereferenced
    // store.
    std::unique_ptr<engine::KeyValueStore> store;
    testing_support::SaverContainer progress{*store, world.GetLog()};
    game::IntValueHolder* wallet = nullptr;
    game::AddRewardForEnemy* reward = nullptr;
    std::unique_ptr<engine::ScopedConnection> changes;
    std::vector<int> seen;
};

TEST_F(WalletTest, AWonLevelBanksItsKillsAndALostOneDropsThem) {
    Create();
    EXPECT_EQ(wallet->Value(), 10);
    EXPECT_EQ(seen, std::vector<int>{10}) << "the load is announced";
    for (int i = 0; i < 3; ++i) {
        reward->AddReward(KilledUnitKind::SingleEnemy);
    }
    reward->AddReward(KilledUnitKind::Boss);
    reward->AddReward(KilledUnitKind::Other);
    // Three enemies at 5 and one boss at 20 make 35; the kill of kind Other adds nothing.
    EXPECT_EQ(reward->TotalLevelReward(), 35);
    EXPECT_EQ(wallet->Value(), 10) << "counted, not banked, during the level";

    reward->Save();
    EXPECT_EQ(wallet->Value(), 45);
    EXPECT_EQ(reward->TotalLevelReward(), 35) << "the victory panel still shows +35";
    EXPECT_EQ(seen, (std::vector<int>{10, 45}));
    // Save leaves the count standing, so it must be cleared before the next level or these kills
    // would be counted again.
    reward->Clear();

    // The same kills in a lost level.
    for (int i = 0; i < 3; ++i) {
        reward->AddReward(KilledUnitKind::SingleEnemy);
    }
    reward->AddReward(KilledUnitKind::Boss);
    reward->Clear();
    // After Clear the total is zero, and saving it neither moves the balance nor raises an
    // announcement.
    reward->Save();
    EXPECT_EQ(wallet->Value(), 45);
    EXPECT_EQ(seen.size(), 2u) << "nothing to bank changes nothing";
}

TEST_F(WalletTest, TheBalanceIsStoredEncodedAndSurvivesARestart) {
    Create();
    wallet->Add(25);
    // Each digit is stored as the hex code of its character: '3' is 33 and '5' is 35.
    EXPECT_EQ(store->GetString("Coins"), "3335") << "35 as hex text";
    Restart();
    EXPECT_EQ(wallet->Value(), 35);
    // One entry only: the stored value is announced directly, without the default 10 coming first.
    EXPECT_EQ(seen, std::vector<int>{35});
}

TEST_F(WalletTest, AnUnreadableStoredBalanceReadsAsTheDefault) {
    // Three ways to be unreadable: an odd number of hex digits, characters that are not hex, and
    // valid hex that decodes to the letters "AB" instead of a number.
    for (const char* text : {"31353", "zz", "4142"}) {
        store->SetString("Coins", text);
        Create(7);
        EXPECT_EQ(wallet->Value(), 7) << text;
        wallet->Object().Destroy();
        Step();
    }
}

TEST_F(WalletTest, SpendingAndWrongAmounts) {
    Create(30);
    EXPECT_FALSE(wallet->TrySpend(31));
    EXPECT_EQ(wallet->Value(), 30);
    // Spending the whole balance is allowed; one coin more was refused above without touching it.
    EXPECT_TRUE(wallet->TrySpend(30));
    EXPECT_EQ(wallet->Value(), 0);
    // This is the character '0' in hex, not an amount of thirty.
    EXPECT_EQ(store->GetString("Coins"), "30");
    EXPECT_FALSE(wallet->TrySpend(-5)) << "a negative price must not pay the player";
    EXPECT_EQ(wallet->Value(), 0);

    seen.clear();
    wallet->Add(0);
    wallet->Add(-3);
    EXPECT_EQ(wallet->Value(), 0);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(world.GetLog().HasCaptured("Wrong value to add"));

    // From zero this leaves room for one more coin, so adding 10 would overflow an int.
    wallet->Add(INT_MAX - 1);
    wallet->Add(10);
    EXPECT_EQ(wallet->Value(), INT_MAX) << "the balance stops instead of wrapping negative";
}

TEST_F(WalletTest, WithoutStoredProgressBoundTheWalletSaysSoAndKeepsNothing) {
    // Would load as 35, so the 10 seen below proves that the wallet fell back to its default.
    store->SetString("Coins", "3335");
    engine::SceneObject& object = scene().CreateObject("Coins");
    object.SetActive(false);
    wallet = object.AddComponent<game::IntValueHolder>();
    wallet->id = "Coins";
    wallet->defaultValue = 10;
    // An empty container takes the place of the saver container that Create would inject.
    engine::Container bare(world.GetLog());
    wallet->Inject(bare);
    object.SetActive(true);
    EXPECT_TRUE(world.GetLog().HasCaptured("nothing is bound as DataSaver"));
    EXPECT_EQ(wallet->Value(), 10);
    wallet->Add(5);
    EXPECT_EQ(wallet->Value(), 15);
    EXPECT_EQ(store->GetString("Coins"), "3335") << "the stored balance is left alone";
}

TEST_F(WalletTest, TutorialGates) {
    engine::SceneObject& object = scene().CreateObject("Tutorial");
    auto* tutorial = object.AddComponent<game::TutorialDataHolder>();
    tutorial->Inject(progress);
    struct Gate {
        int level;
        bool shopButton;
        bool zoomHand;
        bool buyHand;
    };
    // In these rows the shop button and the locations bar share one gate, open at levels 2 and 3.
    // The zoom hand belongs to level 1 alone and the buy hand to level 2 alone.
    for (const Gate& gate :
         {Gate{1, false, true, false}, Gate{2, true, false, true}, Gate{3, true, false, false}}) {
        EXPECT_EQ(tutorial->CanShowShopButton(gate.level), gate.shopButton) << gate.level;
        EXPECT_EQ(tutorial->CanShowLocationsProgressBar(gate.level), gate.shopButton) << gate.level;
        EXPECT_EQ(tutorial->CanShowZoomButtonTutorialHand(gate.level), gate.zoomHand) << gate.level;
        EXPECT_EQ(tutorial->CanShowBuyNewItemTutorialHand(gate.level), gate.buyHand) << gate.level;
    }
    tutorial->CompleteShopPurchaseTutorial();
    EXPECT_EQ(store->GetInt("CompleteShopPurchaseTutorial"), 1) << "the store's own integer";
    // Level 2 is the one row where the buy hand was shown, so the completed flag must be what
    // hides it now.
    EXPECT_FALSE(tutorial->CanShowBuyNewItemTutorialHand(2));
    // Text under the key is not the flag.
    store->SetString("CompleteShopPurchaseTutorial", "1");
    EXPECT_TRUE(tutorial->CanShowBuyNewItemTutorialHand(2));
}

}  // namespace
