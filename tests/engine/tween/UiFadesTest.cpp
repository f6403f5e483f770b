/*
 * Runs the image and text fade helpers on two UI elements and checks that they change only the
 * intended channels, follow the chosen clock and stop with their graphic. The fixture builds both
 * graphics before each test, and the helpers take the tween service explicitly.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/tween/UiFades.h"
#include "engine/ui/UiTestSupport.h"

namespace {

class UiFadesTest : public ui_test::UiFixture {
protected:
    UiFadesTest() {
        image = Element("Image", {0, 0}, {100, 100}).Object().AddComponent<engine::Image>();
        image->color = {0.2f, 0.4f, 0.6f, 1.0f};
        text = Element("Text", {0, 0}, {100, 100}).Object().AddComponent<engine::Text>();
    }
    engine::Tweens& tweens() { return world.Get<engine::Tweens>(); }

    engine::Image* image = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(UiFadesTest, FadeChangesOnlyTheAlphaAndReachesTheTarget) {
    engine::Tween fade = engine::FadeImage(tweens(), *image, 0.0f, 0.5f);
    StepSeconds(0.25);
    EXPECT_NEAR(image->color.a, 0.5f, 0.05f);
    StepSeconds(0.3);
    EXPECT_EQ(image->color, (engine::Color{0.2f, 0.4f, 0.6f, 0.0f}));
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(UiFadesTest, ColorTweenReachesTheWholeColour) {
    engine::ColorText(tweens(), *text, engine::Color::Red(), 0.2f);
    StepSeconds(0.3);
    EXPECT_EQ(text->color, engine::Color::Red());
    // Started only after the colour tween has finished on the game clock, which the zero time
    // scale below stops.
    engine::FadeText(tweens(), *text, 0.25f, 0.2f).SetUpdate(engine::TweenTime::Real);
    world.GetTime().SetTimeScale(0.0f);  // paused game: a real-time fade still runs
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(text->color.a, 0.25f);
}

TEST_F(UiFadesTest, AFadeDiesQuietlyWithItsImage) {
    bool completed = false;
    engine::Tween fade =
        engine::FadeImage(tweens(), *image, 0.0f, 1.0f).OnComplete([&completed] { completed = true; });
    Step(3);
    // This destroys the image component and not its scene object, so the fade must be tied to the
    // graphic itself.
    image->Destroy();
    Step();
    EXPECT_FALSE(fade.IsActive());
    StepSeconds(1.5);
    EXPECT_FALSE(completed);
}

TEST_F(UiFadesTest, KillingByTheGraphicStopsItsFade) {
    engine::FadeImage(tweens(), *image, 0.0f, 1.0f);
    Step(3);
    const float alpha = image->color.a;
    // The graphic serves as the key to its own fade. Without the completing flag the alpha stays
    // where the three frames left it.
    EXPECT_EQ(tweens().Kill(*image), 1);
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(image->color.a, alpha);
}

}  // namespace
