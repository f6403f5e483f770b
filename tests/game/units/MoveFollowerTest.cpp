/*
 * Checks a component that copies its target's position axis by axis, subject to frozen axes, a
 * ground limit and bounds on x. The fixture pairs one follower with one target, and Followed runs
 * a single frame from a known start so that a table of cases can compare results. The other tests
 * move the target from a component, a tween or by hand, and check at which point of the frame each
 * update type copies it.
 */
#include <gtest/gtest.h>

#include "MoverTestSupport.h"
#include "engine/tween/Tweens.h"
#include "game/units/MoveFollower.h"

namespace {

using UpdateType = game::MoveFollower::UpdateType;

// Moves its object one unit along +x in every frame's ordinary update.
class Pusher : public engine::Component {
protected:
    void OnUpdate() override { GetTransform().Translate({1, 0, 0}); }
};

class MoveFollowerTest : public mover_test::MoverFixture {
protected:
    MoveFollowerTest() {
        // The follower is made first, so only its execution order can put it after the target's mover.
        follower = MakeMover({1, 2, 3}).AddComponent<game::MoveFollower>();
        target = &scene().CreateObject("Target");
        follower->target = &target->GetTransform();
        follower->isActive = true;
    }
    // Puts the follower back at (1, 2, 3) first, so an axis that was not copied shows up as its
    // old value 1, 2 or 3.
    glm::vec3 Followed(const glm::vec3& targetPosition) {
        follower->GetTransform().SetPosition({1, 2, 3});
        target->GetTransform().SetPosition(targetPosition);
        Step();
        return follower->GetTransform().Position();
    }

    game::MoveFollower* follower = nullptr;
    engine::SceneObject* target = nullptr;
};

TEST_F(MoveFollowerTest, CopiesTheTargetAxisByAxisUnlessFrozenBelowGroundOrOutOfBounds) {
    struct Case {
        const char* name;
        game::Vector3Bool frozen;
        bool hasBounds;
        glm::vec3 targetPosition;
        glm::vec3 expected;
    };
    // The two rows under the ground lie on either side of the cut-off: at y = -0.005 x and z are
    // copied and y stays 2, at y = -0.02 nothing is copied.
    const Case cases[] = {
        {"free", {}, false, {5, 4, 6}, {5, 4, 6}},
        {"on the ground", {}, false, {5, 0, 6}, {5, 0, 6}},
        {"just under the ground: along it only", {}, false, {5, -0.005f, 6}, {5, 2, 6}},
        {"below the ground: not at all", {}, false, {5, -0.02f, 6}, {1, 2, 3}},
        {"x frozen", {true, false, false}, false, {5, 4, 6}, {1, 4, 6}},
        {"y frozen", {false, true, false}, false, {5, 4, 6}, {5, 2, 6}},
        {"z frozen", {false, false, true}, false, {5, 4, 6}, {5, 4, 3}},
        {"x bounded", {}, true, {5, 4, 6}, {2, 4, 6}},
        {"x bounded from below", {}, true, {-5, 4, 6}, {-2, 4, 6}},
    };
    // Set for every row but applied only where hasBounds is true: x = 5 becomes 2 and x = -5
    // becomes -2, while y and z pass through.
    follower->bounds = game::FloatRange(-2.0f, 2.0f);
    for (const Case& c : cases) {
        follower->freezeAxis = c.frozen;
        follower->hasBounds = c.hasBounds;
        EXPECT_EQ(Followed(c.targetPosition), c.expected) << c.name;
    }

    // Clears what the last row left on, so that Stop alone holds the follower back.
    follower->freezeAxis = {};
    follower->hasBounds = false;
    follower->Stop();
    EXPECT_EQ(Followed({5, 4, 6}), glm::vec3(1, 2, 3)) << "stopped";
    // Following is switched on again first, so the missing target and not the earlier Stop
    // explains the next result.
    follower->Activate();
    target->Destroy();
    EXPECT_EQ(Followed({5, 4, 6}), glm::vec3(1, 2, 3)) << "target gone";
}

TEST_F(MoveFollowerTest, EveryFrameItRunsAfterOrdinaryComponents) {
    target->AddComponent<Pusher>();
    Step();
    // Had the follower run before the Pusher, it would be one unit behind on x.
    EXPECT_EQ(follower->GetTransform().Position(), target->GetTransform().Position());
}

TEST_F(MoveFollowerTest, LateCatchesWhatTweensMovedThisFrameAndFixedWaitsForAPhysicsStep) {
    follower->updateType = UpdateType::Late;
    world.Get<engine::Tweens>().Move(target->GetTransform(), {10, 0, 0}, 1.0f).SetEase(engine::Ease::Linear);
    Step(10);
    // Shows that the tween really moved the target, without which the equality below would prove
    // little.
    EXPECT_GT(target->GetTransform().Position().x, 0.0f);
    EXPECT_EQ(follower->GetTransform().Position(), target->GetTransform().Position());

    // The tween would otherwise go on moving the target away from the position set by hand below.
    world.Get<engine::Tweens>().KillAll();
    follower->updateType = UpdateType::Fixed;
    const glm::vec3 before = follower->GetTransform().Position();
    target->GetTransform().SetPosition({-3, 1, 1});
    Step(1, 0.001f);  // too short for a physics step
    EXPECT_EQ(follower->GetTransform().Position(), before);
    // A frame as long as the fixed step makes room for a physics step, and the follower catches
    // up.
    Step(1, world.GetTime().FixedDeltaTime());
    EXPECT_EQ(follower->GetTransform().Position(), glm::vec3(-3, 1, 1));
}

}  // namespace
