/*
 * Draws boxes, spheres, capsules and single lines into the debug line store and checks the
 * resulting segments by geometry: edge lengths, distance from a surface and overall reach. The
 * shapes land in the per-frame list, which a world step empties, while the persistent list stays.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/render/DebugLines.h"
#include "support/WorldFixture.h"

namespace {

class DebugLinesTest : public testing_support::WorldFixture {
protected:
    engine::DebugLines& lines = world.Emplace<engine::DebugLines>(world);
};

TEST_F(DebugLinesTest, ABoxHasTwelveEdgesOfItsTurnedSize) {
    const glm::quat turn = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    lines.AddBox({1, 2, 3}, turn, {2, 4, 6}, engine::Color::Red());
    ASSERT_EQ(lines.FrameLines().size(), 12u);
    int counts[3] = {0, 0, 0};
    for (const engine::DebugLine& line : lines.FrameLines()) {
        // Undoing the turn puts the edge back on the box's own axes, where it has one non-zero
        // component.
        const glm::vec3 local = glm::inverse(turn) * (line.to - line.from);
        for (int axis = 0; axis < 3; ++axis) {
            // The sizes 2, 4 and 6 are 2 + 2 * axis, so an edge along axis 1 must measure 4. The
            // inner abs lets an edge run either way.
            if (std::abs(std::abs(local[axis]) - (2.0f + 2.0f * axis)) < 1e-4f) {
                ++counts[axis];
            }
        }
        // Every corner sits at half the size from the centre, in the box's own axes.
        const glm::vec3 corner = glm::abs(glm::inverse(turn) * (line.from - glm::vec3(1, 2, 3)));
        EXPECT_NEAR(corner.x, 1.0f, 1e-4f);
        EXPECT_NEAR(corner.y, 2.0f, 1e-4f);
        EXPECT_NEAR(corner.z, 3.0f, 1e-4f);
    }
    EXPECT_EQ(counts[0], 4);
    EXPECT_EQ(counts[1], 4);
    EXPECT_EQ(counts[2], 4);
}

TEST_F(DebugLinesTest, SpheresAndCapsulesStayOnTheirSurfaces) {
    const glm::vec3 centre(0, 5, 0);
    lines.AddSphere(centre, glm::quat(1, 0, 0, 0), 2.0f, engine::Color::White());
    EXPECT_EQ(lines.FrameLines().size(), 3u * engine::DebugLines::CircleSegments);
    for (const engine::DebugLine& line : lines.FrameLines()) {
        EXPECT_NEAR(glm::distance(line.from, centre), 2.0f, 1e-4f);
    }
    // Without this the loop below would also measure the sphere's lines against the capsule.
    lines.ClearFrame();
    // Along z: 4 units end to end with radius 0.5, so the caps' centres are 1.5 from the middle.
    lines.AddCapsule(centre, glm::quat(1, 0, 0, 0), 2, 0.5f, 4.0f, engine::Color::White());
    float reach = 0.0f;
    for (const engine::DebugLine& line : lines.FrameLines()) {
        for (const glm::vec3& p : {line.from, line.to}) {
            const glm::vec3 d = p - centre;
            reach = std::max(reach, std::abs(d.z));
            // Distance from the capsule's core segment is the radius everywhere.
            const float along = glm::clamp(d.z, -1.5f, 1.5f);
            EXPECT_NEAR(glm::length(d - glm::vec3(0, 0, along)), 0.5f, 1e-3f);
        }
    }
    // The distance check alone would also pass for a capsule without its caps. The farthest point
    // must be 1.5 + 0.5 = 2 from the middle, so a cap's tip has to be drawn.
    EXPECT_NEAR(reach, 2.0f, 1e-3f);
}

TEST_F(DebugLinesTest, FrameLinesLastOneFrameAndPersistentOnesStay) {
    lines.Add({0, 0, 0}, {1, 0, 0}, engine::Color::Red());
    lines.Persistent().push_back({{0, 0, 0}, {0, 1, 0}, engine::Color::White()});
    EXPECT_EQ(lines.Count(), 2u);
    Step();
    EXPECT_TRUE(lines.FrameLines().empty());
    EXPECT_EQ(lines.Persistent().size(), 1u);
}

}  // namespace
