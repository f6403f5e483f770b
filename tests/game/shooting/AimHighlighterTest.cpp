/*
 * Checks that the crosshair changes colour according to what a sphere cast from the camera meets,
 * and only on frames the check frequency divides. The fixture places a box straight ahead, and
 * each test turns it into a unit or a tagged prop, moves it out of reach or leaves it plain. It
 * then steps to the next checking frame and reads the image's colour.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/common/Unit.h"
#include "game/foundation/SphereCastFinder.h"
#include "game/shooting/AimHighlighter.h"
#include "game/shooting/DefaultAim.h"
#include "support/WorldFixture.h"

namespace {

const engine::Color Red = engine::Color::FromBytes(255, 0, 0);
const engine::Color White = engine::Color::White();

// A camera at the origin looking down +Z, a crosshair, and a 2 m box 10 m ahead of it that can be
// made a unit, an interactive prop or plain scenery.
class AimHighlighterTest : public testing_support::WorldFixture {
protected:
    AimHighlighterTest() {
        world.Get<engine::Screen>().SetSize({1080, 1920});
        auto& view = scene().CreateObject("Main Camera");
        view.SetTag(engine::Camera::MainCameraTag);
        view.AddComponent<engine::Camera>();

        auto& crosshair = scene().CreateObject("Crosshair");
        image = crosshair.AddComponent<engine::Image>();
        aim = crosshair.AddComponent<game::DefaultAim>();
        aim->aim = image;
        aim->highlightColor = Red;
        aim->clearColor = White;
        // Blue is neither the highlight nor the clear colour, so a test can tell a crosshair that
        // was cleared from one never touched.
        image->SetColor(engine::Color::FromBytes(0, 0, 255));

        finder.distance = 100.0f;
        finder.radius = 0.1f;

        target = &scene().CreateObject("Target");
        target->GetTransform().SetPosition({0, 0, 10});
        // The collider sits on a child, while the tests put the unit or the tag on the parent. A
        // highlight therefore needs the hit traced from the collider up to its parent.
        auto& body = scene().CreateObject("Body", &target->GetTransform());
        body.AddComponent<engine::BoxCollider>()->size = {2, 2, 2};
        collider = &body;

        highlighter = scene().CreateObject("Rig").AddComponent<game::AimHighlighter>();
        highlighter->aim = aim;
        highlighter->enemyFinder = &finder;
        highlighter->frequency = 4;
    }

    // Steps to the next frame whose number the frequency divides (the highlighter acts on it).
    void StepToCheckFrame() {
        // Steps at least once even when already on a checking frame: with a frequency of 4, frame
        // 8 leads to 12 and not back to 8.
        do {
            Step();
        } while (world.GetTime().FrameCount() % highlighter->frequency != 0);
    }
    void MoveTargetAway() {
        target->GetTransform().SetPosition({50, 0, 10});
        // Hands the new position to physics at once, so the next cast does not meet the box where
        // it was.
        world.Get<engine::Physics>().SyncTransforms();
    }

    game::SphereCastFinder finder;
    engine::Image* image = nullptr;
    game::DefaultAim* aim = nullptr;
    engine::SceneObject* target = nullptr;
    engine::SceneObject* collider = nullptr;
    game::AimHighlighter* highlighter = nullptr;
};

TEST_F(AimHighlighterTest, AUnitOrAnInteractivePropUnderTheCrosshairHighlightsIt) {
    target->AddComponent<game::Unit>();
    highlighter->Activate();
    StepToCheckFrame();
    EXPECT_EQ(image->color, Red);

    target->GetComponent<game::Unit>()->Destroy();
    target->SetTag(game::AimHighlighter::InteractiveTag);
    // The colour is still red from the unit, so it is reset; red afterwards can only come from a
    // new check that found the tag.
    image->SetColor(White);
    StepToCheckFrame();
    EXPECT_EQ(image->color, Red);
}

TEST_F(AimHighlighterTest, SceneryOrNothingUnderTheCrosshairClearsIt) {
    highlighter->Activate();
    StepToCheckFrame();
    EXPECT_EQ(image->color, White);

    target->AddComponent<game::Unit>();
    StepToCheckFrame();
    ASSERT_EQ(image->color, Red);
    MoveTargetAway();
    StepToCheckFrame();
    EXPECT_EQ(image->color, White);
}

TEST_F(AimHighlighterTest, TheColourIsReevaluatedOnEveryFourthFrameOnly) {
    target->AddComponent<game::Unit>();
    highlighter->Activate();
    StepToCheckFrame();
    ASSERT_EQ(image->color, Red);
    MoveTargetAway();
    // The loop starts from a checking frame, say 8. Frames 9, 10 and 11 must keep the old red
    // although the target has gone, and frame 12 clears it. The 3 and 4 here follow the fixture's
    // frequency.
    for (int i = 0; i < 3; ++i) {
        Step();
        EXPECT_EQ(image->color, Red) << "frame " << world.GetTime().FrameCount();
    }
    Step();
    EXPECT_EQ(world.GetTime().FrameCount() % 4, 0);
    EXPECT_EQ(image->color, White);
}

TEST_F(AimHighlighterTest, AnInactiveHighlighterLeavesTheCrosshairAlone) {
    // With a unit in view an active highlighter would turn the crosshair red, so blue proves that
    // no check ran.
    target->AddComponent<game::Unit>();
    StepToCheckFrame();
    EXPECT_EQ(image->color, engine::Color::FromBytes(0, 0, 255));
    highlighter->Activate();
    highlighter->Deactivate();
    StepToCheckFrame();
    EXPECT_EQ(image->color, engine::Color::FromBytes(0, 0, 255));
}

}  // namespace
