/*
 * Checks how effects are spawned from a pool by EffectFeedback, and how its delayed counterpart
 * limits repeats. The fixture provides the pool, an effect template and a holder; the tests then
 * go through the Execute overloads, which differ in parent, rotation and whether the enabled
 * switch applies, and a null result means nothing was spawned. The delayed variant is set up with
 * an effect that already stands in the scene and is shown again in place, so it is judged by
 * whether its particle system plays.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/PoolEffect.h"
#include "game/foundation/PoolManager.h"
#include "game/shooting/EffectFeedback.h"
#include "game/shooting/EffectFeedbackWithDelay.h"
#include "support/WorldFixture.h"

namespace {

class EffectFeedbackTest : public testing_support::WorldFixture {
protected:
    EffectFeedbackTest() {
        scene().CreateObject("Pool").AddComponent<game::PoolManager>();
        engine::SceneObject& spark = world.Templates().CreateObject("Spark");
        // A quarter turn about y points the template's forward axis along +x instead of +z, so the
        // tests can tell a kept template rotation from a neutral one.
        spark.GetTransform().SetRotation(engine::Transform::Euler({0, 90, 0}));
        sparkTemplate = spark.AddComponent<game::PoolEffect>();
        holder = &scene().CreateObject("Holder").GetTransform();
        feedback = scene().CreateObject("Feedback").AddComponent<game::EffectFeedback>();
        feedback->effect = sparkTemplate;
        feedback->holder = holder;
    }
    game::PoolEffect* sparkTemplate = nullptr;
    engine::Transform* holder = nullptr;
    game::EffectFeedback* feedback = nullptr;
};

TEST_F(EffectFeedbackTest, SpawnsUnderTheHolderWithTheChosenRotation) {
    game::PoolEffect* plain = feedback->Execute(glm::vec3(1, 2, 3));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetTransform().Parent(), holder);
    EXPECT_EQ(plain->Position(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(glm::dot(plain->GetTransform().Forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-5f);

    // With true the spawn keeps the template's rotation, hence forward along +x; the plain call
    // above gives +z.
    game::PoolEffect* turned = feedback->Execute(glm::vec3(0), true);
    ASSERT_NE(turned, nullptr);
    EXPECT_NEAR(glm::dot(turned->GetTransform().Forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-5f);
}

TEST_F(EffectFeedbackTest, OnlyTheGeneralAndTheGivenTemplateSpawnsIgnoreTheSwitch) {
    feedback->isEnabled = false;
    EXPECT_EQ(feedback->Execute(glm::vec3(0)), nullptr);
    EXPECT_EQ(feedback->Execute(holder), nullptr);
    EXPECT_EQ(feedback->Execute(holder, glm::vec3(0)), nullptr);
    EXPECT_EQ(feedback->Execute(glm::vec3(0), false), nullptr);
    // This overload and the next one ignore the switch, so code calling them has to test isEnabled
    // itself if the switch is to count.
    EXPECT_NE(feedback->Execute(holder, glm::vec3(0), false), nullptr);
    EXPECT_NE(feedback->Execute(sparkTemplate, glm::vec3(0)), nullptr);
    // The cast picks the overload: a bare nullptr would fit both the holder and the template
    // version. As this version ignores the switch, the null result comes from the missing
    // template.
    EXPECT_EQ(feedback->Execute(static_cast<const game::PoolEffect*>(nullptr), glm::vec3(0)), nullptr);
}

TEST_F(EffectFeedbackTest, TheDelayedEffectShowsAtOnceThenAtMostOncePerDelay) {
    engine::SceneObject& flash = scene().CreateObject("Flash");
    auto* system = flash.AddComponent<engine::ParticleSystem>();
    // Without this the system could start by itself when the object is switched on, and playing
    // would no longer prove that Execute did it.
    system->playOnAwake = false;
    auto* effect = flash.AddComponent<game::PoolEffect>();
    effect->particleSystem = system;
    flash.SetActive(false);
    auto* delayed = scene().CreateObject("Delayed").AddComponent<game::EffectFeedbackWithDelay>();
    delayed->delay = 0.5f;
    delayed->effect = effect;
    // Shorter than the 0.5 s delay, which shows that the first call does not have to wait for the
    // delay to pass.
    StepSeconds(0.1);

    delayed->Execute();
    EXPECT_TRUE(flash.ActiveSelf());
    // Stopped by hand, so that IsPlaying afterwards tells whether a later Execute started it
    // again.
    system->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    Step();
    delayed->Execute();  // within the delay: nothing
    EXPECT_FALSE(system->IsPlaying());
    StepSeconds(0.5);
    delayed->Execute();
    EXPECT_TRUE(system->IsPlaying());
}

}  // namespace
