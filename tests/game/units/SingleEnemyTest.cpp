/*
 * Puts one enemy through its damage paths (shot, blast, blow, Kill) and through its approach and
 * attack on the player. The outcome is read from the fixture's journal of events, the health, the
 * ragdoll and the name of the logic state. Death, events and ragdoll are checked straight after
 * the call that causes them, but the logic state only after a Step. Values in settings are changed
 * before MakeEnemy, so that the new enemy is built with them. Tests that loop over cases share one
 * journal and one player, so they clear or record these anew for each enemy.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/units/EnemyShootingController.h"
#include "game/units/SingleEnemy.h"
#include "support/Checked.h"
#include "tests/game/units/EnemyFixture.h"

namespace {

using testing_support::Checked;

using Journal = std::vector<std::string>;

// Bone paths start at the enemy's own transform, which is where Find resolves them.
constexpr const char* Hips = "Body/Hips";
constexpr const char* Head = "Body/Hips/Chest/Head";

class SingleEnemyTest : public enemy_test::EnemyFixture {
protected:
    // A fatal assertion inside SetUpLevel only returns from that function; the wrapper makes it
    // end SetUp as well, and the test body is then skipped.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(SetUpLevel()); }

    static glm::vec3 Flat(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }
    // Heading in degrees: 0 looks along +Z, 90 along +X, and -Z reads as either 180 or -180, so a
    // check for that direction has to take the absolute value.
    static float Yaw(const engine::Transform& t) {
        return glm::degrees(std::atan2(t.Forward().x, t.Forward().z));
    }
};

TEST_F(SingleEnemyTest, TheKillingHitIsReportedBeforeTheDeathAndThrowsTheRagdollAlongTheShot) {
    game::SingleEnemy& enemy = MakeEnemy({0.0f, 0.0f, 20.0f});
    Step();
    ASSERT_EQ(LogicState(enemy), "Idle");

    // A head shot from above and to the left: x3 takes all three health.
    Shoot(enemy, Head, 1.0f, glm::normalize(glm::vec3(1.0f, -0.5f, 0.0f)));
    // One shot gives two entries, and their order is the point: listeners hear of the hit before
    // they hear of the death.
    EXPECT_EQ(journal.entries, (Journal{"hit", "dead"}));
    EXPECT_FALSE(enemy.IsAlive());
    ASSERT_TRUE(Checked(enemy.Ragdoll()).IsActive());

    Step();
    EXPECT_EQ(LogicState(enemy), "Death");
    // The shot direction is about (0.89, -0.45, 0) once normalised, so the push has to show along
    // X and leave Z near zero. Height is not checked, because the frame that has passed already
    // includes gravity.
    const glm::vec3 velocity =
        enemy.GetTransform().Find(Head)->Object().GetComponent<engine::Rigidbody>()->Velocity();
    // The push is the horizontal part of the shot only, DeathForcePower strong.
    EXPECT_GT(velocity.x, 5.0f);
    EXPECT_NEAR(velocity.z, 0.0f, 0.5f);

    Shoot(enemy, Hips, 1.0f);
    Step();
    EXPECT_EQ(journal.entries, (Journal{"hit", "dead"})) << "a dead enemy hears no more hits";
}

TEST_F(SingleEnemyTest, AHitThatLeavesHealthPlaysTheHurtAndReportsOnlyTheHit) {
    // left is the health after the shot and shown the amount passed to the health listeners, so
    // health minus shown equals left. Damage is the shot times the point's multiplier, and times 3
    // on the head: 3 - 1 * 2 = 1 for the strong point, 10 - 1 * 3 = 7 for the tough enemy.
    const struct {
        const char* name;
        const char* bone;
        int pointMultiplier;
        int health;
        float left;
        float shown;
    } cases[] = {
        {"a body point", Hips, 1, 3, 2.0f, 1.0f},
        {"a strong point", Hips, 2, 3, 1.0f, 2.0f},
        {"a head on a tough enemy", Head, 1, 10, 7.0f, 3.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings.Health = c.health;
        game::SingleEnemy& enemy = MakeEnemy({0.0f, 0.0f, 20.0f});
        Point(enemy, c.bone).damageMultiplier = c.pointMultiplier;
        float shown = 0.0f;
        // The callback keeps only its third argument, the amount taken. It writes to a local of
        // this iteration, so the enemy is destroyed before the iteration ends.
        auto changed = Checked(enemy.GetHealth()).Changed().Connect([&](float, bool, float m) { shown = m; });
        Step();
        // The journal belongs to the fixture and still holds the entries of the previous case.
        journal.entries.clear();

        Shoot(enemy, c.bone, 1.0f);
        EXPECT_EQ(journal.entries, Journal{"hit"});
        EXPECT_FLOAT_EQ(enemy.GetHealth()->Value(), c.left);
        EXPECT_FLOAT_EQ(shown, c.shown);
        EXPECT_TRUE(BodyAnimator(enemy).GetTrigger(game::EnemyAnimator::TakeDamageTrigger));
        EXPECT_FALSE(Checked(enemy.Ragdoll()).IsActive());
        Step();
        EXPECT_EQ(LogicState(enemy), "Idle");
        enemy.Object().Destroy();
        // Lets the frame in which the enemy goes finish before the next case places one on the
        // same spot.
        Step();
    }
}

TEST_F(SingleEnemyTest, ABlastKillsAnyHealthAtOnceAndLeavesThePushToTheBlast) {
    for (int health : {1, 3, 500}) {
        SCOPED_TRACE(health);
        settings.Health = health;
        game::SingleEnemy& enemy = MakeEnemy({0.0f, 0.0f, 20.0f});
        Step();
        journal.entries.clear();

        EXPECT_EQ(enemy.Rigidbody(),
                  enemy.GetTransform().Find("Body/Hips/Chest")->Object().GetComponent<engine::Rigidbody>());
        enemy.Explode(glm::vec3(0.0f), 0.01f);
        EXPECT_FALSE(enemy.IsAlive());
        // A blast reports the death alone, where a shot also reports a hit.
        EXPECT_EQ(journal.entries, Journal{"dead"});
        EXPECT_TRUE(Checked(enemy.Ragdoll()).IsActive());
        Step();
        EXPECT_EQ(LogicState(enemy), "Death");
        // Only gravity so far: the body was let go, not pushed.
        for (const auto& part : Checked(enemy.Ragdoll()).RigidbodyParts()) {
            // Flat removes the vertical speed that gravity gave during the Step; any sideways
            // speed left would have to come from a push.
            EXPECT_LT(glm::length(Flat(part->Velocity())), 1e-3f) << part->Object().Name();
        }
        enemy.Explode(glm::vec3(0.0f), 0.01f);
        EXPECT_EQ(journal.entries, Journal{"dead"});
        enemy.Object().Destroy();
        Step();
    }
}

TEST_F(SingleEnemyTest, BlowsTakeHealthSilentlyAndNothingReachesADeadEnemy) {
    game::SingleEnemy& enemy = MakeEnemy({0.0f, 0.0f, 20.0f});
    Step();
    enemy.ApplyDamage(1);
    // A blow has no multiplier: 3 - 1 = 2. The next one, of 5, is more than what is left and
    // kills.
    EXPECT_FLOAT_EQ(Checked(enemy.GetHealth()).Value(), 2.0f);
    EXPECT_TRUE(journal.entries.empty()) << "a blow is not a hit";
    EXPECT_FALSE(Checked(enemy.Ragdoll()).IsActive());

    enemy.ApplyDamage(5);
    EXPECT_EQ(journal.entries, Journal{"dead"});
    EXPECT_TRUE(Checked(enemy.Ragdoll()).IsActive());
    // Stored instead of assumed to be zero, so the test does not depend on what health reads after
    // a blow larger than the remainder. The calls that follow try each damage path on the dead
    // enemy, and none may change this value or add an entry.
    const float left = enemy.GetHealth()->Value();

    Shoot(enemy, Head, 1.0f);
    enemy.ApplyDamage(1);
    enemy.Explode(glm::vec3(0.0f), 10.0f);
    enemy.Kill();
    Step();
    EXPECT_EQ(journal.entries, Journal{"dead"});
    EXPECT_FLOAT_EQ(Checked(enemy.GetHealth()).Value(), left);
    EXPECT_EQ(LogicState(enemy), "Death");
}

TEST_F(SingleEnemyTest, KillGoesThroughADamagePointLikeAShot) {
    settings.Health = 50;
    game::SingleEnemy& enemy = MakeEnemy({0.0f, 0.0f, 20.0f});
    Step();
    enemy.Kill();
    // A single hit takes all 50 health. The "hit" entry is what tells Kill apart from ApplyDamage
    // and Explode, which report only "dead".
    EXPECT_EQ(journal.entries, (Journal{"hit", "dead"}));
    EXPECT_FALSE(enemy.IsAlive());
    EXPECT_TRUE(Checked(enemy.Ragdoll()).IsActive());
    Step();
    EXPECT_EQ(LogicState(enemy), "Death");
}

TEST_F(SingleEnemyTest, OnActivateItWalksUpStopsAtItsAttackDistanceAndAttacks) {
    game::SingleEnemy& enemy = MakeEnemy({3.0f, 0.0f, 25.0f});
    Step();
    // The player stands at the origin, so the direction from (3, 25) is (-3, -25), a heading of
    // about -173.2 degrees.
    EXPECT_NEAR(Yaw(enemy.GetTransform()), glm::degrees(std::atan2(-3.0f, -25.0f)), 0.01f)
        << "loading turns it to the player";
    enemy.GetStateMachine()->MoveToPlayer();
    Step(10);
    EXPECT_EQ(LogicState(enemy), "MoveToPlayer");
    EXPECT_TRUE(BodyAnimator(enemy).GetBool(game::EnemyAnimator::IsMoving));

    ASSERT_TRUE(StepUntil([&] { return LogicState(enemy) == "Attack"; }, 20.0));
    const float distance = glm::length(Flat(enemy.GetTransform().Position()));
    EXPECT_NEAR(distance, settings.AttackDistance, 0.6f);
    // On arrival the enemy swaps its agent for an obstacle: it no longer steers along the navmesh,
    // and others have to go round it.
    EXPECT_FALSE(Checked(Checked(enemy.Movement()).Agent()).Enabled());
    EXPECT_TRUE(Checked(Checked(enemy.Movement()).Obstacle()).Enabled());
    EXPECT_FALSE(BodyAnimator(enemy).GetBool(game::EnemyAnimator::IsMoving));
    EXPECT_EQ(journal.Count("attack"), 1);

    // Standing there it throws, and each rock that lands costs the player one health.
    ASSERT_TRUE(StepUntil([&] { return PlayerHealth() < 100.0f; }, 3.0));
    EXPECT_FLOAT_EQ(PlayerHealth(), 99.0f);
    const glm::vec3 standing = enemy.GetTransform().Position();
    StepSeconds(2.0);
    EXPECT_LT(glm::distance(enemy.GetTransform().Position(), standing), 0.01f) << "it stays put";
}

TEST_F(SingleEnemyTest, AnEnemyAlreadyAtItsAttackDistanceAttacksAtOnce) {
    game::SingleEnemy& enemy = MakeEnemy({0.0f, 0.0f, settings.AttackDistance});
    Step();
    const glm::vec3 start = enemy.GetTransform().Position();
    enemy.GetStateMachine()->MoveToPlayer();
    // The limit of 0.25 seconds and the 0.1 of allowed movement together rule out a walk before
    // the attack.
    ASSERT_TRUE(StepUntil([&] { return LogicState(enemy) == "Attack"; }, 0.25));
    EXPECT_LT(glm::distance(Flat(enemy.GetTransform().Position()), Flat(start)), 0.1f);
}

TEST_F(SingleEnemyTest, ItThrowsOnlyOnceItFacesThePlayerAndARotationSpeedOfZeroNeverDoes) {
    for (float speed : {0.0f, 6.0f}) {
        SCOPED_TRACE(speed);
        settings.RotationSpeed = speed;
        game::SingleEnemy& enemy = MakeEnemy({0.0f, 0.0f, settings.AttackDistance});
        // Turned a quarter away from the player, who stands straight behind -Z.
        enemy.GetTransform().SetRotation(engine::Transform::Euler({0.0f, 90.0f, 0.0f}));
        // Taken anew for each speed, since both enemies face the same player and his health
        // carries over.
        const float healthBefore = PlayerHealth();
        Step();
        enemy.GetStateMachine()->MoveToPlayer();
        ASSERT_TRUE(StepUntil([&] { return LogicState(enemy) == "Attack"; }, 0.25));
        const float attackYaw = Yaw(enemy.GetTransform());
        StepSeconds(3.0);
        if (speed == 0.0f) {
            // With no rotation speed the heading stays as it was when the attack began, so
            // shooting never becomes active and no projectile is made, even though the logic state
            // is "Attack".
            EXPECT_NEAR(Yaw(enemy.GetTransform()), attackYaw, 1e-4f);
            EXPECT_GT(std::abs(attackYaw), 45.0f) << "it was not facing the player to begin with";
            EXPECT_FALSE(Checked(enemy.Shooting()).IsActive());
            EXPECT_EQ(Checked(enemy.Shooting()).CurrentProjectile(), nullptr);
            EXPECT_FLOAT_EQ(PlayerHealth(), healthBefore);
        } else {
            EXPECT_NEAR(std::abs(Yaw(enemy.GetTransform())), 180.0f, 0.01f);
            EXPECT_TRUE(Checked(enemy.Shooting()).IsActive());
            EXPECT_LT(PlayerHealth(), healthBefore);
        }
        enemy.Object().Destroy();
        Step();
    }
}

}  // namespace
