/*
 * Checks a bar that glides its image's fill towards a target at a fixed speed in game time, or
 * jumps there at once. The fixture starts it at 0.25 with a speed of 0.5 per second, and the waits
 * in the tests follow from those two numbers.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/UiTestSupport.h"
#include "game/ui/FillBar.h"

namespace {

class FillBarTest : public ui_test::UiFixture {
protected:
    FillBarTest() {
        engine::RectTransform& rect = Element("Fill", {0, 0}, {400, 40});
        image = rect.Object().AddComponent<engine::Image>();
        image->type = engine::ImageType::Filled;
        auto& barObject = scene().CreateObject("Bar");
        barObject.SetActive(false);  // fields first, then creation, as content does
        bar = barObject.AddComponent<game::FillBar>();
        bar->fill = image;
        bar->defaultFillValue = 0.25f;
        bar->fillSpeed = 0.5f;
        barObject.SetActive(true);
        Step();
    }

    engine::Image* image = nullptr;
    game::FillBar* bar = nullptr;
};

TEST_F(FillBarTest, StartsAtTheDefaultAndGlidesToTheTargetThenStops) {
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    bar->UpdateFill(0.75f);
    EXPECT_TRUE(bar->IsMoving());
    StepSeconds(0.5);  // half of the way at 0.5 per second
    EXPECT_NEAR(image->FillAmount(), 0.5f, 0.02f);
    // The way from 0.25 to 0.75 takes 1 second; with the 0.5 s above this makes 1.1 s, enough to
    // arrive and stop.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.75f);
    EXPECT_FALSE(bar->IsMoving());
    // Downwards too.
    bar->UpdateFill(0.5f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
}

TEST_F(FillBarTest, GlidesInGameTimeSoSlowMotionSlowsIt) {
    world.GetTime().SetTimeScale(0.05f);
    bar->UpdateFill(1.0f);
    StepSeconds(1.0);
    // One real second is 0.05 s of game time: 0.025 of fill.
    EXPECT_NEAR(image->FillAmount(), 0.275f, 0.002f);
    EXPECT_TRUE(bar->IsMoving());
}

TEST_F(FillBarTest, InstantUpdateDuringAGlideStopsTheMotionAtOnce) {
    bar->UpdateFill(1.0f);
    // Five frames get the glide under way, so the instant update has a motion to cancel; the
    // thirty frames afterwards would show any movement left over.
    Step(5);
    bar->UpdateFillInstant(0.1f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.1f);
    EXPECT_FALSE(bar->IsMoving());
    Step(30);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.1f);
}

TEST_F(FillBarTest, ResetStopsAndReturnsToTheDefault) {
    bar->UpdateFill(1.0f);
    Step(5);
    bar->Reset();
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    // The target has to return as well, or the bar would still hold 1.0 as the place to glide to.
    EXPECT_FLOAT_EQ(bar->TargetFillValue(), 0.25f);
    Step(30);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
}

TEST_F(FillBarTest, ATargetBeyondTheImageRangeIsReachedAndStops) {
    // The image cannot show more than full; the bar must not keep moving towards 1.5 for ever.
    bar->UpdateFill(1.5f);
    // Reaching full from 0.25 takes 1.5 s, but 1.5 would need 2.5 s, so a bar still chasing the
    // raw target would be moving at this point.
    StepSeconds(2.0);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    EXPECT_FALSE(bar->IsMoving());
}

TEST_F(FillBarTest, ColourAndSizeComeFromTheFillImage) {
    bar->UpdateFillColor(engine::Color::Red());
    EXPECT_EQ(image->color, engine::Color::Red());
    EXPECT_EQ(bar->FillSize(), glm::vec2(400, 40));
}

}  // namespace
