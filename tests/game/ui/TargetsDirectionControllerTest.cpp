/*
 * Checks the marks that show where off-screen targets are. AddTarget gives a target a pooled mark;
 * a stepped frame then hides it if the target is in view, or places it near the screen edge and
 * turns its arrow toward the target. RemoveTarget and Clear hand marks back to the pool. The last
 * two tests call the border and radius clamps directly, without any target.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTestSupport.h"
#include "game/foundation/PoolManager.h"
#include "game/ui/AnchoredPositionClamp.h"
#include "game/ui/TargetDirectionMark.h"
#include "game/ui/TargetsDirectionController.h"

namespace {

using game::TargetDirectionMark;

// A reference-sized portrait screen (1080 x 1920, scale 1) with a full-screen mark container, a camera at
// the origin looking down +Z, and the controller with a border clamp of 100 px padding: the box reaches
// 490 units left and right of the centre and 910 up and down. A target counts as visible inside the
// middle 80% of the view.
class TargetsDirectionControllerTest : public ui_test::UiFixture {
protected:
    // The padding is shared by two opposite sides, 50 each: 540 - 50 = 490 across and 960 - 50 =
    // 910 up and down.
    static constexpr float ExtentX = 490.0f;

    TargetsDirectionControllerTest() {
        SetScreen(1080, 1920);
        // The controller's marks come from this pool, so it is created before any target can be
        // added.
        scene().CreateObject("Pool").AddComponent<game::PoolManager>();
        auto& view = scene().CreateObject("Main Camera");
        view.SetTag(engine::Camera::MainCameraTag);
        camera = view.AddComponent<engine::Camera>();

        auto& container = scene().CreateObject("Marks", &canvasObject->GetTransform());
        auto* containerRect = container.AddComponent<engine::RectTransform>();
        // Stretched anchors with no extra size make the container fill the canvas, so its centre
        // is the screen centre that mark positions are measured from.
        containerRect->anchorMin = glm::vec2(0.0f);
        containerRect->anchorMax = glm::vec2(1.0f);
        containerRect->sizeDelta = glm::vec2(0.0f);

        // The template lives apart from the scene. The mark field points at it, not at a mark in
        // use; tests get those through MarkOf.
        auto& markTemplate = world.Templates().CreateObject("TargetMark");
        markTemplate.AddComponent<engine::RectTransform>()->sizeDelta = {80, 80};
        mark = markTemplate.AddComponent<TargetDirectionMark>();

        auto& object = scene().CreateObject("Targets");
        object.SetActive(false);
        auto* clamp = object.AddComponent<game::BoundsAnchoredPositionClamp>();
        clamp->padding = 100.0f;
        controller = object.AddComponent<game::TargetsDirectionController>();
        controller->clamp = clamp;
        // A tenth off each side leaves viewport coordinates from 0.1 to 0.9 as the visible area.
        controller->viewPaddingPercent = game::ScreenBounds(0.1f, 0.1f, 0.1f, 0.1f);
        controller->camera = camera;
        controller->container = &container.GetTransform();
        controller->canvas = canvasObject->GetComponent<engine::RectTransform>();
        controller->targetMark = mark;
        // Activated last, when the clamp, camera, container, canvas and template are all assigned.
        object.SetActive(true);
        Step();
    }

    engine::Transform& Target(glm::vec3 position) {
        auto& object = scene().CreateObject("Enemy");
        object.GetTransform().SetPosition(position);
        return object.GetTransform();
    }
    // The direction the arrow graphic points along (its local -x), on screen.
    static glm::vec2 Pointing(const TargetDirectionMark& m) {
        return glm::vec2(m.GetTransform().LocalRotation() * glm::vec3(-1, 0, 0));
    }

    engine::Camera* camera = nullptr;
    TargetDirectionMark* mark = nullptr;
    game::TargetsDirectionController* controller = nullptr;
};

TEST_F(TargetsDirectionControllerTest, AVisibleTargetHidesItsMark) {
    engine::Transform& target = Target({0, 0, 10});
    controller->AddTarget(target);
    Step();
    // The mark exists but is switched off: a target in view keeps its mark for when it leaves the
    // screen.
    ASSERT_NE(controller->MarkOf(target), nullptr);
    EXPECT_FALSE(controller->MarkOf(target)->Object().ActiveSelf());
}

TEST_F(TargetsDirectionControllerTest, AFarOffScreenTargetClampsItsMarkToTheScreenEdgePointingOut) {
    // 100 units aside at a depth of 10 is about 84 degrees off the view direction, far beyond the
    // clamp box.
    engine::Transform& right = Target({100, 0, 10});
    engine::Transform& up = Target({0, 100, 10});
    controller->AddTarget(right);
    controller->AddTarget(up);
    Step();
    TargetDirectionMark* rightMark = controller->MarkOf(right);
    TargetDirectionMark* upMark = controller->MarkOf(up);
    ASSERT_TRUE(rightMark->Object().ActiveSelf());
    EXPECT_NEAR(rightMark->AnchoredPosition().x, ExtentX, 1e-2f);
    // The clamp pulls along the line to the centre, so a target level with the camera keeps its
    // mark at height zero.
    EXPECT_NEAR(rightMark->AnchoredPosition().y, 0.0f, 1e-2f);
    EXPECT_NEAR(upMark->AnchoredPosition().y, 910.0f, 1e-2f);
    EXPECT_NEAR(Pointing(*rightMark).x, 1.0f, 1e-4f);
    EXPECT_NEAR(Pointing(*upMark).y, 1.0f, 1e-4f);
}

TEST_F(TargetsDirectionControllerTest, ATargetJustInsideTheBoxPutsTheMarkNearerTheCentrePointingAtIt) {
    // Outside the visible 80%, inside the clamp box by less than 200 units.
    const glm::vec3 position = camera->ViewportToWorldPoint({0.93f, 0.5f, 10.0f});
    engine::Transform& target = Target(position);
    controller->AddTarget(target);
    Step();
    const float projected = camera->WorldToScreenPoint(position).x - 540.0f;
    ASSERT_LT(projected, ExtentX);
    TargetDirectionMark* m = controller->MarkOf(target);
    ASSERT_TRUE(m->Object().ActiveSelf());
    // The mark sits 200 units nearer the centre than the target, at about 264.4, which leaves room
    // for the arrow to point at it.
    EXPECT_NEAR(m->AnchoredPosition().x, projected - 200.0f, 1e-2f);
    EXPECT_NEAR(Pointing(*m).x, 1.0f, 1e-4f);
}

TEST_F(TargetsDirectionControllerTest, ATargetBehindTheCameraShowsItsMarkOnItsOwnSide) {
    // Behind and to the right: the plain projection would mirror it to the left.
    engine::Transform& target = Target({3, 0, -10});
    controller->AddTarget(target);
    Step();
    EXPECT_FALSE(controller->IsVisible(&target));
    TargetDirectionMark* m = controller->MarkOf(target);
    ASSERT_TRUE(m->Object().ActiveSelf());
    EXPECT_NEAR(m->AnchoredPosition().x, ExtentX, 1e-2f);
    // A looser bound than in the tests with targets in front: the arrow has to point mainly to the
    // right, not exactly along the axis.
    EXPECT_GT(Pointing(*m).x, 0.9f);

    // Straight behind points down.
    engine::Transform& behind = Target({0, 0, -10});
    controller->AddTarget(behind);
    Step();
    EXPECT_NEAR(controller->MarkOf(behind)->AnchoredPosition().y, -910.0f, 1e-2f);
}

TEST_F(TargetsDirectionControllerTest, OneMarkPerTargetAndRemovingAnUnknownTargetDoesNothing) {
    engine::Transform& target = Target({100, 0, 10});
    engine::Transform& stranger = Target({-100, 0, 10});
    controller->AddTarget(target);
    // Adding the same target again is ignored; a second mark would lie on top of the first.
    controller->AddTarget(target);
    EXPECT_EQ(controller->Count(), 1u);
    controller->RemoveTarget(stranger);
    EXPECT_EQ(controller->Count(), 1u);
    // Fetched before the removal, because afterwards the controller no longer links the target to
    // its mark.
    TargetDirectionMark* m = controller->MarkOf(target);
    controller->RemoveTarget(target);
    EXPECT_EQ(controller->Count(), 0u);
    // isPushed tells that the mark is back in the pool.
    EXPECT_TRUE(m->isPushed);
}

TEST_F(TargetsDirectionControllerTest, ClearReturnsHiddenMarksToo) {
    engine::Transform& seen = Target({0, 0, 10});
    engine::Transform& unseen = Target({100, 0, 10});
    controller->AddTarget(seen);
    controller->AddTarget(unseen);
    Step();
    TargetDirectionMark* hidden = controller->MarkOf(seen);
    TargetDirectionMark* shown = controller->MarkOf(unseen);
    // Makes sure one of the two marks really is hidden, since that is the case Clear could miss if
    // it looked at active marks alone.
    ASSERT_FALSE(hidden->Object().ActiveSelf());
    controller->Clear();
    EXPECT_EQ(controller->Count(), 0u);
    EXPECT_TRUE(hidden->isPushed);
    EXPECT_TRUE(shown->isPushed);
    // The pool hands a returned mark out again.
    controller->AddTarget(unseen);
    // Either mark will do: the test does not depend on the order in which the pool hands them out.
    EXPECT_TRUE(controller->MarkOf(unseen) == hidden || controller->MarkOf(unseen) == shown);
}

TEST_F(TargetsDirectionControllerTest, TheBorderClampPullsStraightTowardTheCentreAndKeepsInsidePoints) {
    auto& element = Element("Probe", {0, 0}, {10, 10});
    struct Case {
        glm::vec2 anchored;
        glm::vec2 expected;
    };
    // Both coordinates are divided by the larger overshoot, which keeps the direction. For (980,
    // 455) that is 980 / 490 = 2, giving (490, 227.5); cutting x alone would have left y at 455
    // and bent the line.
    const Case cases[] = {
        {{980, 455}, {490, 227.5f}},       // twice too far right: halved
        {{-245, -1820}, {-122.5f, -910}},  // twice too far down
        {{100, -200}, {100, -200}},        // inside: unchanged
    };
    for (const Case& c : cases) {
        element.anchoredPosition = c.anchored;
        const glm::vec3 clamped = controller->clamp->Clamp(element);
        EXPECT_NEAR(clamped.x, c.expected.x, 1e-3f) << c.anchored.x << "," << c.anchored.y;
        EXPECT_NEAR(clamped.y, c.expected.y, 1e-3f) << c.anchored.x << "," << c.anchored.y;
        EXPECT_EQ(clamped.z, 0.0f);
    }
}

TEST_F(TargetsDirectionControllerTest, TheRadiusClampShortensToTheScaledRadius) {
    SetScreen(540, 960);  // canvas scale 0.5
    auto* clamp = scene().CreateObject("Radius").AddComponent<game::RadiusAnchoredPositionClamp>();
    clamp->radius = 100.0f;
    // Done after the screen change, so the clamp is given a canvas that already has the 0.5 scale.
    clamp->Initialize(*canvasObject->GetComponent<engine::RectTransform>());
    auto& element = Element("Probe", {0, 0}, {10, 10});
    element.anchoredPosition = {300, 400};
    const glm::vec3 far = clamp->Clamp(element);
    // The radius becomes 100 * 0.5 = 50. The point (300, 400) is 500 from the centre, so it
    // shrinks to a tenth: (30, 40).
    EXPECT_NEAR(far.x, 30.0f, 1e-3f);
    EXPECT_NEAR(far.y, 40.0f, 1e-3f);
    element.anchoredPosition = {3, 4};
    // At a distance of 5 the point is well inside the radius and comes back unchanged.
    EXPECT_NEAR(clamp->Clamp(element).x, 3.0f, 1e-5f);
}

}  // namespace
