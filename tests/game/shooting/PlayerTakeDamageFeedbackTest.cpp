/*
 * Checks the feedback for a damage event, which is a camera impulse together with a vignette that
 * rises to a target and returns to zero, and then two helpers for fading a background and
 * replacing a colour's alpha. In the feedback tests a call on the event channel starts both
 * effects, and stepping the world plays the vignette animation. The helper tests need no fixture,
 * and the fade test builds its own small world.
 */
#include <gtest/gtest.h>

#include "engine/camera/ImpulseSource.h"
#include "engine/camera/Impulses.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/common/PlayerEventsChannel.h"
#include "game/shooting/ColorExtension.h"
#include "game/shooting/FadeBackground.h"
#include "game/shooting/PlayerTakeDamageFeedback.h"
#include "game/shooting/VignetteChangeAnimation.h"
#include "support/WorldFixture.h"

namespace {

class PlayerTakeDamageFeedbackTest : public testing_support::WorldFixture {
protected:
    PlayerTakeDamageFeedbackTest() {
        engine::SceneObject& post = scene().CreateObject("Post");
        volume = post.AddComponent<engine::PostProcessVolume>();
        redScreen = post.AddComponent<game::VignetteChangeAnimation>();
        redScreen->postProcessingVolume = volume;
        redScreen->targetIntensity = 0.5f;
        redScreen->duration = 0.2f;
        // A linear ease makes the intensity easy to predict: 0.5 over 0.2 s is 2.5 per second in
        // either direction.
        redScreen->ease = engine::Ease::Linear;
        engine::SceneObject& rig = scene().CreateObject("Rig");
        auto* source = rig.AddComponent<engine::ImpulseSource>();
        feedback = rig.AddComponent<game::PlayerTakeDamageFeedback>();
        feedback->impulseSource = source;
        feedback->redScreenFeedback = redScreen;
        feedback->eventChannel = &channel;
        // The channel is assigned after the component was added. Switching it off and on gives it
        // an enable with the channel already in place.
        feedback->SetEnabled(false);
        feedback->SetEnabled(true);
        Step();
    }

    game::PlayerEventsChannel channel;
    engine::PostProcessVolume* volume = nullptr;
    game::VignetteChangeAnimation* redScreen = nullptr;
    game::PlayerTakeDamageFeedback* feedback = nullptr;
};

TEST_F(PlayerTakeDamageFeedbackTest, AHitShakesTheCameraAndFlashesTheVignetteThereAndBack) {
    channel.CallDamageTaken();
    EXPECT_EQ(world.Get<engine::Impulses>().ActiveCount(), 1u);
    StepSeconds(0.2);
    // The peak falls at about 0.2 s. One frame of a sixtieth of a second changes the intensity by
    // about 0.04, so the tolerance allows the sample to be a frame off.
    EXPECT_NEAR(volume->vignetteIntensity, 0.5f, 0.05f);
    StepSeconds(0.22);
    EXPECT_NEAR(volume->vignetteIntensity, 0.0f, 1e-4f);
    EXPECT_FALSE(redScreen->IsPlaying());
}

TEST_F(PlayerTakeDamageFeedbackTest, ASecondHitRestartsTheFlashFromNothing) {
    channel.CallDamageTaken();
    // At 0.3 s the first flash is halfway back, near 0.25. The second hit must drop it to zero at
    // once, before any step, and then climb for the full 0.2 s without the first run pulling it
    // down.
    StepSeconds(0.3);  // on the way back
    channel.CallDamageTaken();
    EXPECT_FLOAT_EQ(volume->vignetteIntensity, 0.0f);
    StepSeconds(0.2);
    EXPECT_NEAR(volume->vignetteIntensity, 0.5f, 0.05f);
}

TEST(FadeBackgroundTest, ShowActivatesAndFadesTheBackgroundIn) {
    engine::World world;
    // The bare world is given its tween service here, before Show starts a tween.
    world.Emplace<engine::Tweens>(world);
    engine::SceneObject& object = world.ActiveScene().CreateObject("Fade");
    object.AddComponent<engine::Image>();
    auto* fade = object.AddComponent<game::FadeBackground>();
    fade->targetValue = 0.7f;
    fade->fadeDuration = 0.25f;
    object.SetActive(false);
    world.Frame(1.0f / 60.0f);

    engine::Tween tween = fade->Show();
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_TRUE(tween.IsActive());
    // Twenty frames are a third of a second, longer than the 0.25 s fade, so the alpha has settled
    // on its target.
    for (int i = 0; i < 20; ++i) {
        world.Frame(1.0f / 60.0f);
    }
    EXPECT_NEAR(object.GetComponent<engine::Image>()->color.a, 0.7f, 1e-4f);
}

TEST(ColorExtensionTest, SetAlphaReplacesOnlyTheAlpha) {
    EXPECT_EQ(game::ColorExtension::SetAlpha(engine::Color{0.1f, 0.2f, 0.3f, 1.0f}, 0.25f),
              (engine::Color{0.1f, 0.2f, 0.3f, 0.25f}));
    // The byte version takes its alpha on the 0 to 255 scale. The parentheses around the expected
    // value keep the macro from splitting it at the commas inside the braces.
    EXPECT_EQ(game::ColorExtension::SetAlpha(game::Color32{1, 2, 3, 255}, 7), (game::Color32{1, 2, 3, 7}));
}

}  // namespace
