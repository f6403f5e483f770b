/*
 * Checks the enemy's throwing loop: that repeated activation keeps one loop, where the projectile
 * is before and after its release, and what becomes of it once the thrower dies or stops. The
 * tests place an enemy at attack distance, start it through its state machine with StartThrowing,
 * and step the world until the awaited moment. A landed throw costs the player 1 health, so the
 * health lost counts the landings.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "game/units/EnemyShootingController.h"
#include "support/Checked.h"
#include "tests/game/units/EnemyFixture.h"

namespace {

using testing_support::Checked;

// Has to match the object names and nesting that MakeEnemy builds.
constexpr const char* HandPath = "Body/Hips/Chest/ShootPoint";

// A thrower standing at its attack distance facing the player: "Activate" starts its throwing within
// a couple of frames. Throws every second, flights of half a second, released a quarter second in.
class EnemyShootingControllerTest : public enemy_test::EnemyFixture {
protected:
    // SetUpLevel's own ASSERT leaves only that method; this wrapper passes the failure on, and the
    // test body is then skipped.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(SetUpLevel()); }

    // The first step gives the new enemy a frame before it gets its order. Stepping stops as soon
    // as the loop is active, which keeps later timings close to its start. EXPECT is used because
    // ASSERT cannot return from a function with a result.
    game::EnemyShootingController& StartThrowing(game::SingleEnemy& enemy) {
        Step();
        enemy.GetStateMachine()->MoveToPlayer();
        EXPECT_TRUE(StepUntil([&] { return Checked(enemy.Shooting()).IsActive(); }, 0.5));
        return Checked(enemy.Shooting());
    }
    static engine::Transform* Hand(game::SingleEnemy& enemy) { return enemy.GetTransform().Find(HandPath); }
    static engine::Transform* ParentOf(const game::Projectile* projectile) {
        // A missing projectile gives a null parent, so callers that must tell "none" from "no
        // parent" check the projectile first.
        return projectile != nullptr ? projectile->GetTransform().Parent() : nullptr;
    }
};

TEST_F(EnemyShootingControllerTest, ActivatingARunningLoopDoesNotStartASecondOne) {
    game::SingleEnemy& enemy = MakeEnemy({0.0f, 0.0f, settings.AttackDistance});
    game::EnemyShootingController& shooting = StartThrowing(enemy);
    // The attack state itself asks every frame; ask a few more times besides.
    shooting.Activate();
    shooting.Activate();
    // Throws at 0, 1, 2 and 3 s, each landing 0.75 s later.
    StepSeconds(3.9);
    // Landings fall at 0.75, 1.75, 2.75 and 3.75 s, all within 3.9 s, so 100 - 4 = 96. A second
    // loop would take off more.
    EXPECT_FLOAT_EQ(PlayerHealth(), 96.0f);
}

TEST_F(EnemyShootingControllerTest, APreloadedProjectileWaitsInTheHandAnOtherAppearsThereAtTheRelease) {
    for (bool preload : {true, false}) {
        SCOPED_TRACE(preload ? "preloaded" : "taken at the release");
        game::SingleEnemy& enemy =
            MakeEnemy({0.0f, 0.0f, settings.AttackDistance}, true,
                      [&](game::EnemyShootingController& shooting) { shooting.preloadProjectile = preload; });
        game::EnemyShootingController& shooting = StartThrowing(enemy);
        const double started = world.GetTime().GameTime();
        if (preload) {
            ASSERT_NE(shooting.CurrentProjectile(), nullptr);
            EXPECT_EQ(ParentOf(shooting.CurrentProjectile()), Hand(enemy));
        } else {
            EXPECT_EQ(shooting.CurrentProjectile(), nullptr);
        }

        // Up to the release frame the projectile, if any, rides in the hand.
        ASSERT_TRUE(StepUntil(
            [&] {
                // Without preloading there is no projectile at first, hence the null check; a
                // parent other than the hand then marks the release.
                const game::Projectile* current = shooting.CurrentProjectile();
                return current != nullptr && ParentOf(current) != Hand(enemy);
            },
            1.0));
        // The start was read after the frame that made the loop active, so the measured time may
        // fall a little short of 0.25 s; anything from 0.20 s passes.
        EXPECT_GE(world.GetTime().GameTime() - started, ReleaseTime - 0.05);
        const game::Projectile& thrown = Checked(shooting.CurrentProjectile());
        EXPECT_EQ(ParentOf(&thrown), &enemies->GetTransform()) << "it leaves the hand at once";
        // Allows for a little travel between the release and the end of that frame.
        EXPECT_LT(glm::distance(thrown.GetTransform().Position(), Hand(enemy)->Position()), 0.2f);

        // Removes this thrower before the next pass, so that two do not throw at the same player.
        enemy.Object().Destroy();
        Step();
    }
}

TEST_F(EnemyShootingControllerTest, AProjectileInFlightArrivesWhenItsThrowerDiesOrStops) {
    for (bool dies : {true, false}) {
        SCOPED_TRACE(dies ? "the thrower dies" : "the level ends and stops the loop");
        game::SingleEnemy& enemy = MakeEnemy({0.0f, 0.0f, settings.AttackDistance});
        game::EnemyShootingController& shooting = StartThrowing(enemy);
        // Read anew in each pass because the player keeps its damage: the first pass goes from 100
        // to 99, the second from 99 to 98.
        const float before = PlayerHealth();
        ASSERT_TRUE(StepUntil(
            [&] {
                const game::Projectile* current = shooting.CurrentProjectile();
                return current != nullptr && ParentOf(current) != Hand(enemy);
            },
            1.0));
        // Kept now, so the checks after the landing look at this same projectile whatever the
        // controller holds by then.
        game::Projectile* flying = shooting.CurrentProjectile();
        if (dies) {
            // One point of damage to the head has to kill here, although the enemy's health is set
            // to 3.
            Shoot(enemy, "Body/Hips/Chest/Head", 1.0f);
            ASSERT_FALSE(enemy.IsAlive());
        } else {
            // What the enemies manager does to living enemies when play stops.
            enemy.GetStateMachine()->Reset();
        }
        // Long enough for the flight to end and for two more throws to land if the loop were still
        // running.
        StepSeconds(3.0);
        EXPECT_FALSE(shooting.IsActive());
        EXPECT_FLOAT_EQ(PlayerHealth(), before - 1.0f) << "the one in flight lands, no other follows";
        EXPECT_TRUE(flying->isPushed) << "and it is back in the pool";
        EXPECT_FALSE(flying->Object().ActiveSelf());

        enemy.Object().Destroy();
        Step();
    }
}

}  // namespace
