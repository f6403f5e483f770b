/*
 * Feeds mouse events into the UI and checks which elements hear about them, and in what order.
 * Listening elements append words such as "A.down" to one shared string, so a single comparison
 * covers the sequence as well as the absence of extra events. Pushed events are handled when
 * Step() runs a frame, so a test chooses whether a press and its release share a frame.
 */
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEvents.h"

namespace {

class PointerEventsTest : public ui_test::UiFixture {
protected:
    // An image element that writes what it hears into the log as "Name.down" and so on.
    engine::RectTransform& Listening(const std::string& name, glm::vec2 min, glm::vec2 size,
                                     engine::SceneObject* parent = nullptr) {
        engine::RectTransform& rect = Element(name, min, size, parent);
        rect.Object().AddComponent<engine::Image>();
        auto* events = rect.Object().AddComponent<engine::PointerEvents>();
        // The handlers copy the name, since the parameter is a reference that may not outlive this
        // call, and they write to the fixture's log. The connections are declared after the log
        // and so are destroyed before it.
        connections.push_back(
            events->Down().Connect([this, name](engine::PointerEventData) { log += name + ".down "; }));
        connections.push_back(
            events->Up().Connect([this, name](engine::PointerEventData) { log += name + ".up "; }));
        connections.push_back(
            events->Exit().Connect([this, name](engine::PointerEventData) { log += name + ".exit "; }));
        connections.push_back(
            events->Click().Connect([this, name](engine::PointerEventData) { log += name + ".click "; }));
        return rect;
    }
    // Pushes the press and the release before a single Step(), so the whole tap falls within one
    // frame.
    void Tap(glm::vec2 p) {
        events().PushMouseDown(p);
        events().PushMouseUp(p);
        Step();
    }

    std::string log;
    std::vector<engine::ScopedConnection> connections;
};

TEST_F(PointerEventsTest, TheTopmostElementTakesThePressAndTheReleaseFollowsIt) {
    Listening("A", {100, 100}, {300, 300});
    Listening("B", {300, 300}, {300, 300});  // drawn after A, so on top where they overlap
    events().PushMouseDown({350, 350});
    Step();
    EXPECT_EQ(log, "B.down ");
    // Dragging onto A alone: B is left; A is now under the finger.
    events().PushMouseMove({150, 150});
    Step();
    EXPECT_EQ(log, "B.down B.exit ");
    // Released over A: B (pressed) hears the release, no click; A is exited.
    events().PushMouseUp({150, 150});
    Step();
    EXPECT_EQ(log, "B.down B.exit B.up A.exit ");
}

TEST_F(PointerEventsTest, ATapIsDownUpClickExitEvenWithinOneFrame) {
    Listening("A", {100, 100}, {300, 300});
    Tap({200, 200});
    EXPECT_EQ(log, "A.down A.up A.click A.exit ");
    log.clear();
    Tap({50, 50});  // on nothing
    EXPECT_EQ(log, "");
}

TEST_F(PointerEventsTest, ElementsThatAreNotRaycastTargetsLetThePointerThrough) {
    Listening("A", {100, 100}, {300, 300});
    auto& b = Listening("B", {100, 100}, {300, 300});
    auto* image = b.Object().GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    // B covers exactly the same area and is drawn later, so without this it would take the tap
    // instead of A.
    image->raycastTarget = false;
    Tap({200, 200});
    EXPECT_EQ(log, "A.down A.up A.click A.exit ");
}

TEST_F(PointerEventsTest, AGraphicWithoutAHandlerPassesToItsNearestAncestorWithOne) {
    auto& button = Listening("Button", {100, 100}, {300, 100});
    // The label's position is relative to the button, so it covers 110 to 210 across and 110 to
    // 160 up, and the tap at (120, 120) lands on it.
    auto& label = Element("Label", {10, 10}, {100, 50}, &button.Object());
    label.Object().AddComponent<engine::Image>();
    Tap({120, 120});
    EXPECT_EQ(log, "Button.down Button.up Button.click Button.exit ");
}

TEST_F(PointerEventsTest, HiddenDisabledAndMaskedElementsAreNotHit) {
    auto& a = Listening("A", {100, 100}, {300, 300});
    auto& hidden = Listening("Hidden", {100, 100}, {300, 300});
    hidden.Object().SetActive(false);
    auto& disabled = Listening("Disabled", {100, 100}, {300, 300});
    disabled.Object().GetComponent<engine::Image>()->SetEnabled(false);
    // A child sticking out of a masked parent is cut off outside the parent.
    a.Object().AddComponent<engine::Mask>();
    // Inner spans 350 to 650 on both axes and A spans 100 to 400, so 380 lies in both, 500 only in
    // Inner and 150 only in A.
    Listening("Inner", {250, 250}, {300, 300}, &a.Object());
    Tap({380, 380});
    EXPECT_EQ(log, "Inner.down Inner.up Inner.click Inner.exit ");
    log.clear();
    Tap({500, 500});  // inside Inner's rectangle but outside the mask
    EXPECT_EQ(log, "");
    log.clear();
    Tap({150, 150});
    EXPECT_EQ(log, "A.down A.up A.click A.exit ");
}

TEST_F(PointerEventsTest, AHandlerDestroyedMidGestureHearsNothingMore) {
    auto& a = Listening("A", {100, 100}, {300, 300});
    events().PushMouseDown({200, 200});
    Step();
    a.Object().Destroy();
    // A frame passes between the destruction and the release, so the release arrives when the
    // pressed element is already gone; not even an exit is heard.
    Step();
    events().PushMouseUp({200, 200});
    Step();
    EXPECT_EQ(log, "A.down ");
    EXPECT_EQ(ui().PressedObject(), nullptr);
}

}  // namespace
