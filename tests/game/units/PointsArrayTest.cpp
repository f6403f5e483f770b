/*
 * Checks that a points array hands out its transforms by index and gives null for an index out of
 * range or a destroyed point.
 */
#include <gtest/gtest.h>

#include "MoverTestSupport.h"
#include "game/units/PointsArray.h"

namespace {

class PointsArrayTest : public mover_test::MoverFixture {};

TEST_F(PointsArrayTest, IndexesItsPointsAndReadsGoneOrMissingOnesAsNothing) {
    auto* points = scene().CreateObject("Points").AddComponent<game::PointsArray>();
    engine::SceneObject& first = scene().CreateObject("A");
    engine::SceneObject& second = scene().CreateObject("B");
    points->points = {&first.GetTransform(), &second.GetTransform()};
    // Read through a const reference, so the lookups must work on an array that cannot be changed.
    const game::PointsArray& array = *points;

    EXPECT_EQ(array.Count(), 2);
    EXPECT_EQ(array.Points().size(), 2u);
    EXPECT_EQ(array[0], &first.GetTransform());
    EXPECT_EQ(array[1], &second.GetTransform());
    // -1 and 2 lie just outside the valid range of 0 to 1.
    EXPECT_EQ(array[-1], nullptr);
    EXPECT_EQ(array[2], nullptr);

    second.Destroy();
    // No frame is stepped after Destroy, so the slot must read as null at once.
    EXPECT_EQ(array[1], nullptr);
    EXPECT_EQ(array.Count(), 2) << "the slot stays; only its point is gone";
}

}  // namespace
