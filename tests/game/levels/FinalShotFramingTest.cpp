// Whether a level's last-shot track frames its boss: the ride behind the bullet must see the struck bone
// and keep the bullet in view, the final camera must stand in the open and see the body.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "game/levels/FinalShotFraming.h"
#include "game/shooting/FinalBulletTrackSettings.h"

namespace {

game::FramingOccluder Box(const char* name, const glm::vec3& centre, const glm::vec3& half) {
    game::FramingOccluder box;
    box.worldToLocal = glm::translate(glm::mat4(1.0f), -centre);
    box.halfExtent = half;
    box.name = name;
    return box;
}

struct FramingCase {
    const char* what;
    std::vector<game::FramingOccluder> occluders;
    std::vector<game::PathPointSettings> ride;
    glm::vec3 finalCameraOffset;
    // Part of the problem expected; empty when the shot can be framed.
    std::string problem;
};

TEST(FinalShotFramingTest, TheRideAndTheFinalCameraMustSeeTheBoss) {
    // A shot down +z from the firing position 5 m up to a chest 40 m off.
    const glm::vec3 from(0.0f, 5.0f, 0.0f);
    const glm::vec3 hit(0.0f, 2.5f, 40.0f);
    const glm::vec3 chest(0.0f, 2.3f, 40.0f);
    const std::vector<game::PathPointSettings> behind = {{0.0f, {0.1f, 0.2f, -0.8f}},
                                                         {1.0f, {0.2f, 0.3f, -1.8f}}};
    const glm::vec3 inFront(3.0f, 1.8f, -8.0f);
    const std::vector<FramingCase> cases = {
        {"an open field", {Box("Ground", {0, -0.5f, 20}, {50, 0.5f, 50})}, behind, inFront, ""},
        {"a tree crown just over the line, in the rider's eyes",
         {Box("Crown", {0, 4.2f, 20}, {2, 0.3f, 1})},
         behind,
         inFront,
         "'Crown' hides the boss from the ride's camera"},
        {"a shed the rider starts in",
         {Box("Shed", {0, 5, -1}, {2, 2, 0.5f})},
         behind,
         inFront,
         "the ride's camera is inside 'Shed'"},
        {"a ride far off to the side",
         {},
         {{0.0f, {6, 0.2f, -0.8f}}, {1.0f, {6, 0.3f, -1.8f}}},
         inFront,
         "the bullet leaves the ride's view"},
        {"a ride without points", {}, {}, inFront, "the track has no points"},
        {"a wall where the final camera stands",
         {Box("Wall", {3, 4, 32}, {1, 3, 1})},
         behind,
         inFront,
         "the final camera stands inside 'Wall'"},
        {"a pillar between the final camera and the boss",
         {Box("Pillar", {1.5f, 3, 36}, {0.5f, 4, 0.5f})},
         behind,
         inFront,
         "'Pillar' hides the boss from the final camera"},
        {"the final camera under the ground",
         {Box("Ground", {0, -0.5f, 20}, {50, 0.5f, 50})},
         behind,
         {3, -3, -8},
         "the final camera stands inside 'Ground'"},
    };
    for (const FramingCase& c : cases) {
        SCOPED_TRACE(c.what);
        game::FinalBulletTrackSettings track;
        track.pointsSettings = c.ride;
        track.finalCameraOffset = c.finalCameraOffset;
        const std::string problem = game::FinalShotFramingProblem(from, hit, chest, track, c.occluders);
        if (c.problem.empty()) {
            EXPECT_EQ(problem, "");
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        }
    }
}

TEST(FinalShotFramingTest, BallsAreRoundAndBoxesTurnWithTheirObjects) {
    game::FramingOccluder ball;
    ball.round = true;
    ball.halfExtent = glm::vec3(1.0f);
    ball.name = "Ball";
    // A box turned 45 degrees about y: its corner reaches out to x = 1.41.
    game::FramingOccluder turned = Box("Turned", {0, 0, 0}, {1, 1, 1});
    turned.worldToLocal = glm::rotate(glm::mat4(1.0f), glm::radians(-45.0f), glm::vec3(0, 1, 0));
    const std::vector<game::FramingOccluder> balls = {ball};
    const std::vector<game::FramingOccluder> boxes = {turned};
    // Past the ball's side but through its bounding box's corner.
    EXPECT_EQ(game::FirstOccluderBetween(balls, {0.9f, 0.9f, -5}, {0.9f, 0.9f, 5}), nullptr);
    EXPECT_NE(game::FirstOccluderBetween(balls, {0.5f, 0.5f, -5}, {0.5f, 0.5f, 5}), nullptr);
    EXPECT_NE(game::FirstOccluderBetween(boxes, {1.3f, 0, -5}, {1.3f, 0, 5}), nullptr);
    EXPECT_EQ(game::FirstOccluderBetween(boxes, {1.5f, 0, -5}, {1.5f, 0, 5}), nullptr);
    // A segment that stops short of the shape.
    EXPECT_EQ(game::FirstOccluderBetween(balls, {0, 0, -5}, {0, 0, -1.5f}), nullptr);
}

}  // namespace
