/*
 * Covers small helpers for presentation code: setters that change one axis of a rectangle,
 * conversion of a world point to canvas units, null-tolerant fill and colour setters, and a
 * component that switches a target on awake or by key. The first three are called directly and
 * judged by the values they leave or return. The switch is driven through the world instead: key
 * events are queued, Step runs a frame, and a recording target shows which calls arrived.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/foundation/Activator.h"
#include "game/foundation/BehaviourExtension.h"
#include "game/foundation/CameraExtension.h"
#include "game/foundation/IActivatable.h"
#include "game/foundation/RectTransformExtension.h"
#include "support/WorldFixture.h"

namespace {

namespace rte = game::RectTransformExtension;

class PresentationHelpersTest : public testing_support::WorldFixture {};

TEST_F(PresentationHelpersTest, RectTransformSettersReplaceOneComponentAndKeepTheOther) {
    auto* rect = scene().CreateObject("Bar").AddComponent<engine::RectTransform>();
    rect->anchoredPosition = {1, 2};
    rect->sizeDelta = {3, 4};
    // The cases share one rectangle and build on each other. Starting from position (1, 2) and
    // size (3, 4), each row changes one more number to 9, so the expected values include the
    // effects of the rows before, and reordering the rows would break them.
    const struct {
        void (*set)(engine::RectTransform&, float);
        glm::vec2 position;
        glm::vec2 size;
    } cases[] = {{rte::SetAnchoredX, {9, 2}, {3, 4}},
                 {rte::SetAnchoredY, {9, 9}, {3, 4}},
                 {rte::SetSizeDeltaX, {9, 9}, {9, 4}},
                 {rte::SetSizeDeltaY, {9, 9}, {9, 9}}};
    for (const auto& c : cases) {
        c.set(*rect, 9.0f);
        EXPECT_EQ(rect->anchoredPosition, c.position);
        EXPECT_EQ(rect->sizeDelta, c.size);
    }
}

TEST_F(PresentationHelpersTest, WorldToCanvasPositionMeasuresFromTheCanvasPivotInCanvasUnits) {
    world.Get<engine::Screen>().SetSize({540, 960});
    auto& canvasObject = scene().CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto* canvasRect = canvasObject.AddComponent<engine::RectTransform>();
    auto& cameraObject = scene().CreateObject("Camera");
    auto* camera = cameraObject.AddComponent<engine::Camera>();
    Step();
    // The conversion cases rely on this size: a 540 by 960 screen gives a canvas of 1080 by 1920
    // units, two per pixel. It is asserted so that a wrong layout stops the test before the cases
    // run.
    ASSERT_EQ(canvasRect->Size(), glm::vec2(1080, 1920)) << "the canvas spans the screen in reference units";

    const glm::vec3 ahead(0, 0, 10);
    const glm::vec3 upRight = camera->ViewportToWorldPoint({0.75f, 0.9f, 10.0f});
    // The expected value is (viewport - pivot) * canvas size. For upRight with a centred pivot
    // that is (0.75 - 0.5) * 1080 = 270 and (0.9 - 0.5) * 1920 = 768. With pivot (1, 0) it is -270
    // and 1728, so a point left of the pivot is negative.
    const struct {
        glm::vec2 pivot;
        glm::vec3 point;
        glm::vec2 expected;
    } cases[] = {
        {{0.5f, 0.5f}, ahead, {0, 0}},
        {{0.0f, 0.0f}, ahead, {540, 960}},
        {{0.5f, 0.5f}, upRight, {0.25f * 1080, 0.4f * 1920}},
        {{1.0f, 0.0f}, upRight, {-0.25f * 1080, 0.9f * 1920}},
    };
    for (const auto& c : cases) {
        canvasRect->pivot = c.pivot;
        const glm::vec2 got = game::CameraExtension::WorldToCanvasPosition(*camera, *canvasRect, c.point);
        // The tolerance, in canvas units, absorbs rounding from going through viewport, world and
        // canvas space.
        EXPECT_NEAR(got.x, c.expected.x, 0.05f);
        EXPECT_NEAR(got.y, c.expected.y, 0.05f);
    }
}

TEST_F(PresentationHelpersTest, SetFillAndSetColorChangeOnlyWhatDiffersAndIgnoreMissingTargets) {
    auto& object = scene().CreateObject("Hud");
    auto* image = object.AddComponent<engine::Image>();
    auto* text = object.AddComponent<engine::Text>();
    game::BehaviourExtension::SetFill(image, 0.25f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    game::BehaviourExtension::SetFill(image, 7.0f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f) << "fill stays within 0..1";
    game::BehaviourExtension::SetColor(text, engine::Color::Red());
    EXPECT_EQ(text->color, engine::Color::Red());
    game::BehaviourExtension::SetFill(nullptr, 0.5f);
    game::BehaviourExtension::SetColor(nullptr, engine::Color::Black());
}

class Lamp : public engine::Component, public game::IActivatable {
public:
    void Activate() override { calls += "+"; }
    void Deactivate() override { calls += "-"; }
    // One character is appended per call, so comparing the string checks the number of calls as
    // well as their order.
    std::string calls;
};

TEST_F(PresentationHelpersTest, ActivatorSwitchesItsTargetOnAwakeAndByKeys) {
    auto& target = scene().CreateObject("Lamp");
    auto* lamp = target.AddComponent<Lamp>();
    auto& switchObject = scene().CreateObject("Switch");
    // The switch stays inactive until its fields are filled in, so that waking it finds
    // activateOnAwake and toActivate already set.
    switchObject.SetActive(false);
    auto* activator = switchObject.AddComponent<game::Activator>();
    activator->activateOnAwake = true;
    activator->keyToActivate = engine::Key::F2;
    activator->keyToDeactivate = engine::Key::F3;
    activator->toActivate = &target;
    switchObject.SetActive(true);
    EXPECT_EQ(lamp->calls, "+") << "activated when created";

    engine::InputEvents& keys = world.Get<engine::Input>().Events();
    const struct {
        std::vector<engine::Key> pressed;
        const char* added;
    } frames[] = {
        {{engine::Key::F3}, "-"},
        {{}, ""},  // held, not pressed again
        {{engine::Key::F2}, "+"},
        {{engine::Key::A}, ""},
        {{engine::Key::F3, engine::Key::F2}, "+"},  // both at once: activating wins
    };
    for (const auto& frame : frames) {
        // Taken before the keys are released, so a call wrongly triggered by a release would also
        // show up as a mismatch.
        const std::string before = lamp->calls;
        // Every key used by the rows is released and a frame is run before the next presses.
        // Without that, F3 or F2 could still be down from an earlier row and would not count as
        // newly pressed.
        for (engine::Key key : {engine::Key::F2, engine::Key::F3, engine::Key::A}) {
            keys.PushKeyUp(key);
        }
        Step();
        for (engine::Key key : frame.pressed) {
            keys.PushKeyDown(key);
        }
        Step();
        EXPECT_EQ(lamp->calls, before + frame.added);
    }
    // The activator still refers to the destroyed object when F2 gets a fresh press. From here on
    // lamp must not be read, since it went with its object.
    target.Destroy();
    Step();
    keys.PushKeyUp(engine::Key::F2);
    Step();
    keys.PushKeyDown(engine::Key::F2);
    Step();  // the target is gone: nothing to call, and no crash
}

}  // namespace
