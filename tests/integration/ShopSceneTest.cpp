// The shop and the tutorial hands in the real gameplay scene, headless, with the finger on the real UI:
// on level 2 the hand leads to the shop button, the buy button and the back button; the purchase spends
// the coins, stores the owned list and the finished tutorial, and the lobby lays out the bought part.
// On level 1 the hand shows the drag onto the gun. Damaged stored progress never gives or takes coins.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/common/DataSaver.h"
#include "game/flow/GameStatesManager.h"
#include "game/flow/LobbyState.h"
#include "game/levels/IndicesList.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/TutorialDataHolder.h"
#include "game/lobby/GunPartMover.h"
#include "game/lobby/GunPartsLoader.h"
#include "game/lobby/Lobby.h"
#include "game/lobby/ShopController.h"
#include "game/ui/Button.h"
#include "game/ui/TutorialHand.h"
#include "game/ui/UiScreenPosition.h"
#include "tests/integration/RealContentFixture.h"

namespace {

using game::GameStateName;

// The tests write this entry encrypted through the saver, except the one that plants text which
// does not decode.
constexpr const char* WalletKey = "CoinsKey";

// A test stores its progress first, then loads the scene and taps by object path. The checks read
// three places: the raw text in the store, the live shop objects, and the hint the hand is
// playing.
class ShopSceneTest : public testing_support::RealContentFixture {
protected:
    ShopSceneTest() : RealContentFixture("longshot-shop-scene") {}

    // Level and coins are stored before loading so that the scene starts from them. A failed
    // ASSERT leaves only this method, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop
    // as well.
    void EnterLobby(int level, int coins) {
        Saver().SaveProperty(game::LevelsManager::LevelKey, level);
        Saver().SavePropertyEncrypted(WalletKey, coins);
        ASSERT_NO_FATAL_FAILURE(LoadGameplay());
        manager->ToLobby();
        Step(3);
        ASSERT_EQ(manager->TopState()->Name(), GameStateName::Lobby);
    }

    void LoadGameplay() {
        ASSERT_NO_FATAL_FAILURE(LoadContentScene("scenes/Gameplay"));
        manager = scene().FindComponent<game::GameStatesManager>();
        shop = scene().FindComponent<game::ShopController>(true);
        hand = scene().FindComponent<game::TutorialHand>(true);
        loader = scene().FindComponent<game::GunPartsLoader>(true);
        // The tests use these four pointers without checking them again, so a missing component
        // has to stop the test here.
        ASSERT_TRUE(manager != nullptr && shop != nullptr && hand != nullptr && loader != nullptr);
        Step();
    }

    // The saver belongs to the world and not to the scene, so it can be used before anything is
    // loaded.
    game::DataSaver& Saver() { return *world.Find<game::DataSaver>(); }
    // The fallback of -1 is no possible balance, so a missing entry cannot pass for an empty
    // wallet.
    int Wallet() { return Saver().GetIntPropertyEncrypted(WalletKey, -1); }
    // Returns the text as it lies in the store, without decoding. A missing key and an empty value
    // both give an empty string.
    std::string Stored(const char* key) {
        return world.Get<engine::KeyValueStore>().GetString(key).value_or("");
    }

    engine::SceneObject& Object(const char* path) {
        engine::SceneObject* found = scene().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // A finger's tap on the middle of a UI element: down one frame, up the next.
    void Tap(const char* path) {
        // The tap point comes from the element's rectangle, so the layout is brought up to date
        // first; a preceding step may just have switched the element on.
        world.Get<engine::UiSystem>().Layout();
        const glm::vec2 at = Object(path).GetComponent<engine::RectTransform>()->ScreenRect().Center();
        events().PushTouchDown(0, at);
        Step();
        events().PushTouchUp(0, at);
        Step();
    }
    // The hint the hand plays, if its object is on.
    game::IActivatable* Hint() const {
        // Null means either that the hand is hidden or that it has no animation chosen. An
        // animation that was chosen and then stopped is still returned, which is why Playing also
        // asks IsPlaying.
        return hand->Object().ActiveInHierarchy() ? hand->CurrentAnimation() : nullptr;
    }
    // The cast gives null for the drag hint as well as for no hint. The click hints share one
    // type, so they are told apart by comparing the animation's object with the one at the path.
    bool Playing(const char* hint) {
        auto* animation = dynamic_cast<game::TutorialHandClickAnimation*>(Hint());
        return animation != nullptr && animation->IsPlaying() && &animation->Object() == &Object(hint);
    }
    // Where the hand's fingertip is on the screen.
    glm::vec2 HandAt() {
        return game::UiScreenPosition::Of(
            *Object("Canvas/TutorialHand/Hand").GetComponent<engine::RectTransform>());
    }
    // Reads the rectangle as it was last laid out; unlike Tap, it does not run the layout itself.
    glm::vec2 CentreOf(const char* path) {
        return Object(path).GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }
    const game::Button& UnlockButton() {
        return *Object("Canvas/Shop/Panel/UnlockButton").GetComponent<game::Button>();
    }
    std::string PriceText() {
        return Object("Canvas/Shop/Panel/UnlockButton/Price").GetComponent<engine::Text>()->text;
    }

    // Null until LoadGameplay has run, which the damaged-list test uses to load the scene only
    // once.
    game::GameStatesManager* manager = nullptr;
    game::ShopController* shop = nullptr;
    game::TutorialHand* hand = nullptr;
    game::GunPartsLoader* loader = nullptr;
};

TEST_F(ShopSceneTest, OnLevelTwoTheHandsLeadThroughTheFirstPurchaseWhichTheLobbyLaysOutAtOnce) {
    // The 45 coins are chosen against the price list: they must cover the first price, and what is
    // left must fall short of the second, or the checks on the unlock button below fail.
    ASSERT_NO_FATAL_FAILURE(EnterLobby(2, 45));
    EXPECT_TRUE(Object("Canvas/LobbyPanel/ShopButton").ActiveInHierarchy());
    ASSERT_TRUE(Playing("Canvas/TutorialHand/ShopClick")) << "the frame after entering: tap the shop";
    // The hint is already playing, but the hand gets two more frames to be placed before its
    // position is compared.
    Step(2);
    EXPECT_LT(glm::distance(HandAt(), CentreOf("Canvas/LobbyPanel/ShopButton")), 2.0f) << "on the button";

    ASSERT_NO_FATAL_FAILURE(Tap("Canvas/LobbyPanel/ShopButton"));
    ASSERT_TRUE(shop->IsOpen());
    EXPECT_EQ(shop->CurrentTabIndex(), 0) << "the gun body's step opens the scopes";
    EXPECT_FALSE(Object("Canvas/LobbyPanel/ShopButton").ActiveInHierarchy());
    auto* mover = scene().FindComponent<game::GunPartMover>();
    EXPECT_FALSE(mover->Enabled()) << "no part is picked up through the shop";
    ASSERT_TRUE(Playing("Canvas/TutorialHand/BuyClick"));
    Step(2);
    EXPECT_LT(glm::distance(HandAt(), CentreOf("Canvas/Shop/Panel/UnlockButton")), 2.0f);

    // Nothing stored: part 0 owned and selected, the price the first entry, coins enough.
    game::ShopTab* tab = shop->CurrentTab();
    ASSERT_NE(tab, nullptr);
    const game::ShopView& page = *tab->shopView;
    // Cells() also holds the view's additional cells, so the total is the tab's three parts plus
    // those.
    ASSERT_EQ(static_cast<int>(page.Cells().size()), 3 + page.additionalCellsCount);
    EXPECT_EQ(page.Selected(), page.Cells()[0].Get());
    EXPECT_FALSE(page.Cells()[0]->IsLocked());
    EXPECT_TRUE(page.Cells()[1]->IsLocked());
    EXPECT_EQ(PriceText(), std::to_string(tab->unlockPrices[0]));
    EXPECT_TRUE(UnlockButton().interactable);

    // A locked cell keeps the selection.
    world.Get<engine::UiSystem>().Layout();
    // The cell is reached through the page and not by a path, so Tap cannot be used and its press
    // and lift are written out.
    const glm::vec2 second =
        page.Cells()[1]->Object().GetComponent<engine::RectTransform>()->ScreenRect().Center();
    events().PushTouchDown(0, second);
    Step();
    events().PushTouchUp(0, second);
    Step();
    EXPECT_EQ(page.Selected(), page.Cells()[0].Get());

    ASSERT_NO_FATAL_FAILURE(Tap("Canvas/Shop/Panel/UnlockButton"));
    // Entry 0 pays for the first purchase although that purchase adds part 1, because part 0 was
    // owned from the start. The button then shows entry 1.
    const int price = tab->unlockPrices[0];
    EXPECT_EQ(Wallet(), 45 - price);
    EXPECT_EQ(Stored("UnlockedAims"), R"({"_indices":[0,1]})");
    // The tutorial counts as finished at the purchase, not on leaving the shop; the back-button
    // hand checked below still plays after the flag is stored.
    EXPECT_EQ(Saver().GetNativeInt(game::TutorialDataHolder::CompleteShopPurchaseTutorialKey, 0), 1);
    EXPECT_EQ(page.Selected(), page.Cells()[1].Get()) << "the new part is selected";
    EXPECT_EQ(PriceText(), std::to_string(tab->unlockPrices[1]));
    EXPECT_FALSE(UnlockButton().interactable) << "the next one costs more than is left";
    EXPECT_TRUE(UnlockButton().Object().ActiveInHierarchy());
    ASSERT_TRUE(Playing("Canvas/TutorialHand/BackClick"));

    ASSERT_NO_FATAL_FAILURE(Tap("Canvas/Shop/Panel/BackButton"));
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_EQ(Hint(), nullptr) << "no hand once the tutorial is done";
    EXPECT_TRUE(Object("Canvas/LobbyPanel/ShopButton").ActiveInHierarchy());
    EXPECT_TRUE(mover->Enabled());

    // The scope step lays out the bought scope as a part to drag.
    Step(3);
    // Placing the gun body ends step 0, and the loader then needs a few frames to lay out the
    // parts of step 1, the scopes.
    ASSERT_TRUE(DragPartOntoGun(*LaidOutPart(0)));
    Step(3);
    EXPECT_EQ(loader->CurrentStepIndex(), 1);
    EXPECT_NE(LaidOutPart(1), nullptr) << "the bought scope";

    // A second opening this visit: no hand.
    ASSERT_NO_FATAL_FAILURE(Tap("Canvas/LobbyPanel/ShopButton"));
    ASSERT_TRUE(shop->IsOpen());
    EXPECT_EQ(Hint(), nullptr);
}

// The stored flag silences the shop-button and back-button hands but not the buy hand, which plays
// at the first opening of a visit and stays through a purchase.
TEST_F(ShopSceneTest, WithThePurchaseTutorialStoredOnlyTheFirstOpeningShowsTheBuyHand) {
    Saver().SetNativeInt(game::TutorialDataHolder::CompleteShopPurchaseTutorialKey, 1);
    ASSERT_NO_FATAL_FAILURE(EnterLobby(2, 500));
    EXPECT_EQ(Hint(), nullptr) << "no shop-button hand";
    ASSERT_NO_FATAL_FAILURE(Tap("Canvas/LobbyPanel/ShopButton"));
    EXPECT_TRUE(Playing("Canvas/TutorialHand/BuyClick"));
    ASSERT_NO_FATAL_FAILURE(Tap("Canvas/Shop/Panel/UnlockButton"));
    EXPECT_TRUE(Playing("Canvas/TutorialHand/BuyClick")) << "no back-button hand";
    ASSERT_NO_FATAL_FAILURE(Tap("Canvas/Shop/Panel/BackButton"));
    ASSERT_NO_FATAL_FAILURE(Tap("Canvas/LobbyPanel/ShopButton"));
    EXPECT_EQ(Hint(), nullptr) << "later openings hide the hand";
}

TEST_F(ShopSceneTest, TheLastPartHidesTheUnlockButtonAndThePowerTabSellsAmmunition) {
    ASSERT_NO_FATAL_FAILURE(EnterLobby(5, 1000));
    auto* state = dynamic_cast<game::LobbyState*>(manager->FindState(GameStateName::Lobby));
    ASSERT_NE(state, nullptr);
    // Opens the shop through the lobby state with a part kind, since the kind decides which tab
    // comes up: Power gives tab 1, where the first test's gun body step gave tab 0.
    state->ShowShop(game::LobbyGunPartType::Power);
    Step(2);
    ASSERT_EQ(shop->CurrentTabIndex(), 1);
    EXPECT_EQ(Hint(), nullptr) << "hands are for level 2";
    game::ShopTab* ammo = shop->CurrentTab();
    int spent = 0;
    // Starts at 1 because part 0 is owned already, so two purchases complete the three.
    for (int bought = 1; bought < 3; ++bought) {
        // The price has to be read before the tap, because the purchase moves the tab on to its
        // next price.
        spent += ammo->UnlockPrice();
        ASSERT_NO_FATAL_FAILURE(Tap("Canvas/Shop/Panel/UnlockButton"));
    }
    EXPECT_EQ(Wallet(), 1000 - spent);
    EXPECT_EQ(Stored("UnlockedPowers"), R"({"_indices":[0,1,2]})");
    EXPECT_FALSE(UnlockButton().Object().ActiveInHierarchy()) << "all owned";
    // The scopes' tab, from its own tab button: still for sale.
    ASSERT_NO_FATAL_FAILURE(Tap("Canvas/Shop/Panel/Tabs/Scopes"));
    EXPECT_EQ(shop->CurrentTabIndex(), 0);
    EXPECT_TRUE(UnlockButton().Object().ActiveInHierarchy());
    EXPECT_TRUE(UnlockButton().interactable);
    // Other kinds leave the shop as it is.
    ASSERT_NO_FATAL_FAILURE(Tap("Canvas/Shop/Panel/BackButton"));
    shop->Show(game::LobbyGunPartType::Barrel);
    EXPECT_FALSE(shop->IsOpen());
}

TEST_F(ShopSceneTest, OnLevelOneTheDragHandGoesWhileAPartIsHeldAndComesBackAfterItIsPlaced) {
    ASSERT_NO_FATAL_FAILURE(EnterLobby(1, 0));
    EXPECT_FALSE(Object("Canvas/LobbyPanel/ShopButton").ActiveInHierarchy());
    auto* drag = dynamic_cast<game::TutorialHandDragAnimation*>(Hint());
    ASSERT_NE(drag, nullptr);
    EXPECT_TRUE(drag->IsPlaying());
    Step(3);
    game::GunPart* body = LaidOutPart(0);
    ASSERT_NE(body, nullptr);
    // Picked up: the hand goes.
    auto* mover = scene().FindComponent<game::GunPartMover>();
    const auto* box = body->Object().GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // The box centre is in the part's local space, so it goes through the part's transform and
    // then the camera. Using it instead of the part's origin keeps the finger on the collider even
    // where the origin lies outside it.
    const glm::vec2 at =
        glm::vec2(mover->camera->WorldToScreenPoint(body->GetTransform().TransformPoint(box->center)));
    events().PushTouchDown(0, at);
    Step();
    ASSERT_EQ(mover->CurrentPart(), body);
    EXPECT_FALSE(hand->Object().ActiveInHierarchy());
    events().PushTouchUp(0, at);
    // Lifting without a drag places nothing. The part gets twenty frames to settle before it is
    // looked up again and dragged for real.
    Step(20);
    ASSERT_TRUE(DragPartOntoGun(*LaidOutPart(0)));
    EXPECT_EQ(Hint(), drag) << "back after the part is placed";
    EXPECT_TRUE(drag->IsPlaying());
}

TEST_F(ShopSceneTest, OnTheFirstMenuTheHandTapsTheAimButtonUntilPlayEnds) {
    // No progress is stored here and the lobby is not entered, so the scene stays in the menu of a
    // first start.
    ASSERT_NO_FATAL_FAILURE(LoadGameplay());
    Step(3);
    ASSERT_TRUE(Playing("Canvas/TutorialHand/ZoomClick"));
    EXPECT_LT(glm::distance(HandAt(), CentreOf("Canvas/SharedGameplay/ZoomButton")), 2.0f);
    // Re-enabling the hand stops its hint until a caller starts one.
    hand->Hide();
    hand->Show();
    // The hint is still the current animation after hiding and showing; only its playing has
    // ended.
    EXPECT_FALSE(dynamic_cast<game::TutorialHandClickAnimation*>(hand->CurrentAnimation())->IsPlaying());
    // A hint started while another plays stops that one first.
    hand->ActivateLobbyTutorial();
    hand->ActivateShopClick();
    EXPECT_FALSE(hand->lobbyDragAnimation->IsPlaying());
    EXPECT_TRUE(hand->shopClickAnimation->IsPlaying());
    // A button hint with no point to tap hides the hand.
    hand->zoomButtonClickAnimation->clickPoint = nullptr;
    hand->ActivateZoomButtonClick();
    // ActiveSelf reads the Hand object's own switch, so a hidden parent could not make this check
    // pass.
    EXPECT_FALSE(Object("Canvas/TutorialHand/Hand").ActiveSelf());
}

struct DamagedList {
    const char* stored;
    const char* owned;  // what the shop reads
    const char* after;  // stored after one purchase
};

// In the first case 7 and -1 are no valid parts and drop out, leaving [0]. In the second the
// repeats drop out and the order is kept, leaving [0,2]; the first missing part is 1, and it is
// appended to give [0,2,1]. Text that is not JSON counts as a new player's list, [0].
TEST_F(ShopSceneTest, DamagedOwnedListsAreRepairedWithAWarningAndBuyTheFirstMissingPart) {
    const DamagedList cases[] = {
        {R"({"_indices":[0,7,-1]})", "[0]", R"({"_indices":[0,1]})"},
        {R"({"_indices":[0,2,2,0]})", "[0,2]", R"({"_indices":[0,2,1]})"},
        {R"(not json)", "[0]", R"({"_indices":[0,1]})"},
    };
    for (const DamagedList& damaged : cases) {
        SCOPED_TRACE(damaged.stored);
        world.GetLog().SetCapture(true);
        // Cleared in each round so that every damaged list has to log a warning of its own.
        world.GetLog().ClearCaptured();
        Saver().SaveProperty("UnlockedAims", std::string(damaged.stored));
        Saver().SetNativeInt(game::TutorialDataHolder::CompleteShopPurchaseTutorialKey, 1);
        // Only the first case loads the scene. The later ones find their list because the shop
        // reads the store again when it opens, and all three purchases are paid from the same 200
        // coins.
        if (manager == nullptr) {
            ASSERT_NO_FATAL_FAILURE(EnterLobby(3, 200));
        }
        ASSERT_NO_FATAL_FAILURE(Tap("Canvas/LobbyPanel/ShopButton"));
        game::ShopTab* tab = shop->CurrentTab();
        ASSERT_NE(tab, nullptr);
        std::string owned = "[";
        for (int i = 0; i < tab->unlockedIndices.Count(); ++i) {
            if (i > 0) {
                owned += ',';
            }
            owned += std::to_string(tab->unlockedIndices[i]);
        }
        EXPECT_EQ(owned + "]", damaged.owned);
        EXPECT_FALSE(world.GetLog().Captured().empty()) << "the damage is logged";
        const int before = Wallet();
        const int price = tab->UnlockPrice();
        ASSERT_NO_FATAL_FAILURE(Tap("Canvas/Shop/Panel/UnlockButton"));
        EXPECT_EQ(Wallet(), before - price) << "exactly the price";
        EXPECT_EQ(Stored("UnlockedAims"), damaged.after);
        // Closing the shop brings back the lobby's shop button for the next round.
        ASSERT_NO_FATAL_FAILURE(Tap("Canvas/Shop/Panel/BackButton"));
    }
}

// The broken wallet must neither pay for a part nor be replaced by a valid balance. EnterLobby
// would overwrite the planted text with coins, so its steps are written out here.
TEST_F(ShopSceneTest, AWalletThatDoesNotDecodeReadsAsEmptyAndBuysNothing) {
    Saver().SaveProperty(WalletKey, std::string("zz-not-hex"));
    // Capturing starts before the load, because the warning about the wallet is expected by the
    // time loading is done.
    world.GetLog().SetCapture(true);
    Saver().SaveProperty(game::LevelsManager::LevelKey, 3);
    ASSERT_NO_FATAL_FAILURE(LoadGameplay());
    EXPECT_TRUE(world.GetLog().HasCaptured("CoinsKey"));
    manager->ToLobby();
    Step(3);
    ASSERT_NO_FATAL_FAILURE(Tap("Canvas/LobbyPanel/ShopButton"));
    ASSERT_TRUE(shop->IsOpen());
    EXPECT_FALSE(UnlockButton().interactable) << "no coins";
    ASSERT_NO_FATAL_FAILURE(Tap("Canvas/Shop/Panel/UnlockButton"));
    // Calls the purchase directly, past the disabled button, so the refusal has to come from the
    // tab itself.
    shop->CurrentTab()->BuyRandomItem();
    EXPECT_EQ(Stored("UnlockedAims"), "") << "nothing bought";
    EXPECT_EQ(Stored(WalletKey), "zz-not-hex") << "and the stored text is not overwritten by a spend";
}

}  // namespace
