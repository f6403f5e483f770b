/*
 * Exercises the small helpers for transforms and behaviours: setters for single components, reset,
 * child listing, showing and hiding, and null checks. The setters run from a table that pairs each
 * write with the matching read. The remaining tests call the helpers directly on the same parent
 * and child.
 */
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "GlmAssertions.h"
#include "engine/core/World.h"
#include "game/foundation/BehaviourExtension.h"
#include "game/foundation/Empty.h"
#include "game/foundation/TransformOps.h"
#include "support/WorldFixture.h"

namespace {

using engine::Transform;
using game::test::VecNear;
namespace ops = game::TransformExtension;

class TransformOpsTest : public testing_support::WorldFixture {
protected:
    // Declared before the child, whose initializer takes this transform as its parent.
    Transform& parent = scene().CreateObject("Parent").GetTransform();
    Transform& t = scene().CreateObject("T", &parent).GetTransform();
};

// Each setter replaces one component and keeps the others.
TEST_F(TransformOpsTest, SettersReplaceOneComponent) {
    // The write and the read are stored together so that a world setter is checked in world space
    // and a local one in local space.
    struct Case {
        const char* name;
        std::function<void(Transform&)> set;
        std::function<glm::vec3(const Transform&)> read;
        glm::vec3 expected;
    };
    // Expected values start from the pose set in the loop. The world position is (10, 10, 0) + (1,
    // 2, 3) = (11, 12, 3), so SetX to 9 gives (9, 12, 3), while SetLocalX to 9 gives (9, 2, 3).
    const Case cases[] = {
        {"SetX",
         [](Transform& x) { ops::SetX(x, 9); },
         [](const Transform& x) { return x.Position(); },
         {9, 12, 3}},
        {"SetY",
         [](Transform& x) { ops::SetY(x, 9); },
         [](const Transform& x) { return x.Position(); },
         {11, 9, 3}},
        {"SetZ",
         [](Transform& x) { ops::SetZ(x, 9); },
         [](const Transform& x) { return x.Position(); },
         {11, 12, 9}},
        {"SetLocalX",
         [](Transform& x) { ops::SetLocalX(x, 9); },
         [](const Transform& x) { return x.LocalPosition(); },
         {9, 2, 3}},
        {"SetLocalY",
         [](Transform& x) { ops::SetLocalY(x, 9); },
         [](const Transform& x) { return x.LocalPosition(); },
         {1, 9, 3}},
        {"SetLocalZ",
         [](Transform& x) { ops::SetLocalZ(x, 9); },
         [](const Transform& x) { return x.LocalPosition(); },
         {1, 2, 9}},
        {"SetLocalScaleX",
         [](Transform& x) { ops::SetLocalScaleX(x, 4); },
         [](const Transform& x) { return x.LocalScale(); },
         {4, 1, 1}},
        {"SetLocalScaleY",
         [](Transform& x) { ops::SetLocalScaleY(x, 4); },
         [](const Transform& x) { return x.LocalScale(); },
         {1, 4, 1}},
        {"SetLocalScaleZ",
         [](Transform& x) { ops::SetLocalScaleZ(x, 4); },
         [](const Transform& x) { return x.LocalScale(); },
         {1, 1, 4}},
        {"SetLocalEulerX",
         [](Transform& x) { ops::SetLocalEulerX(x, 20); },
         [](const Transform& x) { return x.LocalEulerAngles(); },
         {20, 40, 0}},
        {"SetLocalEulerY",
         [](Transform& x) { ops::SetLocalEulerY(x, 70); },
         [](const Transform& x) { return x.LocalEulerAngles(); },
         {0, 70, 0}},
        {"SetLocalEulerZ",
         [](Transform& x) { ops::SetLocalEulerZ(x, 15); },
         [](const Transform& x) { return x.LocalEulerAngles(); },
         {0, 40, 15}},
    };
    // The offset makes world and local positions differ, so a setter that wrote in the wrong space
    // would fail its row.
    parent.SetPosition({10, 10, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole pose is restored for each row, so no row depends on what an earlier setter
        // changed.
        t.SetLocalPosition({1, 2, 3});
        t.SetLocalScale({1, 1, 1});
        // The yaw of 40 gives the X and Z angle rows something to preserve; with all angles at
        // zero, a setter that wiped the others would go unnoticed.
        t.SetLocalEulerAngles({0, 40, 0});
        c.set(t);
        EXPECT_TRUE(VecNear(c.read(t), c.expected, 1e-4f));
    }
}

TEST_F(TransformOpsTest, ResetAndChildren) {
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalEulerAngles({0, 90, 0});
    // Both the position and the rotation were made non-zero above, so each has to be cleared for
    // the checks to pass.
    ops::Reset(t);
    EXPECT_TRUE(VecNear(t.LocalPosition(), {0, 0, 0}));
    EXPECT_TRUE(VecNear(t.LocalEulerAngles(), {0, 0, 0}));

    Transform& second = scene().CreateObject("Second", &parent).GetTransform();
    // The children are listed in the order they were created, as pointers to the live transforms.
    EXPECT_EQ(ops::GetChildren(parent), (std::vector<Transform*>{&t, &second}));
    EXPECT_TRUE(ops::GetChildren(t).empty());
}

TEST_F(TransformOpsTest, BehaviourShortcutsAndNullChecks) {
    namespace be = game::BehaviourExtension;
    auto* empty = t.Object().AddComponent<game::Empty>();
    // Hide takes a component and switches off the object it sits on, while SetShow takes the
    // object itself.
    be::Hide(*empty);
    EXPECT_FALSE(t.Object().ActiveSelf());
    be::SetShow(t.Object(), true);
    EXPECT_TRUE(t.Object().ActiveSelf());

    engine::Ref<game::Empty> ref(empty);
    EXPECT_FALSE(be::IsAnyNull(ref));
    EXPECT_FALSE(be::IsAnyNull(static_cast<const game::Empty*>(empty)));
    // The cast gives the null a type, so the call takes the same form as the raw pointer checks
    // around it.
    EXPECT_TRUE(be::IsAnyNull(static_cast<const game::Empty*>(nullptr)));
    // From here on both the reference and the raw pointer must count as null, although the pointer
    // still holds an address. A plain comparison with nullptr would miss this.
    empty->Destroy();
    EXPECT_TRUE(be::IsAnyNull(ref));
    EXPECT_TRUE(be::IsAnyNull(static_cast<const game::Empty*>(empty)));  // memory still there until frame end
}

}  // namespace
