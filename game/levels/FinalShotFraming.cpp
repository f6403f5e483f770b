/*
 * Tests by geometry whether the cameras of a boss's last shot can see what they must, and files a
 * content error when a track fails. CheckFinalShotFraming turns a level's meshes into occluders,
 * stands each boss at points along its paths, and passes the hit points that qualify for a replay
 * to FinalShotFramingProblem. That function follows the ride first and the final camera second,
 * returning the first problem as text, or an empty string when there is none. Occluders hold a
 * copy of each object's world-to-local matrix, so they have to be gathered again once the level
 * moves.
 */
#include "game/levels/FinalShotFraming.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/ContentDatabase.h"
#include "engine/camera/CameraState.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelsSet.h"
#include "game/shooting/Bone.h"
#include "game/shooting/FinalBulletTrackConfigurator.h"
#include "game/shooting/FinalBulletTrackSettings.h"

namespace game {
namespace {

// Below this the shot is an ordinary kill, with no replay to frame.
constexpr float ReplayDistance = 15.0f;
// Samples along the ride, and along each of the boss's paths.
constexpr int RideSamples = 20;
constexpr int PathSamples = 12;
// The bullet must stay this far inside the edges of the ride's view until this share of the flight.
constexpr float ViewMargin = 0.9f;
constexpr float BulletInViewUntil = 0.9f;
// Sight lines stop short of the bone: it is inside the body, which is not part of the level.
constexpr float SightShortOfBone = 0.3f;

// Half sizes in the mesh's own space; the object's scale comes in later through worldToLocal.
glm::vec3 HalfExtentOf(engine::PrimitiveType mesh) {
    switch (mesh) {
        case engine::PrimitiveType::Capsule:
        case engine::PrimitiveType::Cylinder:
            return {0.5f, 1.0f, 0.5f};
        case engine::PrimitiveType::Cone:
            // Most of a cone is well inside its box: what its middle covers.
            return {0.3f, 0.5f, 0.3f};
        // Thin but not zero, because points are divided by the half extent.
        case engine::PrimitiveType::Plane:
            return {5.0f, 0.01f, 5.0f};
        default:
            return {0.5f, 0.5f, 0.5f};
    }
}

// Climbs from the object itself to the top of the hierarchy, so a root counts as being under
// itself.
bool Under(const engine::SceneObject& object, const std::vector<const engine::SceneObject*>& roots) {
    for (const engine::Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        if (std::find(roots.begin(), roots.end(), &t->Object()) != roots.end()) {
            return true;
        }
    }
    return false;
}

void Collect(const engine::SceneObject& object, const std::vector<const engine::SceneObject*>& skipped,
             std::vector<FramingOccluder>& out) {
    // Returning here drops the whole subtree, not just this object.
    if (Under(object, skipped)) {
        return;
    }
    if (const auto* renderer = object.GetComponent<engine::MeshRenderer>()) {
        FramingOccluder occluder;
        occluder.worldToLocal = object.GetTransform().WorldToLocal();
        occluder.halfExtent = HalfExtentOf(renderer->mesh);
        occluder.round = renderer->mesh == engine::PrimitiveType::Sphere;
        const engine::Transform* parent = object.GetTransform().Parent();
        // The parent's name is added only when that parent has a parent too: a Wall in House in
        // Level reads "House/Wall", while House itself stays "House".
        occluder.name = parent != nullptr && parent->Parent() != nullptr
                            ? parent->Object().Name() + "/" + object.Name()
                            : object.Name();
        out.push_back(std::move(occluder));
    }
    for (const engine::Transform* child : object.GetTransform().Children()) {
        Collect(child->Object(), skipped, out);
    }
}

glm::vec3 ToLocal(const FramingOccluder& o, const glm::vec3& p) {
    return glm::vec3(o.worldToLocal * glm::vec4(p, 1.0f));
}

bool Inside(const FramingOccluder& o, const glm::vec3& world) {
    // Dividing by the half extent makes the shape a unit ball or a box from -1 to 1, so one
    // comparison with 1 decides; the surface counts as inside.
    const glm::vec3 p = ToLocal(o, world) / o.halfExtent;
    return o.round ? glm::dot(p, p) <= 1.0f : std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)}) <= 1.0f;
}

bool Crosses(const FramingOccluder& o, const glm::vec3& a, const glm::vec3& b) {
    // In the shape's space scaled to a unit box or ball.
    const glm::vec3 p = ToLocal(o, a) / o.halfExtent;
    // The mapping is affine, so a fraction t along the scaled segment is the same fraction along
    // the world one.
    const glm::vec3 d = ToLocal(o, b) / o.halfExtent - p;
    if (o.round) {
        const float qa = glm::dot(d, d);
        const float qb = 2.0f * glm::dot(p, d);
        const float qc = glm::dot(p, p) - 1.0f;
        // A start inside the ball counts as crossing, and past this point the start is known to be
        // outside.
        if (qc <= 0.0f) {
            return true;
        }
        // Solves |p + d * t| = 1. With p = (-3, 0, 0) and d = (4, 0, 0), qa = 16, qb = -24 and qc
        // = 8, so disc is 64 and t is (24 - 8) / 32 = 0.5.
        const float disc = qb * qb - 4.0f * qa * qc;
        // A segment of no length has qa = 0 and must leave before the division below.
        if (qa <= 0.0f || disc < 0.0f) {
            return false;
        }
        // The nearer root is enough: from a start outside the ball both roots have the same sign,
        // so if this one is negative or beyond 1, the farther one is no crossing either.
        const float t = (-qb - std::sqrt(disc)) / (2.0f * qa);
        return t >= 0.0f && t <= 1.0f;
    }
    // Narrows the part of the segment that lies between the box's faces, one axis at a time. For p
    // = (-3, 0, 0) and d = (4, 0, 0), the x axis gives 0.5 to 1 and the other axes leave that
    // alone, so it crosses.
    float enter = 0.0f;
    float leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // Almost parallel to this pair of faces: dividing would blow up, so the axis only rules
        // the segment out if it runs outside them.
        if (std::abs(d[axis]) < 1e-9f) {
            if (std::abs(p[axis]) > 1.0f) {
                return false;
            }
            continue;
        }
        float t0 = (-1.0f - p[axis]) / d[axis];
        float t1 = (1.0f - p[axis]) / d[axis];
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        // The intervals of the axes no longer overlap, so the segment is never within all three at
        // once.
        if (enter > leave) {
            return false;
        }
    }
    return true;
}

const FramingOccluder* InsideAny(const std::vector<FramingOccluder>& occluders, const glm::vec3& point) {
    for (const FramingOccluder& o : occluders) {
        if (Inside(o, point)) {
            return &o;
        }
    }
    return nullptr;
}

// The point at `share` of the polyline's length.
glm::vec3 AlongPolyline(const std::vector<glm::vec3>& points, float share) {
    // The list must not be empty, since the last line reads its final point; the caller checks
    // this.
    if (points.size() == 1) {
        return points[0];
    }
    float total = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        total += glm::distance(points[i - 1], points[i]);
    }
    float left = std::clamp(share, 0.0f, 1.0f) * total;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float segment = glm::distance(points[i - 1], points[i]);
        // Zero-length segments are passed over to avoid dividing by zero. With points at 0, 3 and
        // 4 on a line and share 0.875, 3.5 is to be covered: the first segment uses up 3, and the
        // second is blended at 0.5, giving 3.5.
        if (left <= segment && segment > 0.0f) {
            return glm::mix(points[i - 1], points[i], left / segment);
        }
        left -= segment;
    }
    // Reached when rounding leaves a remainder past the last segment, or when all points coincide.
    return points.back();
}

std::string Where(const glm::vec3& p) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z);
}

glm::vec3 ShortOf(const glm::vec3& from, const glm::vec3& to, float by) {
    const glm::vec3 line = to - from;
    const float length = glm::length(line);
    // A line no longer than `by` shrinks to its start, which also avoids normalising a zero
    // vector.
    return length > by ? to - line / length * by : from;
}

}  // namespace

std::vector<FramingOccluder> FramingOccluders(const engine::SceneObject& root,
                                              const std::vector<const engine::SceneObject*>& skipped) {
    std::vector<FramingOccluder> out;
    Collect(root, skipped, out);
    return out;
}

// Returns the first match in list order, not the one nearest to `a`; the pointer is into
// `occluders` and lives only as long as that list is unchanged.
const FramingOccluder* FirstOccluderBetween(const std::vector<FramingOccluder>& occluders, const glm::vec3& a,
                                            const glm::vec3& b) {
    for (const FramingOccluder& o : occluders) {
        if (Crosses(o, a, b)) {
            return &o;
        }
    }
    return nullptr;
}

std::string FinalShotFramingProblem(const glm::vec3& from, const glm::vec3& hit, const glm::vec3& chest,
                                    const FinalBulletTrackSettings& track,
                                    const std::vector<FramingOccluder>& occluders, const FramingLens& lens) {
    const std::vector<glm::vec3> waypoints = FinalBulletWaypoints(from, hit, &track);
    if (waypoints.empty()) {
        return "the track has no points";
    }
    // The margin scales the tangent, not the angle: a 60 degree field gives 0.577 * 0.9 = 0.52, so
    // ten units ahead the bullet may be 5.2 units above or below the centre.
    const float tanUp = std::tan(glm::radians(lens.verticalFieldOfView) * 0.5f) * ViewMargin;
    const float tanSide = tanUp * lens.aspect;
    // Both ends are included, which makes 21 samples, 0.05 of the flight apart.
    for (int i = 0; i <= RideSamples; ++i) {
        const float share = static_cast<float>(i) / RideSamples;
        const glm::vec3 camera = AlongPolyline(waypoints, share);
        if (const FramingOccluder* o = InsideAny(occluders, camera)) {
            return fmt::format("the ride's camera is inside '{}' at {}", o->name, Where(camera));
        }
        if (const FramingOccluder* o =
                FirstOccluderBetween(occluders, camera, ShortOf(camera, hit, SightShortOfBone))) {
            return fmt::format("'{}' hides the boss from the ride's camera at {}", o->name, Where(camera));
        }
        // Sample 18 (share 0.9) is still tested and 19 and 20 are not. Only the bullet test is
        // skipped, so a check meant for the whole ride belongs above this line.
        if (share > BulletInViewUntil) {
            continue;
        }
        // The ride looks at the bone; the bullet must be on the screen too.
        const glm::vec3 bullet = from + (hit - from) * share;
        // The inverse rotation brings the offset into the camera's axes, with z pointing at the
        // bone.
        const glm::vec3 seen = glm::inverse(engine::LookRotation(hit - camera)) * (bullet - camera);
        // Behind the camera is ruled out first; comparing with z times the tangent then tests the
        // angle without a division.
        if (seen.z <= 0.0f || std::abs(seen.x) > seen.z * tanSide || std::abs(seen.y) > seen.z * tanUp) {
            return fmt::format("the bullet leaves the ride's view at {} of its flight", share);
        }
    }
    const glm::vec3 direction = hit - from;
    // The offset is in the shot's own frame, with z along the bullet's flight: (0, 0, -4) puts the
    // camera 4 units from the chest, back towards the shooter.
    const glm::vec3 finalCamera = chest + engine::LookRotation(direction) * track.finalCameraOffset;
    if (const FramingOccluder* o = InsideAny(occluders, finalCamera)) {
        return fmt::format("the final camera stands inside '{}' at {}", o->name, Where(finalCamera));
    }
    // Both the struck bone and the chest must be in clear sight from the final camera.
    for (const glm::vec3& point : {hit, chest}) {
        if (const FramingOccluder* o =
                FirstOccluderBetween(occluders, finalCamera, ShortOf(finalCamera, point, SightShortOfBone))) {
            return fmt::format("'{}' hides the boss from the final camera at {}", o->name,
                               Where(finalCamera));
        }
    }
    return {};
}

void CheckFinalShotFraming(engine::ContentDatabase& content) {
    std::vector<LevelsSet*> sets;
    content.FindAssets(sets);
    for (const LevelsSet* set : sets) {
        for (int index = 0; index < set->Count(); ++index) {
            const LevelInfo* level = set->Level(index);
            const engine::VirtualCamera* eye =
                level != nullptr ? level->shootingCameras.defaultCamera.Get() : nullptr;
            // Also covers a null level, so `level` can be used freely below.
            if (eye == nullptr) {
                continue;
            }
            // Enemies and victims are not part of the fixed scenery, so their meshes must not
            // count as blocking the view.
            std::vector<const engine::SceneObject*> skipped;
            if (const engine::Transform* enemies = level->EnemiesContainer.Get()) {
                skipped.push_back(&enemies->Object());
            }
            if (const engine::SceneObject* victims = level->victimsHolder.Get()) {
                skipped.push_back(victims);
            }
            const std::vector<FramingOccluder> occluders = FramingOccluders(level->Object(), skipped);
            const glm::vec3 from = eye->GetTransform().Position();
            for (std::size_t b = 0; b < level->bossLevelData.size(); ++b) {
                const BossLevelData& data = level->bossLevelData[b];
                const engine::SceneObject* boss = data.bossTemplate.Get();
                if (data.trackSettings == nullptr || boss == nullptr) {
                    continue;
                }
                // The bones' hit points as the boss stands at the origin facing +z, and its chest.
                std::vector<Bone*> bones;
                boss->GetComponentsInChildren(bones, true);
                std::vector<glm::vec3> hits;
                glm::vec3 chest(0.0f);
                for (const Bone* bone : bones) {
                    // Relative to the boss's root, so the point can be turned and moved to each
                    // place below.
                    hits.push_back(bone->TargetHitPoint().Position() - boss->GetTransform().Position());
                    chest += hits.back();
                }
                if (hits.empty()) {
                    continue;
                }
                // The chest is simply the average of the hit points; the empty case has left
                // above, so there is no division by zero.
                chest /= static_cast<float>(hits.size());
                std::vector<glm::vec3> places;
                for (const APath* path : {data.WanderingPath.Get(), data.PathToPlayer.Get()}) {
                    for (int i = 0; path != nullptr && i <= PathSamples; ++i) {
                        // The factor keeps the last sample just short of the path's end: on a path
                        // of length 24, sample 6 is at 11.988 and sample 12 at 23.976. A null path
                        // adds no places.
                        places.push_back(path->GetPointAtDistance(path->Length() * static_cast<float>(i) /
                                                                  static_cast<float>(PathSamples) * 0.999f));
                    }
                }
                std::string problem;
                for (const glm::vec3& place : places) {
                    glm::vec3 facing = from - place;
                    // Flattened so that the boss turns towards the player but stays upright;
                    // straight below or above the eye no direction is left, and +z is used
                    // instead.
                    facing.y = 0.0f;
                    const glm::quat turn =
                        engine::LookRotation(glm::length(facing) > 1e-3f ? facing : glm::vec3(0, 0, 1));
                    for (const glm::vec3& local : hits) {
                        const glm::vec3 hit = place + turn * local;
                        // Too close for the replay, or out of the player's sight: no last shot to frame.
                        if (glm::distance(from, hit) <= ReplayDistance ||
                            FirstOccluderBetween(occluders, from, ShortOf(from, hit, SightShortOfBone)) !=
                                nullptr) {
                            continue;
                        }
                        problem = FinalShotFramingProblem(from, hit, place + turn * chest,
                                                          *data.trackSettings, occluders);
                        if (!problem.empty()) {
                            problem += fmt::format(" (the boss at {})", Where(place));
                            // One problem per boss is enough: this leaves the bones, and the check
                            // after the loop leaves the places.
                            break;
                        }
                    }
                    if (!problem.empty()) {
                        break;
                    }
                }
                if (!problem.empty()) {
                    // Filed against the track's asset; boss and level numbers count from 1 in the
                    // message, from 0 in the loops.
                    content.AddError(engine::ContentError{
                        data.trackSettings->Id() + ".json", "",
                        fmt::format("the track cannot frame boss {} of level '{}' ({} {}): {}", b + 1,
                                    level->Object().Name(), set->name, index + 1, problem)});
                }
            }
        }
    }
}

}  // namespace game
