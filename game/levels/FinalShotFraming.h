#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class ContentDatabase;
class SceneObject;
}  // namespace engine

namespace game {

class FinalBulletTrackSettings;

// What can hide the boss from the last shot's cameras: a drawn shape of the level, as a box or a ball in
// its object's space.
struct FramingOccluder {
    glm::mat4 worldToLocal{1.0f};
    glm::vec3 halfExtent{0.5f};
    bool round = false;
    std::string name;
};

// The lens both last-shot cameras share, on the portrait screen.
struct FramingLens {
    float verticalFieldOfView = 42.0f;
    float aspect = 9.0f / 16.0f;
};

// Every drawn shape under `root`, except those under `skipped` (the level's fighters and victims, who
// move or fall before the last shot).
std::vector<FramingOccluder> FramingOccluders(const engine::SceneObject& root,
                                              const std::vector<const engine::SceneObject*>& skipped);

// The first occluder the segment from `a` to `b` passes through, or none.
const FramingOccluder* FirstOccluderBetween(const std::vector<FramingOccluder>& occluders, const glm::vec3& a,
                                            const glm::vec3& b);

// Why the last shot from `from` to the struck bone at `hit` on a boss whose chest is at `chest` cannot be
// framed with `track`, or empty when it can: the ride must keep the bullet in shot and see the bone past
// it from the open, and the final camera must stand in the open and see the bone and the chest.
std::string FinalShotFramingProblem(const glm::vec3& from, const glm::vec3& hit, const glm::vec3& chest,
                                    const FinalBulletTrackSettings& track,
                                    const std::vector<FramingOccluder>& occluders,
                                    const FramingLens& lens = {});

// For every level of the catalogue and each of its bosses: wherever along its paths the boss can take the
// last shot from the firing position (far enough off, in sight), the level's track must frame it. Each
// level that fails is an error naming it, its track and the place.
void CheckFinalShotFraming(engine::ContentDatabase& content);

}  // namespace game
