/*
 * These tests take a victim through its life in a stepped world: enabled and idle, activated with
 * a player, then kicked by TakeDamage and left to fall as a ragdoll. The first Step() comes before
 * the body is read, and Activate(player) comes before a kick, since the kick is charged to that
 * player's health. Falling is checked with steps of 0.02 s, so the expected speed can be worked
 * out by hand from lift, gravity and step count. The last two tests cover the ragdoll's extra
 * gravity, including how it stops at rest.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "support/Checked.h"
#include "tests/game/units/VictimFixture.h"

namespace {

using testing_support::Checked;

using victim_test::VictimFixture;

using VictimTest = VictimFixture;

TEST_F(VictimTest, EnablingShowsOneBodyStillAnimatedAndIdle) {
    game::Victim& victim = SingleVictim();
    Step();
    engine::SceneObject* chosen = victim.SelectedAppearance();
    ASSERT_NE(chosen, nullptr);
    // Counting the active bodies also catches a second one left visible beside the chosen one.
    int shown = 0;
    for (const auto& appearance : victim.appearances) {
        shown += appearance->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(chosen->ActiveSelf());
    EXPECT_TRUE(victim.IsAlive());
    ASSERT_NE(victim.Ragdoll(), nullptr);
    EXPECT_EQ(&Checked(victim.Ragdoll()).Object(), chosen) << "the ragdoll of the body shown";
    EXPECT_FALSE(Checked(victim.Ragdoll()).IsActive());
    // While the body is animated its parts are kinematic, so physics does not move them.
    EXPECT_TRUE(Chest(victim).isKinematic);
    EXPECT_TRUE(chosen->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(Plate(victim).ActiveSelf());
}

TEST_F(VictimTest, AKickCostsOneHealthAndThrowsThePaintedRagdollSideways) {
    game::Victim& victim = SingleVictim();
    Step();
    victim.Activate(player);
    Step();
    // Only the horizontal direction of the force counts; the lift is forceDirection.y.
    victim.TakeDamage({30.0f, 500.0f, 40.0f});
    EXPECT_FALSE(victim.IsAlive());
    // The fixture's player starts with 3 health, so one kick leaves 2.
    EXPECT_EQ(PlayerHealth(), 2);
    EXPECT_TRUE(Checked(victim.Ragdoll()).IsActive());
    EXPECT_FALSE(Agent(victim).Enabled());
    EXPECT_EQ(
        Checked(Checked(Checked(victim.Ragdoll()).Chest()).Object().GetComponent<engine::MeshRenderer>())
            .SharedMaterial(),
        &deadMaterial);
    Step(1, 0.02f);
    const glm::vec3 v = Chest(victim).Velocity();
    // The kick (30, 40) has a horizontal length of 50, so its direction is (0.6, 0.8). At a speed
    // of 9 that gives 5.4 along x and 7.2 along z, and the 500 in y has no effect.
    EXPECT_NEAR(v.x, 0.6f * 9.0f, 0.05f);
    EXPECT_NEAR(v.z, 0.8f * 9.0f, 0.05f);
    EXPECT_NEAR(v.y, 0.6f * 9.0f, 0.6f) << "lift minus one step of gravity";
}

TEST_F(VictimTest, ASecondKickCostsNothingAndDoesNotPushAgain) {
    // Both victims wake together and go through the same steps, so "Once" serves as the control
    // for "Twice".
    engine::SceneObject& group = Group("Pair");
    game::Victim& once = AddVictim(group, {-3, 0, 0}, "Once");
    game::Victim& twice = AddVictim(group, {3, 0, 0}, "Twice");
    group.SetActive(true);
    Step();
    once.Activate(player);
    twice.Activate(player);
    Step();
    once.TakeDamage({1, 0, 0});
    twice.TakeDamage({1, 0, 0});
    EXPECT_EQ(PlayerHealth(), 1);
    Step(3, 0.02f);
    // The second kick points the other way, so a push from it would show as a clear difference
    // between the two bodies.
    twice.TakeDamage({-50, 0, 0});
    EXPECT_EQ(PlayerHealth(), 1);
    EXPECT_FALSE(twice.IsAlive());
    Step(5, 0.02f);
    const glm::vec3 a = Chest(once).Velocity();
    const glm::vec3 b = Chest(twice).Velocity();
    // Comparing against the control cancels out gravity and the first push, whatever their values
    // are.
    EXPECT_NEAR(glm::distance(a, b), 0.0f, 1e-3f) << "the second kick moved the body";
    EXPECT_EQ(lostCount, 0);
}

TEST_F(VictimTest, TheHelpSignShowsWithinASecondAndGoesWithTheKick) {
    game::Victim& victim = SingleVictim();
    Step();
    victim.Activate(player);
    EXPECT_FALSE(Plate(victim).ActiveSelf());
    StepSeconds(1.05);
    EXPECT_TRUE(Plate(victim).ActiveSelf());
    victim.TakeDamage({0, 0, 1});
    EXPECT_FALSE(Plate(victim).ActiveSelf());
}

TEST_F(VictimTest, KickedBeforeItsDelayTheHelpSignNeverShows) {
    game::Victim& victim = SingleVictim();
    Step();
    victim.Activate(player);
    // With no step between activation and kick, the sign's delay is still running when the victim
    // is hit. The two seconds after it would reveal a timer that had not been cancelled.
    victim.TakeDamage({0, 0, 1});
    StepSeconds(2.0);
    EXPECT_FALSE(Plate(victim).ActiveSelf());
}

TEST_F(VictimTest, ActivationRunsTheBodyAndSendsItToAPointOnTheNavmesh) {
    game::Victim& victim = SingleVictim();
    Step();
    victim.Activate(player);
    Step();
    engine::Animator& animator =
        Checked(Checked(victim.SelectedAppearance()).GetComponent<engine::Animator>());
    // After a single step the blend from Idle is still under way, so Running is the next state and
    // not yet the current one.
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Running"));
    EXPECT_TRUE(Agent(victim).HasDestination());
    EXPECT_FALSE(Agent(victim).IsStopped());
}

// Every ragdoll part is pulled by world gravity times gravityModifier as a force, on top of gravity
// itself (the test body weighs 4): the kick's lift of 5.4 is gone sooner with more extra gravity.
TEST_F(VictimTest, TheRagdollFallsWithExtraGravity) {
    for (const float modifier : {0.0f, 1.5f}) {
        SCOPED_TRACE(modifier);
        game::Victim& victim = SingleVictim();
        victim.gravityModifier = modifier;
        Step();
        victim.Activate(player);
        victim.TakeDamage({1, 0, 0});
        constexpr int Steps = 10;
        Step(Steps, 0.02f);
        const float mass = Chest(victim).mass;
        // Ten steps of 0.02 s make 0.2 s. With mass 4 and modifier 1.5 the pull is 1 + 1.5 / 4 =
        // 1.375 times gravity, so at -9.81 the lift of 5.4 drops to about 2.70, against 3.44
        // without the extra.
        const float expected = 0.6f * 9.0f + physics().Gravity().y * (1.0f + modifier / mass) * Steps * 0.02f;
        EXPECT_NEAR(Chest(victim).Velocity().y, expected, 0.05f);
        // The old victim has to be gone before the next round puts another one in the same world.
        victim.Object().Destroy();
        Step();
    }
}

// A ragdoll lying still goes to sleep: the extra gravity stops pushing it once it rests, and the pushes
// before that do not restart its time at rest. A kick wakes it again and the pull comes back.
TEST_F(VictimTest, ASettledRagdollSleepsAndItsExtraGravityStops) {
    auto& floor = scene().CreateObject("Floor");
    // The box is 1 thick and centred at -0.5, so its top lies at y = 0.
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>()->size = {40, 1, 40};
    game::Victim& victim = SingleVictim();
    Step();
    victim.Activate(player);
    victim.TakeDamage({1, 0, 0});
    StepSeconds(6.0, 0.02f);
    EXPECT_TRUE(Chest(victim).IsSleeping()) << "at rest on the floor for seconds";
    const glm::vec3 resting = Chest(victim).GetTransform().Position();
    StepSeconds(2.0, 0.02f);
    EXPECT_TRUE(Chest(victim).IsSleeping());
    // The exact comparison is deliberate, because a sleeping body must not creep at all.
    EXPECT_EQ(Chest(victim).GetTransform().Position(), resting);

    // A velocity change ignores mass, so the chest starts the next step at exactly 4 upwards.
    Chest(victim).AddForce({0, 4, 0}, engine::ForceMode::VelocityChange);
    EXPECT_FALSE(Chest(victim).IsSleeping());
    Step(1, 0.02f);
    const float mass = Chest(victim).mass;
    const float pulled = 4.0f + physics().Gravity().y * (1.0f + victim.gravityModifier / mass) * 0.02f;
    EXPECT_NEAR(Chest(victim).Velocity().y, pulled, 0.05f) << "awake again, the extra pull is back";
}

}  // namespace
