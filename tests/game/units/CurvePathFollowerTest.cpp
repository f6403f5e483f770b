/*
 * Checks how a follower turns travelled distance into a position on a path: its start, parking,
 * the end of the path, sideways offsets and a path replaced under it. Most tests set a distance
 * and call Prewarm, which places the object without letting time pass and leaves it inactive; the
 * others activate it and step the world. The figures rest on a straight path of 10 units along +X
 * and a speed of 10 per second.
 */
#include <gtest/gtest.h>

#include "MoverTestSupport.h"
#include "game/units/CurvePathFollower.h"

namespace {

using mover_test::Near;
using End = engine::EndOfPathInstruction;

class CurvePathFollowerTest : public mover_test::MoverFixture {
protected:
    CurvePathFollowerTest() {
        object = &MakeMover();
        object->SetActive(false);  // fields first, then enable, as content does
        follower = object->AddComponent<game::CurvePathFollower>();
        follower->path = &asset;
        follower->speed = 10.0f;
    }
    glm::vec3 Position() const { return follower->GetTransform().Position(); }

    engine::SceneObject* object = nullptr;
    game::CurvePathFollower* follower = nullptr;
};

TEST_F(CurvePathFollowerTest, StartsAtItsNormalizedPositionAndPrewarmParksItThere) {
    follower->normalizedPosition = 0.3f;
    object->SetActive(true);
    // The normalized start is a share of the length: 0.3 of 10 units gives 3.
    EXPECT_NEAR(follower->distanceTravelled, 3.0f, 0.02f);
    follower->isActive = true;
    follower->Prewarm();  // before any frame: a step of no time
    EXPECT_TRUE(Near(Position(), {3, 0, 0}));
    EXPECT_FALSE(follower->IsActive());
    Step(30);
    EXPECT_TRUE(Near(Position(), {3, 0, 0})) << "parked until activated";
    follower->Activate();
    // 0.25 s at 10 per second adds 2.5 to the parked 3.
    StepSeconds(0.25);
    EXPECT_TRUE(Near(Position(), {5.5f, 0, 0}, 0.05f));
}

TEST_F(CurvePathFollowerTest, PastTheEndItFollowsThePathsOwnRule) {
    struct Case {
        End end;
        glm::vec3 expected;
    };
    for (const Case& c :
         {Case{End::Loop, {2, 0, 0}}, Case{End::Reverse, {8, 0, 0}}, Case{End::Stop, {10, 0, 0}}}) {
        object->SetActive(true);
        follower->endOfPathInstruction = c.end;
        follower->SetDistance(0.0f);
        follower->Activate();
        // Travels 12 units, 2 beyond the end: Loop comes out at 2, Reverse at 10 - 2 = 8, and Stop
        // stays at 10.
        StepSeconds(1.2);
        EXPECT_TRUE(Near(Position(), c.expected, 0.05f)) << static_cast<int>(c.end);
    }
}

TEST_F(CurvePathFollowerTest, TheNormalOffsetIsScaledAxisByAxisNotAlongTheNormal) {
    Lay({{0, 0, 0}, {5, 0, 5}, {10, 0, 10}});
    const glm::vec3 normal = asset.Path().GetNormalAtDistance(4.0f);
    ASSERT_TRUE(Near(normal, {0.7071f, 0, -0.7071f}, 1e-3f));
    const glm::vec3 onPath = asset.Path().GetPointAtDistance(4.0f);

    struct Case {
        glm::vec3 normalOffset;
        glm::vec3 shift;
    };
    const Case cases[] = {
        {{0, 1, 0}, {0, 0, 0}},        // the normal has no height: nothing
        {{1, 0, 0}, {0.7071f, 0, 0}},  // only the normal's x
        {{2, 0, 1}, {1.4142f, 0, -0.7071f}},
    };
    object->SetActive(true);
    for (const Case& c : cases) {
        follower->normalOffset = c.normalOffset;
        follower->SetDistance(4.0f);
        follower->Prewarm();
        // Each axis is multiplied on its own: offset (2, 0, 1) with normal (0.7071, 0, -0.7071)
        // gives (1.4142, 0, -0.7071).
        EXPECT_TRUE(Near(Position(), onPath + c.shift, 1e-3f));
    }
}

TEST_F(CurvePathFollowerTest, WhenThePathChangesItCarriesOnFromTheNearestPoint) {
    object->SetActive(true);
    follower->SetDistance(3.0f);
    follower->Prewarm();
    ASSERT_TRUE(Near(Position(), {3, 0, 0}));
    Lay({{-5, 0, 0}, {0, 0, 0}, {5, 0, 0}});
    // The object stands at x = 3 and the new path begins at x = -5, so the nearest point lies 8
    // along it.
    EXPECT_NEAR(follower->distanceTravelled, 8.0f, 0.02f);

    object->SetActive(false);
    Lay({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    // Had it listened, the nearest point to x = 3 on this path would have set the distance back to
    // 3.
    EXPECT_NEAR(follower->distanceTravelled, 8.0f, 0.02f) << "not listening while disabled";
}

}  // namespace
