// The lobby in the real gameplay scene, headless: the menu's gun button leads in, the finger drags a part
// of each step onto the gun through the same input queue as play, the gun is saved, the test volley
// leaves holes in the target, and the game goes on to the menu with that gun.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/common/DataSaver.h"
#include "game/common/GunData.h"
#include "game/flow/GameStatesManager.h"
#include "game/levels/IndicesList.h"
#include "game/levels/LevelsLoader.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/LevelsSet.h"
#include "game/levels/LocationsProgressBar.h"
#include "game/lobby/GunPartMover.h"
#include "game/lobby/GunPartsLoader.h"
#include "game/lobby/Lobby.h"
#include "game/lobby/LobbyGunHolder.h"
#include "game/shooting/BulletHoleFeedback.h"
#include "game/shooting/GunConfigurator.h"
#include "game/ui/Button.h"
#include "support/Checked.h"
#include "tests/integration/RealContentFixture.h"

namespace {

using testing_support::Checked;

using game::GameStateName;

class LobbySceneTest : public testing_support::RealContentFixture {
protected:
    LobbySceneTest() : RealContentFixture("longshot-lobby-scene") {}

    // Called by each test instead of from SetUp, so a test can first save progress that the scene
    // reads when it starts.
    void LoadGameplay() {
        ASSERT_NO_FATAL_FAILURE(LoadContentScene("scenes/Gameplay"));
        manager = scene().FindComponent<game::GameStatesManager>();
        // The argument includes inactive objects in the search. The lobby's objects are switched
        // off while the menu shows, so a plain search would miss them.
        lobby = scene().FindComponent<game::Lobby>(true);
        loader = scene().FindComponent<game::GunPartsLoader>(true);
        mover = scene().FindComponent<game::GunPartMover>(true);
        holder = scene().FindComponent<game::LobbyGunHolder>(true);
        ASSERT_TRUE(manager != nullptr && lobby != nullptr && loader != nullptr && mover != nullptr &&
                    holder != nullptr);
        // The flow is on the menu only after a first step, so the state is checked after it.
        Step();
        ASSERT_EQ(Top(), GameStateName::Menu);
    }

    // Valid only once LoadGameplay has set the manager.
    GameStateName Top() const { return Checked(manager->TopState()).Name(); }
    game::DataSaver& Saver() { return Checked(world.Find<game::DataSaver>()); }

    // Presses on the gun button of the menu, through the UI as a finger does.
    void TapLobbyButton() {
        // The button's screen rectangle comes from the layout, so that is brought up to date
        // before the centre is read.
        world.Get<engine::UiSystem>().Layout();
        auto* button =
            &Checked(Checked(scene().Find("Canvas/MenuPanel/LobbyButton")).GetComponent<game::Button>());
        ASSERT_TRUE(button->Object().ActiveInHierarchy());
        const glm::vec2 at =
            Checked(button->Object().GetComponent<engine::RectTransform>()).ScreenRect().Center();
        // Press and release go into separate steps, so the UI sees the finger held for one frame
        // and let go in the next.
        events().PushTouchDown(0, at);
        Step();
        events().PushTouchUp(0, at);
        Step();
    }

    // Borrowed from the scene and null until LoadGameplay has run; the scene owns the objects.
    game::GameStatesManager* manager = nullptr;
    game::Lobby* lobby = nullptr;
    game::GunPartsLoader* loader = nullptr;
    game::GunPartMover* mover = nullptr;
    game::LobbyGunHolder* holder = nullptr;
};

TEST_F(LobbySceneTest, TheGunButtonLeadsInAndAFullAssemblyIsSavedAndFiredAtTheTarget) {
    LoadGameplay();
    ASSERT_NO_FATAL_FAILURE(TapLobbyButton());
    ASSERT_EQ(Top(), GameStateName::Lobby);
    EXPECT_FALSE(scene().Find("MainCamera")->ActiveSelf()) << "the gameplay camera rig is off in the lobby";
    EXPECT_TRUE(lobby->Object().ActiveInHierarchy());
    // With the gameplay rig off, the main camera is the lobby's own, the same one the part mover
    // uses to turn finger positions into places on the table.
    EXPECT_EQ(engine::Camera::Main(world), mover->camera.Get());
    Step();
    EXPECT_EQ(scene().FindComponent<game::LevelsLoader>()->CurrentLevel(), nullptr) << "the level is gone";
    EXPECT_FALSE(scene().Find("Canvas/LobbyPanel/LocationBar")->ActiveInHierarchy()) << "not on level 1";

    // Fresh progress: of each catalogue only part 0 is owned; the others wait as locked placeholders.
    const int bodies = loader->steps[0]->Count();
    ASSERT_EQ(static_cast<int>(loader->Parts().size()), bodies);
    for (int id = 1; id < bodies; ++id) {
        EXPECT_EQ(LaidOutPart(id), nullptr) << "body " << id << " is not owned";
    }
    int locked = 0;
    for (const auto& part : loader->Parts()) {
        locked += part->IsUnlocked ? 0 : 1;
    }
    // With only part 0 owned, each other body counts as locked: a catalogue of four would give
    // three.
    EXPECT_EQ(locked, bodies - 1);

    const engine::Text* caption = lobby->stepText.Get();
    ASSERT_NE(caption, nullptr);
    // The three steps go in order, and each completed drag brings up the next, so the caption is
    // compared at the start of each round.
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(caption->text, lobby->stepCaptions[static_cast<std::size_t>(step)])
            << "what the step asks for";
        Step(3);  // the step's colliders take their places with the next physics step
        game::GunPart* owned = LaidOutPart(0);
        ASSERT_NE(owned, nullptr) << "step " << step;
        const game::LobbyGunPartType kind = owned->Type;
        ASSERT_TRUE(DragPartOntoGun(*owned)) << "step " << step;
        if (kind == game::LobbyGunPartType::Gun) {
            // The first attached part, the body, becomes the gun itself; later parts are hung
            // beneath it, which is why the scope's check needs the body in place.
            EXPECT_EQ(holder->AttachedGun(), &owned->Object());
        }
        if (kind == game::LobbyGunPartType::Aim) {
            EXPECT_TRUE(owned->GetTransform().IsChildOf(holder->AttachedGun()->GetTransform()))
                << "the scope sits on the body";
        }
    }
    EXPECT_TRUE(lobby->IsShooting());
    EXPECT_EQ(caption->text, "Test fire!");
    // The fallback of -1s is what Get returns when nothing was saved, so a missing save cannot
    // pass for the real gun made of parts 0, 0 and 0.
    EXPECT_EQ(Saver().Get(game::GunData{-1, -1, -1}), (game::GunData{0, 0, 0}));

    auto* holes = scene().Find("Feedbacks/BulletHit")->GetComponent<game::BulletHoleFeedback>();
    // StepUntil gives up after the given time, so a volley that never hits fails the test instead
    // of hanging it.
    ASSERT_TRUE(StepUntil([&] { return holes->PlacedCount() > 0; }, 5.0)) << "the volley hits the target";
    ASSERT_TRUE(StepUntil([&] { return Top() == GameStateName::Menu; }, 5.0));
    EXPECT_EQ(holes->PlacedCount(), 0u) << "leaving the lobby clears its holes";
    EXPECT_FALSE(lobby->Object().ActiveInHierarchy());
    EXPECT_TRUE(scene().Find("MainCamera")->ActiveSelf());
    EXPECT_NE(scene().FindComponent<game::LevelsLoader>()->CurrentLevel(), nullptr) << "the level is rebuilt";
}

TEST_F(LobbySceneTest, APartLetGoShortOfTheGunSlidesBackAndLockedOrAttachedPartsCannotBePicked) {
    LoadGameplay();
    ASSERT_NO_FATAL_FAILURE(TapLobbyButton());
    Step(3);
    const engine::Camera& view = *mover->camera;
    // A locked placeholder: no drag, no pick.
    int picks = 0;
    // Counts the event as well as checking the current part, so a pick that started and ended
    // within the same step would still be noticed.
    auto watch = mover->Picked().Connect([&] { ++picks; });
    for (const auto& part : loader->Parts()) {
        if (!part->IsUnlocked) {
            // Aims slightly above the part's origin, at 0.1 units up, and projects that point
            // through the lobby camera to get the finger's pixel.
            finger =
                glm::vec2(view.WorldToScreenPoint(part->GetTransform().Position() + glm::vec3(0, 0.1f, 0)));
            events().PushTouchDown(0, finger);
            Step();
            EXPECT_EQ(mover->CurrentPart(), nullptr);
            // The release ends this touch, so the next placeholder gets a press of its own instead
            // of one still held.
            events().PushTouchUp(0, finger);
            Step();
        }
    }
    EXPECT_EQ(picks, 0);

    // The owned body, lifted, pushed a little and let go: back to its slot at its old height.
    game::GunPart* body = LaidOutPart(0);
    ASSERT_NE(body, nullptr);
    // Taken before the press, because picking a part up raises it at once; the slide back has to
    // restore this height as well as the place.
    const glm::vec3 rest = body->GetTransform().LocalPosition();
    finger = glm::vec2(view.WorldToScreenPoint(body->GetTransform().Position()));
    events().PushTouchDown(0, finger);
    Step();
    ASSERT_EQ(mover->CurrentPart(), body);
    EXPECT_EQ(picks, 1);
    EXPECT_GT(body->GetTransform().LocalPosition().y, rest.y) << "lifted";
    // Five moves of 20 by 10 pixels carry the part 100 pixels right and 50 up in all, enough to
    // shift it but short of the gun.
    for (int frame = 0; frame < 5; ++frame) {
        finger += glm::vec2(20.0f, 10.0f);
        events().PushTouchMove(0, finger);
        Step();
    }
    EXPECT_NE(body->GetTransform().LocalPosition().x, rest.x);
    events().PushTouchUp(0, finger);
    Step();
    EXPECT_EQ(mover->CurrentPart(), nullptr);
    // The return is gradual, so the test steps until the part is within a thousandth of its old
    // place, for two seconds at most.
    ASSERT_TRUE(
        StepUntil([&] { return glm::distance(body->GetTransform().LocalPosition(), rest) < 1e-3f; }, 2.0));
    EXPECT_EQ(holder->AttachedGun(), nullptr);

    // Attached, it is no longer a part to pick up.
    ASSERT_TRUE(DragPartOntoGun(*body));
    finger = glm::vec2(view.WorldToScreenPoint(body->GetTransform().Position()));
    events().PushTouchDown(0, finger);
    Step();
    // The same body could be lifted a moment ago, so what stops the pick now is that it is
    // attached.
    EXPECT_EQ(mover->CurrentPart(), nullptr);
    events().PushTouchUp(0, finger);
    Step();
}

TEST_F(LobbySceneTest, AnUnlockedBodyAssembledInTheLobbyIsTheGunTheNextLevelIsPlayedWith) {
    // The third body was unlocked after a win (the owned list as the unlock meter writes it).
    world.Find<game::DataSaver>()->Save("UnlockedGuns", game::IndicesList({0, 2}));
    LoadGameplay();
    ASSERT_NO_FATAL_FAILURE(TapLobbyButton());
    Step(3);
    game::GunPart* marksman = LaidOutPart(2);
    ASSERT_NE(marksman, nullptr);
    ASSERT_TRUE(DragPartOntoGun(*marksman));
    // Only bodies were unlocked, so the two remaining steps still have part 0 as the owned choice.
    for (int step = 1; step < 3; ++step) {
        Step(3);
        game::GunPart* part = LaidOutPart(0);
        ASSERT_NE(part, nullptr);
        ASSERT_TRUE(DragPartOntoGun(*part));
    }
    // One index per step: body 2, then part 0 twice. The wrong body, or a default gun, would show
    // in the first number.
    EXPECT_EQ(Saver().Get(game::GunData{}), (game::GunData{2, 0, 0}));
    ASSERT_TRUE(StepUntil([&] { return Top() == GameStateName::Menu; }, 5.0));
    const auto* configurator = scene().FindComponent<game::GunConfigurator>();
    // Nothing is passed on by hand: back on the menu, the configurator has loaded the gun that the
    // lobby saved.
    EXPECT_EQ(configurator->LoadedGunData(), (game::GunData{2, 0, 0}));
    ASSERT_NE(configurator->CurrentGun(), nullptr);
}

TEST_F(LobbySceneTest, FromLevelTwoTheLocationBarShowsWhereThePlayerIsInTheLocation) {
    // The saved number counts from 1: level 3 means two levels done, so dots 0 and 1 are completed
    // and dot 2 is current.
    world.Find<game::DataSaver>()->SaveProperty(game::LevelsManager::LevelKey, 3);
    LoadGameplay();
    ASSERT_NO_FATAL_FAILURE(TapLobbyButton());
    auto* bar = scene().FindComponent<game::LocationsProgressBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->Object().ActiveInHierarchy());
    const int levels = scene().FindComponent<game::LevelsManager>()->CurrentSet()->Count();
    std::vector<engine::Color> colors;
    for (const auto& part : bar->Parts()) {
        // The bar can hold more dots than this location needs; the spare ones are switched off and
        // must not be counted.
        if (part->Object().ActiveSelf()) {
            colors.push_back(part->DefaultColor());
        }
    }
    ASSERT_EQ(static_cast<int>(colors.size()), levels - 1) << "a dot per level but the last";
    EXPECT_EQ(colors[0], bar->completedColor);
    EXPECT_EQ(colors[1], bar->completedColor);
    EXPECT_EQ(colors[2], bar->currentColor);
    // The last dot is a different one from the current dot only when the location has at least
    // five levels, which gives four dots.
    EXPECT_EQ(colors.back(), bar->lockedColor);
    EXPECT_EQ(bar->Selected(), bar->Parts()[2].Get());
    EXPECT_EQ(bar->currentLocationImage->sprite, "sprites/VillageIcon");
}

}  // namespace
