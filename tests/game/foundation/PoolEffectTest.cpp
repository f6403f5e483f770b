/*
 * Checks two ways a particle effect ends. PoolEffect waits for a delay or for its system's
 * duration and then returns to its pool, while ParticlesAutoDestroy destroys its object once the
 * system has finished and its particles are gone. The pool tests build a template, pop a copy
 * through PoolManager and step time, reading isPushed and the recorded push events to see when the
 * copy went back.
 */
#include "PoolFixture.h"
#include "game/foundation/ParticlesAutoDestroy.h"
#include "game/foundation/PoolEffect.h"

namespace {

using engine::ParticleSystem;
using game::PoolEffect;

class PoolEffectTest : public pool_test::PoolFixture {
protected:
    // A one-shot effect of `duration` seconds; hides after `hideDelay` instead when `useHideDelay`.
    PoolEffect& MakeEffect(const std::string& name, float duration, bool useHideDelay, float hideDelay) {
        // The effect is built in the template store, so the tests act on popped copies and the
        // template itself is not played.
        PoolEffect& effect = MakeTemplate<PoolEffect>(name);
        auto* system = effect.Object().AddComponent<ParticleSystem>();
        system->duration = duration;
        system->looping = false;
        effect.particleSystem = system;
        effect.useHideDelay = useHideDelay;
        effect.hideDelay = hideDelay;
        return effect;
    }
    PoolEffect* Pop(const PoolEffect& prefab) { return pool->PopOrCreate(prefab, nullptr); }
};

TEST_F(PoolEffectTest, ReturnsItselfAfterTheHideDelayOrElseTheSystemsDuration) {
    const struct {
        const char* name;
        bool useHideDelay;
        float expectedSeconds;
    } cases[] = {{"Delayed", true, 0.5f}, {"ByDuration", false, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases get a duration of 1.0 s and a delay of 0.5 s, so only the flag decides which
        // of the two times applies.
        PoolEffect* effect = Pop(MakeEffect(c.name, 1.0f, c.useHideDelay, 0.5f));
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(effect->particleSystem->IsPlaying()) << "popping plays it";
        // Checks 0.1 s on either side of the expected time: 0.4 s and 0.6 s for "Delayed", 0.9 s
        // and 1.1 s for "ByDuration".
        StepSeconds(c.expectedSeconds - 0.1);
        EXPECT_FALSE(effect->isPushed);
        StepSeconds(0.2);
        EXPECT_TRUE(effect->isPushed);
        EXPECT_FALSE(effect->Object().ActiveSelf());
        EXPECT_EQ(pool->QueuedCount(c.name), 1u);
        // The returned copy serves as the prefab here and leads to the same queue as its template.
        EXPECT_EQ(Pop(*effect), effect) << "the same instance comes back";
    }
}

TEST_F(PoolEffectTest, ShowOnAPlayingEffectRestartsItFromZeroAndRestartsTheWait) {
    PoolEffect* effect = Pop(MakeEffect("Flash", 1.0f, false, 0.0f));
    StepSeconds(0.7);
    EXPECT_GT(effect->particleSystem->Time(), 0.5f);
    effect->Show();
    EXPECT_FLOAT_EQ(effect->particleSystem->Time(), 0.0f);
    StepSeconds(0.7);  // 1.4 s after the pop: the first wait would have returned it by now
    EXPECT_FALSE(effect->isPushed);
    // Now 1.1 s after Show, just past the full 1.0 s duration counted from the restart.
    StepSeconds(0.4);
    EXPECT_TRUE(effect->isPushed);
}

TEST_F(PoolEffectTest, ShowOnAReturnedEffectPlaysItWithoutTakingItOutOfItsQueue) {
    PoolEffect* muzzle = Pop(MakeEffect("Muzzle", 0.3f, false, 0.0f));
    muzzle->Hide();
    ASSERT_TRUE(muzzle->isPushed);
    EXPECT_FALSE(muzzle->HideWaiterRunning());
    // Drops the event that Hide raised, so the check below sees only what follows Show.
    pushed.clear();

    muzzle->Show();
    EXPECT_TRUE(muzzle->Object().ActiveSelf());
    EXPECT_TRUE(muzzle->particleSystem->IsPlaying());
    EXPECT_TRUE(muzzle->HideWaiterRunning());
    // Longer than the 0.3 s duration, so the wait started by Show has run out.
    StepSeconds(0.5);
    // The wait ended, but the effect still counts as returned: nothing more happens.
    EXPECT_TRUE(pushed.empty());
    // An effect shown this way is active and queued at once, and the end of its wait does not
    // switch it off; the next pop can hand it out while it is still visible.
    EXPECT_TRUE(muzzle->Object().ActiveSelf());
    EXPECT_EQ(pool->QueuedCount("Muzzle"), 1u);
}

TEST_F(PoolEffectTest, UpdateColorPaintsOnlyTheListedSystems) {
    PoolEffect& prefab = MakeEffect("Blood", 1.0f, false, 0.0f);
    auto& child = world.Templates().CreateObject("Drops", &prefab.GetTransform());
    auto* painted = child.AddComponent<ParticleSystem>();
    // The list names the template's child, so the copy's list has to point to the copy's own
    // "Drops" for the checks below to hold.
    prefab.particleToPaint.push_back(painted);
    PoolEffect* effect = Pop(prefab);
    const engine::Color red = engine::Color::FromBytes(200, 0, 0);
    effect->UpdateColor(red);
    auto* copyDrops =
        effect->Object().GetTransform().Children().front()->Object().GetComponent<ParticleSystem>();
    EXPECT_EQ(copyDrops->StartColor(), engine::MinMaxGradient(red)) << "the copy's own child is painted";
    EXPECT_EQ(effect->particleSystem->StartColor(), engine::MinMaxGradient()) << "not listed, not painted";
    EXPECT_EQ(painted->StartColor(), engine::MinMaxGradient()) << "the template stays as it is";
    const engine::MinMaxGradient twoTone(red, engine::Color::Black());
    // A two-color gradient is taken as well as a plain color, and it replaces the red set before.
    effect->UpdateColor(twoTone);
    EXPECT_EQ(copyDrops->StartColor(), twoTone);
}

class ParticlesAutoDestroyTest : public testing_support::WorldFixture {
protected:
    // Without a system the looping argument has no effect, and the object carries only
    // ParticlesAutoDestroy.
    engine::SceneObject& Spawn(bool withSystem, bool looping) {
        auto& object = scene().CreateObject("Puff");
        if (withSystem) {
            auto* system = object.AddComponent<ParticleSystem>();
            system->duration = 0.5f;
            system->looping = looping;
            system->startLifetime = 0.3f;
            system->bursts.push_back({0.0f, 5});
        }
        object.AddComponent<game::ParticlesAutoDestroy>();
        return object;
    }
};

TEST_F(ParticlesAutoDestroyTest, DestroysAFinishedEffectOnlyOnceItsLastParticleIsGone) {
    // Held through Ref because a Ref tests false once its object is destroyed, where a raw pointer
    // would dangle.
    engine::Ref<engine::SceneObject> oneShot(&Spawn(true, false));
    engine::Ref<engine::SceneObject> looping(&Spawn(true, true));
    engine::Ref<engine::SceneObject> bare(&Spawn(false, false));
    StepSeconds(0.6);  // emission is over, the last burst's particles still fly
    ASSERT_TRUE(oneShot);
    const auto* oneShotParticles = oneShot->GetComponent<ParticleSystem>();
    ASSERT_NE(oneShotParticles, nullptr);
    // Either a live particle or a system still playing is enough to explain why the object has not
    // been destroyed yet.
    EXPECT_GT(oneShotParticles->ParticleCount() + (oneShotParticles->IsPlaying() ? 1 : 0), 0);
    // A particle born at the end of the 0.5 s emission lives 0.3 s, until about 0.8 s, so 1.6 s in
    // total leaves ample room.
    StepSeconds(1.0);
    EXPECT_FALSE(oneShot) << "finished and empty: destroyed";
    EXPECT_TRUE(looping) << "a looping effect never finishes";
    EXPECT_TRUE(bare) << "without a particle system there is nothing to wait for";
}

}  // namespace
