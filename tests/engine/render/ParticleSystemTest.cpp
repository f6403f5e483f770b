/*
 * Steps particle systems and one trail through simulated time and checks their emission cycles,
 * particle lifetimes, playback calls and clearing. Make puts a configured system into the
 * fixture's scene, and a test adjusts its public fields before the first time step, so that the
 * system starts with them. The burst test calls Simulate itself to reach exact times, while the
 * others step the whole world, so waking, time scale and activation take part.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "support/WorldFixture.h"

namespace {

using engine::ParticleSystem;

class ParticleSystemTest : public testing_support::WorldFixture {
protected:
    // The component belongs to the new scene object, so the returned reference is good only while
    // that object lives.
    ParticleSystem& Make(bool looping, float duration = 1.0f, float lifetime = 0.5f) {
        engine::SceneObject& object = scene().CreateObject("Effect");
        ParticleSystem* system = object.AddComponent<ParticleSystem>();
        system->looping = looping;
        system->duration = duration;
        system->startLifetime = lifetime;
        // One particle every 0.05 s: with the default lifetime of 0.5 s about ten are alive at
        // once.
        system->rateOverTime = 20.0f;
        return *system;
    }
};

TEST_F(ParticleSystemTest, OneShotStopsEmittingAtItsDurationAndDiesWithItsLastParticle) {
    ParticleSystem& system = Make(false, 1.0f, 0.5f);
    Step();
    EXPECT_TRUE(system.IsPlaying()) << "plays on awake";
    StepSeconds(0.9);
    EXPECT_GT(system.ParticleCount(), 0);
    // Roughly 1.1 s have now passed, beyond the duration of 1.0 s, yet a particle emitted just
    // before the end lives until about 1.5 s.
    StepSeconds(0.2);
    EXPECT_FALSE(system.IsEmitting()) << "the cycle is over";
    EXPECT_TRUE(system.IsAlive()) << "its last particles still live";
    // Takes the total to about 1.7 s, past the latest possible death at 1.0 + 0.5 = 1.5 s.
    StepSeconds(0.6);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, LoopingRestartsEachCycleAndFiresItsBurstEveryTime) {
    ParticleSystem& system = Make(true, 1.0f, 0.1f);
    // Without a steady rate the burst is the only source, so the counts below can be exact.
    system.rateOverTime = 0.0f;
    system.bursts = {{0.0f, 5}};
    system.Simulate(0.05f);
    EXPECT_EQ(system.ParticleCount(), 5);
    // The five particles outlive their 0.1 s here, and the burst at time 0 is not due again before
    // the cycle wraps.
    system.Simulate(0.5f);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_NEAR(system.Time(), 0.55f, 1e-5f);
    system.Simulate(0.5f);  // passes 1.0: a new cycle and its burst
    EXPECT_EQ(system.ParticleCount(), 5);
    // 0.55 + 0.5 = 1.05, which wraps to 0.05 in the new cycle; the second burst is younger than
    // 0.1 s and still whole.
    EXPECT_NEAR(system.Time(), 0.05f, 1e-5f);
    EXPECT_TRUE(system.IsAlive());
}

TEST_F(ParticleSystemTest, StopKeepsLiveParticlesUntilTheyDieButClearRemovesThemAtOnce) {
    ParticleSystem& system = Make(true, 1.0f, 0.5f);
    StepSeconds(0.3);
    ASSERT_GT(system.ParticleCount(), 0);
    system.Stop();
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsAlive()) << "stopping lets particles finish";
    const int before = system.ParticleCount();
    Step();
    EXPECT_LE(system.ParticleCount(), before) << "nothing new is emitted";
    // Longer than the 0.5 s lifetime, so whatever was emitted before the stop has died.
    StepSeconds(0.6);
    EXPECT_FALSE(system.IsAlive());

    system.Play();
    StepSeconds(0.2);
    ASSERT_GT(system.ParticleCount(), 0);
    system.Clear();
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsAlive()) << "clearing does not stop emission";
    // Emission and particles both end inside this call, which is why IsAlive is false with no step
    // in between.
    system.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, ChildrenFollowPlayStopClearAndCountForIsAlive) {
    ParticleSystem& parent = Make(false, 1.0f, 0.5f);
    // Neither system starts by itself, so the child can only be playing because the parent's Play
    // reached it.
    parent.playOnAwake = false;
    engine::SceneObject& child = scene().CreateObject("Child", &parent.GetTransform());
    ParticleSystem* inner = child.AddComponent<ParticleSystem>();
    inner->playOnAwake = false;
    // Long enough that the child's particles outlast the 1.6 s wait, giving Clear something to
    // remove.
    inner->startLifetime = 5.0f;
    Step();
    parent.Stop();
    EXPECT_FALSE(parent.IsAlive());
    parent.Play();
    EXPECT_TRUE(inner->IsPlaying());
    // The parent's last particle is gone by 1.0 + 0.5 = 1.5 s.
    StepSeconds(1.6);
    EXPECT_FALSE(parent.IsAlive(false)) << "its own particles are gone";
    EXPECT_TRUE(parent.IsAlive()) << "the looping child keeps it alive";
    ASSERT_GT(inner->ParticleCount(), 0);
    parent.Clear();
    EXPECT_EQ(inner->ParticleCount(), 0);
    parent.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(inner->IsPlaying());
    EXPECT_FALSE(parent.IsAlive());
}

// Pooled effects hide their children between uses: deeper and inactive systems are reached too.
TEST_F(ParticleSystemTest, WithChildrenReachesInactiveGrandchildren) {
    ParticleSystem& parent = Make(true);
    parent.playOnAwake = false;
    engine::SceneObject& middle = scene().CreateObject("Middle", &parent.GetTransform());
    engine::SceneObject& leaf = scene().CreateObject("Leaf", &middle.GetTransform());
    ParticleSystem* deep = leaf.AddComponent<ParticleSystem>();
    deep->playOnAwake = false;
    deep->startLifetime = 5.0f;
    Step();
    middle.SetActive(false);
    parent.Play();
    EXPECT_TRUE(deep->IsPlaying()) << "reached though inactive and two levels down";
    // No step ran since Play, so the parent has no particles of its own and ending its emission is
    // enough to make it not alive.
    parent.Stop(false);
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive()) << "the grandchild still counts";
    parent.Stop();
    EXPECT_FALSE(parent.IsAlive());

    middle.SetActive(true);
    parent.Play();
    StepSeconds(0.5);
    ASSERT_GT(deep->ParticleCount(), 0);
    parent.Clear();
    EXPECT_EQ(deep->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, PlaybackTimeRestartsTheCycleAndStartColourPicksWithinTheGradient) {
    ParticleSystem& system = Make(false, 1.0f, 2.0f);
    system.SetStartColor(engine::MinMaxGradient(engine::Color{1, 0, 0, 1}, engine::Color{0, 0, 1, 1}));
    StepSeconds(0.8);
    // Without this reset the two waits would add up to 1.6 s, past the 1.0 s duration; with it the
    // cycle stands at about 0.8 s.
    system.SetTime(0.0f);
    EXPECT_EQ(system.Time(), 0.0f);
    StepSeconds(0.8);
    EXPECT_TRUE(system.IsEmitting()) << "time was set back, so the cycle is not over yet";
    for (const auto& p : system.Particles()) {
        // A mix of red and blue at t has r = 1 - t and b = t, for example 0.75 + 0.25, so the sum
        // stays 1 and green stays 0.
        EXPECT_NEAR(p.color.r + p.color.b, 1.0f, 1e-5f);
        EXPECT_EQ(p.color.g, 0.0f);
    }
}

TEST_F(ParticleSystemTest, DeactivatingClearsAndTheWorldTimeScaleSlowsIt) {
    ParticleSystem& system = Make(true, 1.0f, 1.0f);
    world.GetTime().SetTimeScale(0.0f);
    StepSeconds(0.5);
    EXPECT_EQ(system.ParticleCount(), 0) << "no game time passed";
    world.GetTime().SetTimeScale(1.0f);
    StepSeconds(0.5);
    ASSERT_GT(system.ParticleCount(), 0);
    // Takes effect at once: the count is read without another step, and even a looping system
    // stops counting as alive.
    system.Object().SetActive(false);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, TrailForgetsOldPointsAndClearDropsEverything) {
    engine::SceneObject& bullet = scene().CreateObject("Bullet");
    auto* trail = bullet.AddComponent<engine::TrailRenderer>();
    trail->time = 0.25f;
    for (int i = 0; i < 30; ++i) {
        bullet.GetTransform().SetPosition({0, 0, static_cast<float>(i)});
        Step();
    }
    // 0.25 s at 60 frames a second keeps 15 or 16 of the recorded positions.
    EXPECT_GE(trail->PositionCount(), 15);
    EXPECT_LE(trail->PositionCount(), 16);
    // The last loop pass set z to 29, so the newest point is the position of the same step, not of
    // the one before.
    EXPECT_EQ(trail->Points().back().position, glm::vec3(0, 0, 29));
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);
    bullet.GetTransform().SetPosition({100, 0, 0});
    Step();
    EXPECT_EQ(trail->PositionCount(), 1) << "no streak back to where it was";
}

}  // namespace
