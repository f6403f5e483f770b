// The target dummies in the real content: placed in every catalogue level in front of the firing
// position, and the developer's kill-all wins the level with the coins of three enemies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ContentDatabase.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/GameTypes.h"
#include "game/flow/DataSaver.h"
#include "game/flow/FlowSeams.h"
#include "game/flow/GameStatesManager.h"
#include "game/flow/IntValueHolder.h"
#include "game/flow/VictoryPanel.h"
#include "game/levels/LevelInfo.h"
#include "game/shooting/DamagePoint.h"
#include "game/shooting/TargetDummies.h"
#include "game/shooting/TargetDummy.h"
#include "game/ui/HealthBar.h"
#include "game/units/RagdollController.h"
#include "tests/integration/RealContentFixture.h"

namespace {

using game::GameStateName;

// Both tests play the same loaded scene through the manager that LoadGameplay stores. Frames pass
// only when a helper steps the world, so a check right after a direct call sees what that call did
// by itself.
class TargetDummiesSceneTest : public testing_support::RealContentFixture {
protected:
    // Tap hands this position to the input as it is, so it holds only while the screen size and
    // the layout keep the button under it.
    static constexpr glm::vec2 StartButtonCentre{540.0f, 420.0f};

    TargetDummiesSceneTest() : RealContentFixture("longshot-target-dummies") {}

    // Must run before Top, which reads the manager found here. The step at the end lets the scene
    // run one frame, after which the first test expects the menu on top.
    void LoadGameplay() {
        ASSERT_NO_FATAL_FAILURE(LoadContentScene("scenes/Gameplay"));
        manager = scene().FindComponent<game::GameStatesManager>();
        ASSERT_NE(manager, nullptr);
        Step();
    }
    // The limit is measured on RealTime, and the loop relies on Step to move that clock. The
    // condition is tried before each step and once more at the end, so one that already holds
    // costs no frame and one met on the last frame still counts.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        const double end = world.GetTime().RealTime() + seconds;
        while (!done() && world.GetTime().RealTime() < end) {
            Step();
        }
        return done();
    }
    // Press and release fall in separate frames, so the game sees the finger down before it lifts.
    // A tap therefore costs two frames.
    void Tap(glm::vec2 position) {
        auto& events = world.Get<engine::Input>().Events();
        events.PushTouchDown(0, position);
        Step();
        events.PushTouchUp(0, position);
        Step();
    }
    // Looks only below the level's own object and returns an empty list when no level is in the
    // scene. Inactive dummies are included.
    std::vector<game::TargetDummy*> DummiesInScene() {
        std::vector<game::TargetDummy*> found;
        if (game::LevelInfo* level = scene().FindComponent<game::LevelInfo>()) {
            level->Object().GetComponentsInChildren(found, true);
        }
        return found;
    }
    GameStateName Top() const { return manager->TopState()->Name(); }

    game::GameStatesManager* manager = nullptr;
};

TEST_F(TargetDummiesSceneTest, KillAllThroughTheEnemiesManagerWinsWithTheCoinsOfThreeDummies) {
    LoadGameplay();
    ASSERT_EQ(Top(), GameStateName::Menu);
    auto* enemies = container->TryResolve<game::IFlowEnemiesManager>();
    ASSERT_NE(enemies, nullptr) << "the scene binds the dummies as its enemies manager";
    // Another implementation of the interface would resolve just as well, so the cast checks which
    // one is bound.
    EXPECT_NE(dynamic_cast<game::TargetDummies*>(enemies), nullptr);
    // The same pointers are read again after the kill, which needs a dead dummy to stay in the
    // scene as an object.
    const std::vector<game::TargetDummy*> dummies = DummiesInScene();
    ASSERT_EQ(dummies.size(), 3u);
    for (game::TargetDummy* dummy : dummies) {
        EXPECT_TRUE(dummy->IsAlive());
        // The search has to include inactive objects, because the bar it looks for is hidden at
        // full health.
        auto* bar = dummy->Object().GetComponentInChildren<game::HealthBar>(true);
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->Object().ActiveSelf()) << "a full health shows no bar";
    }

    Tap(StartButtonCentre);
    ASSERT_EQ(Top(), GameStateName::Gameplay);

    // One body shot first: the bar comes up.
    game::TargetDummy* first = dummies[0];
    game::DamagePoint* chest =
        first->Object().GetTransform().Find("Hips/Spine/Chest")->Object().GetComponent<game::DamagePoint>();
    ASSERT_NE(chest, nullptr);
    // The hit goes in through the bone's damage point, as a bullet's would, with no rigidbody to
    // push. Its damage of 1 must leave the dummy alive, since death hides the bar again.
    chest->TakeDamage(game::TakeDamageInfo(nullptr, chest->GetTransform().Position(), {0, 0, 1}, 1.0f));
    auto* firstBar = first->Object().GetComponentInChildren<game::HealthBar>(true);
    EXPECT_TRUE(firstBar->Object().ActiveSelf());
    Step();

    enemies->KillAll();
    // No frame runs between the kill and this check, so the last death has to bring the victory
    // state within the KillAll call.
    ASSERT_EQ(Top(), GameStateName::Victory);
    for (game::TargetDummy* dummy : dummies) {
        EXPECT_FALSE(dummy->IsAlive());
        auto* ragdoll = dummy->Object().GetComponent<game::RagdollController>();
        ASSERT_NE(ragdoll, nullptr);
        EXPECT_TRUE(ragdoll->IsActive()) << "it falls as a ragdoll";
    }
    EXPECT_FALSE(firstBar->Object().ActiveSelf()) << "death hides the bar";

    auto* victoryPanel = scene().Find("Canvas/VictoryPanel")->GetComponent<game::VictoryPanel>();
    ASSERT_NE(victoryPanel, nullptr);
    // The panel may open well after the state changes, so the reward text and the wallet are read
    // only once it is visible.
    ASSERT_TRUE(StepUntil([&] { return victoryPanel->Object().ActiveInHierarchy(); }, 15.0));
    EXPECT_EQ(victoryPanel->coinsRewardText->text, "+15");
    EXPECT_EQ(scene().Find("Wallet")->GetComponent<game::IntValueHolder>()->Value(), 15);
    for (const auto& record : world.GetLog().Captured()) {
        EXPECT_LT(record.level, engine::LogLevel::Warning) << record.text;
    }
}

// Works on the level templates without placing them in the world; the loaded scene only supplies
// the firing position.
TEST_F(TargetDummiesSceneTest, EveryCatalogueLevelPlacesThreeDummiesInRangeOfTheFiringPosition) {
    LoadGameplay();
    const glm::vec3 firing = scene().Find("Cameras/GameCamera")->GetTransform().Position();
    // The list is written by hand, so a level added to the catalogue is covered only once its id
    // is added here.
    const char* levels[] = {"levels/Village/Level1", "levels/Village/Level2", "levels/Village/Level3",
                            "levels/Winter/Level1",  "levels/Winter/Level2",  "levels/Winter/Level3"};
    for (const char* id : levels) {
        SCOPED_TRACE(id);
        engine::SceneObject* level = content->Template(id);
        ASSERT_NE(level, nullptr);
        std::vector<game::TargetDummy*> dummies;
        level->GetComponentsInChildren(dummies, true);
        ASSERT_EQ(dummies.size(), 3u);
        auto* info = level->GetComponent<game::LevelInfo>();
        ASSERT_NE(info, nullptr);
        for (game::TargetDummy* dummy : dummies) {
            // Taking off the template's own position gives the place the dummy has when the level
            // stands at the world origin, which makes it comparable with the camera's world
            // position.
            const glm::vec3 at = dummy->GetTransform().Position() - level->GetTransform().Position();
            const float distance = glm::distance(at, firing);
            EXPECT_GE(distance, 20.0f) << dummy->Object().Name();
            EXPECT_LE(distance, 60.0f) << dummy->Object().Name();
            EXPECT_GT(at.z, firing.z) << "in front of the firing position";
            // Standing on the ground, inside the baked navmesh area (64 m square about the origin).
            EXPECT_FLOAT_EQ(at.y, 0.0f);
            // The square reaches 32 m from the origin on each side, so a limit of 30 keeps every
            // dummy at least 2 m from its edge.
            EXPECT_LE(std::abs(at.x), 30.0f);
            EXPECT_LE(std::abs(at.z), 30.0f);
            // The null test comes first because a missing container would otherwise equal the
            // parent of a dummy that has none.
            EXPECT_TRUE(info->EnemiesContainer.Get() != nullptr &&
                        dummy->GetTransform().Parent() == info->EnemiesContainer.Get());
            std::vector<game::DamagePoint*> points;
            dummy->Object().GetComponentsInChildren(points, true);
            EXPECT_EQ(points.size(), 12u) << "one per bone";
            EXPECT_EQ(std::count_if(points.begin(), points.end(), [](auto* p) { return p->IsHead(); }), 1);
        }
    }
}

}  // namespace
