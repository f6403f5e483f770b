/*
 * Checks that each level can be played as laid out: throwers within the aiming limits and able to
 * walk to their stopping place, boss paths and victims on the navmesh, and no two levels alike.
 * CheckLevels gathers the levels, starts their navmesh bakes in the background, then takes them
 * one by one, building each mesh before the checks that query it. Faults go through a
 * LevelReporter into the content database's errors, and checking goes on after them. The meshes
 * are unloaded at the end.
 */
#include "app/GameContentCheckLevels.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/ContentDatabase.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationService.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelsSet.h"
#include "game/units/SingleEnemy.h"

namespace app {
namespace {

// How far off the navmesh, along the ground, a point may be and still count as reached: about an agent's
// width, since the mesh keeps that far from walls.
constexpr float ReachSlack = 1.0f;
// Heights sampled around a ground point: a spawn sits on the ground, the mesh a little above or below it.
constexpr float SampleReach = 2.0f;
// The number of steps along a path; both ends are included, so 17 points are tested.
constexpr int PathSamples = 16;
// The victims' box is sampled on a grid this many points a side; at least half must be on the mesh.
constexpr int BoxGrid = 5;
// Where a thrower is aimed at when it carries no centre point: its chest.
constexpr float ChestHeight = 1.2f;

// One level and its place in its set, with index counted from zero. The pointers do not own
// anything, and CheckLevels stores only entries whose level is not null.
struct LevelRef {
    const game::LevelsSet* set = nullptr;
    int index = 0;
    game::LevelInfo* level = nullptr;
};

// Adds faults for one level. It keeps references to the database and the LevelRef, so both must
// outlive it.
class LevelReporter {
public:
    LevelReporter(engine::ContentDatabase& content, const LevelRef& ref) : content_(content), ref_(ref) {}

    void Fault(const std::string& what) const {
        // The pointer counts from zero and the readable text from one: index 2 gives "/levels/2"
        // but is called number 3 of its set.
        content_.AddError(
            engine::ContentError{ref_.set->Id() + ".json", "/levels/" + std::to_string(ref_.index),
                                 fmt::format("level '{}' ({} {}): {}", ref_.level->Object().Name(),
                                             ref_.set->name, ref_.index + 1, what)});
    }

private:
    engine::ContentDatabase& content_;
    const LevelRef& ref_;
};

std::string Where(const glm::vec3& p) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z);
}

// `object`'s path below the level's root, as the level file nests it.
std::string PathInLevel(const engine::SceneObject& object, const engine::SceneObject& root) {
    std::string path = object.Name();
    // Climbs from the object and puts each parent's name in front, stopping before the root: a
    // "Gunner" in "Enemies" under the root gives "Enemies/Gunner".
    for (const engine::Transform* t = object.GetTransform().Parent(); t != nullptr && &t->Object() != &root;
         t = t->Parent()) {
        path = t->Object().Name() + "/" + path;
    }
    return path;
}

// Distance over the ground, with height left out, so a mesh slightly above or below a point does
// not count against it.
float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// The navmesh point under `point`, if the mesh comes within reach of it.
std::optional<engine::NavHit> Reached(const engine::NavigationService& navigation, const glm::vec3& point) {
    std::optional<engine::NavHit> hit = navigation.SamplePosition(point, SampleReach);
    // The sample reaches 2 units, farther than is allowed along the ground: a hit 1.5 units to the
    // side is found but turned down here, while one 1.5 units straight below is accepted.
    if (hit && FlatDistance(hit->position, point) > ReachSlack) {
        return std::nullopt;
    }
    return hit;
}

std::vector<glm::vec3> Along(const game::APath& path) {
    std::vector<glm::vec3> points;
    for (int i = 0; i <= PathSamples; ++i) {
        // The factor keeps the last sample just short of the path's end. On a path 10 long the
        // points lie at 0, about 0.62, and so on up to 9.99.
        points.push_back(
            path.GetPointAtDistance(path.Length() * static_cast<float>(i) / PathSamples * 0.999f));
    }
    return points;
}

// Pan and tilt, in the rig's degrees, that put the crosshair on `target` from `eye`.
glm::vec2 PanTilt(const glm::vec3& eye, const glm::vec3& target) {
    const glm::vec3 d = target - eye;
    const float flat = glm::length(glm::vec2(d.x, d.z));
    // Pan is 0 along +z and grows towards +x. Tilt is positive downwards: a target 1 unit below
    // the eye and 1 unit away over the ground gives 45 degrees.
    return {glm::degrees(std::atan2(d.x, d.z)), glm::degrees(std::atan2(-d.y, flat))};
}

// Tests pan and tilt separately, so a target outside both limits gives two faults.
void CheckAim(const LevelReporter& report, const engine::VirtualCamera& eye, const std::string& who,
              const char* where, const glm::vec3& target) {
    const glm::vec2 angles = PanTilt(eye.GetTransform().Position(), target);
    const engine::AimAxis& pan = eye.pov.horizontal;
    const engine::AimAxis& tilt = eye.pov.vertical;
    // A pan axis that wraps can turn all the way round, so its minimum and maximum are not
    // applied.
    if (!pan.wrap && (angles.x < pan.minValue || angles.x > pan.maxValue)) {
        report.Fault(
            fmt::format("thrower '{}' {} at {} is {:.1f} degrees across, outside the rig's pan "
                        "({:g} to {:g})",
                        who, where, Where(target), angles.x, pan.minValue, pan.maxValue));
    }
    if (angles.y < tilt.minValue || angles.y > tilt.maxValue) {
        report.Fault(
            fmt::format("thrower '{}' {} at {} is {:.1f} degrees down, outside the rig's tilt "
                        "({:g} to {:g})",
                        who, where, Where(target), angles.y, tilt.minValue, tilt.maxValue));
    }
}

void CheckThrowers(const LevelReporter& report, const game::LevelInfo& level,
                   const engine::VirtualCamera& eye, const engine::NavigationService& navigation) {
    const engine::Transform* container = level.EnemiesContainer.Get();
    // A level without an enemies container has no throwers to check, which is not a fault here.
    if (container == nullptr) {
        return;
    }
    std::vector<game::SingleEnemy*> throwers;
    container->Object().GetComponentsInChildren(throwers, true);
    // Throwers walk to the firing position, on the ground, and stop their attack distance short of it.
    glm::vec3 goal = eye.GetTransform().Position();
    goal.y = 0.0f;
    for (const game::SingleEnemy* thrower : throwers) {
        const std::string who = PathInLevel(thrower->Object(), level.Object());
        const glm::vec3 spawn = thrower->GetTransform().Position();
        // Kept as an offset from the spawn, so the same chest height can be added both where the
        // thrower stands and where it stops.
        const glm::vec3 chest = thrower->Center() != nullptr ? thrower->Center()->Position() - spawn
                                                             : glm::vec3(0.0f, ChestHeight, 0.0f);
        const glm::vec3 offset = goal - spawn;
        const float length = glm::length(offset);
        // A thrower already at the goal has no direction; a zero vector avoids dividing by zero
        // and makes its stop the goal itself.
        const glm::vec3 towards = length > 1e-5f ? offset / length : glm::vec3(0.0f);
        // For a spawn at (0, 0, 20), a goal at the origin and an attack distance of 8, the
        // direction is (0, 0, -1) and the stop is (0, 0, 8).
        const glm::vec3 stop = goal - towards * thrower->Tuning().AttackDistance;
        CheckAim(report, eye, who, "where it stands", spawn + chest);
        // The stop is aimed at using the spawn's height, because the line to the goal at height 0
        // slopes when the spawn is not at that height.
        CheckAim(report, eye, who, "where it stops", glm::vec3(stop.x, spawn.y, stop.z) + chest);

        const std::optional<engine::NavHit> start = Reached(navigation, spawn);
        if (!start) {
            report.Fault(fmt::format("thrower '{}' stands at {}, off the navmesh", who, Where(spawn)));
            // Without a starting point on the mesh there is no walk to compute.
            continue;
        }
        const engine::NavPath walk = navigation.CalculatePath(start->position, stop);
        // The corners are tested for emptiness before back() is called. The last corner must also
        // lie near the stop, since a complete path could still end at a mesh point some way from
        // it.
        if (walk.status != engine::NavPathStatus::Complete || walk.corners.empty() ||
            FlatDistance(walk.corners.back(), stop) > ReachSlack) {
            report.Fault(fmt::format("thrower '{}' cannot walk from {} to where it stops, {}", who,
                                     Where(spawn), Where(stop)));
        }
    }
}

void CheckBosses(const LevelReporter& report, const game::LevelInfo& level,
                 const engine::NavigationService& navigation) {
    // A negative index means there is no such area to compare with, and the area test below is
    // then skipped.
    const int bossArea = navigation.Settings().AreaIndex("Boss");
    for (std::size_t b = 0; b < level.bossLevelData.size(); ++b) {
        const game::BossLevelData& data = level.bossLevelData[b];
        const struct {
            const game::APath* path;
            const char* role;
            bool inArea;
        } paths[] = {{data.WanderingPath.Get(), "wandering path", true},
                     {data.PathToPlayer.Get(), "path to the player", false}};
        for (const auto& [path, role, inArea] : paths) {
            if (path == nullptr) {
                continue;
            }
            const std::string who =
                fmt::format("boss {}'s {} '{}'", b + 1, role, PathInLevel(path->Object(), level.Object()));
            for (const glm::vec3& point : Along(*path)) {
                const std::optional<engine::NavHit> hit = Reached(navigation, point);
                if (!hit) {
                    report.Fault(fmt::format("{} runs off the navmesh at {}", who, Where(point)));
                    // The first bad point ends the path's check, so one stray path gives one fault
                    // instead of up to 17.
                    break;
                }
                // The boss paces its path and hunts from it on its own area only.
                if (inArea && bossArea >= 0 && hit->area != bossArea) {
                    report.Fault(fmt::format("{} leaves the bosses' area at {}", who, Where(point)));
                    break;
                }
            }
        }
    }
}

void CheckVictims(const LevelReporter& report, const game::LevelInfo& level,
                  const engine::NavigationService& navigation) {
    const engine::SceneObject* holder = level.victimsHolder.Get();
    if (holder == nullptr) {
        return;
    }
    const auto* box = holder->GetComponent<engine::NavMeshSurface>();
    const std::string who = PathInLevel(*holder, level.Object());
    // The box is optional; the holder's children are checked below with or without it.
    if (box != nullptr) {
        int reached = 0;
        for (int i = 0; i < BoxGrid; ++i) {
            for (int k = 0; k < BoxGrid; ++k) {
                // Samples the centres of the grid's cells, as shares of the box's size from its
                // middle: the five values are -0.4, -0.2, 0, 0.2 and 0.4. The height stays at the
                // box's centre.
                const glm::vec3 share((i + 0.5f) / BoxGrid - 0.5f, 0.0f, (k + 0.5f) / BoxGrid - 0.5f);
                const glm::vec3 point = box->GetTransform().TransformPoint(box->center + share * box->size);
                reached += Reached(navigation, point) ? 1 : 0;
            }
        }
        // Doubling avoids rounding in the half of 25: 12 points give 24 and a fault, 13 give 26
        // and pass.
        if (reached * 2 < BoxGrid * BoxGrid) {
            report.Fault(
                fmt::format("the victims' box '{}' lies mostly off the navmesh ({} of {} points on it)", who,
                            reached, BoxGrid * BoxGrid));
        }
    }
    // Only direct children are tested, each as one victim's spot.
    for (const engine::Transform* child : holder->GetTransform().Children()) {
        const glm::vec3 spot = child->Position();
        if (!Reached(navigation, spot)) {
            report.Fault(fmt::format("victim '{}' stands at {}, off the navmesh",
                                     PathInLevel(child->Object(), level.Object()), Where(spot)));
        }
    }
}

// What a player sees of a level's layout: its drawn shapes and where its throwers stand, in a fixed
// order, rounded to the decimetre.
std::string Layout(const game::LevelInfo& level) {
    std::vector<std::string> parts;
    std::vector<engine::MeshRenderer*> renderers;
    level.Object().GetComponentsInChildren(renderers, true);
    const engine::Transform* enemies = level.EnemiesContainer.Get();
    for (const engine::MeshRenderer* renderer : renderers) {
        // A thrower's body counts once, by where it stands, below.
        bool underEnemies = false;
        // Starts at the renderer's own transform, so one on the container itself is left out too.
        // With no container the comparison never holds and all renderers count.
        for (const engine::Transform* t = &renderer->GetTransform(); t != nullptr; t = t->Parent()) {
            underEnemies = underEnemies || t == enemies;
        }
        if (underEnemies) {
            continue;
        }
        const glm::mat4 m = renderer->GetTransform().LocalToWorld();
        std::string part = fmt::format("{}:", static_cast<int>(renderer->mesh));
        // glm indexes columns first: columns 0 to 2 hold rotation and scale, column 3 the
        // position. The fourth row is left out because it is the same for these transforms.
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 3; ++r) {
                part += fmt::format("{:.1f},", m[c][r]);
            }
        }
        parts.push_back(std::move(part));
    }
    if (enemies != nullptr) {
        std::vector<game::SingleEnemy*> throwers;
        enemies->Object().GetComponentsInChildren(throwers, true);
        for (const game::SingleEnemy* thrower : throwers) {
            const glm::vec3 p = thrower->GetTransform().Position();
            parts.push_back(fmt::format("thrower:{:.1f},{:.1f},{:.1f}", p.x, p.y, p.z));
        }
    }
    // Sorting makes the text independent of the order of objects in the hierarchy, so two levels
    // that differ only in that order still compare equal.
    std::sort(parts.begin(), parts.end());
    std::string layout;
    for (const std::string& part : parts) {
        layout += part + ";";
    }
    return layout;
}

// Returns null when there is no surface or the one found is not built on enable; CheckLevels
// reports both as a missing navmesh.
engine::NavMeshSurface* LevelSurface(const game::LevelInfo& level) {
    auto* surface = level.Object().GetComponentInChildren<engine::NavMeshSurface>(true);
    return surface != nullptr && surface->buildOnEnable ? surface : nullptr;
}

}  // namespace

void CheckLevels(engine::World& world, engine::ContentDatabase& content) {
    std::vector<game::LevelsSet*> sets;
    content.FindAssets(sets);
    std::vector<LevelRef> levels;
    for (const game::LevelsSet* set : sets) {
        for (int index = 0; index < set->Count(); ++index) {
            // Empty entries are skipped without a fault; CheckGameContent is what reports them.
            if (game::LevelInfo* level = set->Level(index)) {
                levels.push_back(LevelRef{set, index, level});
            }
        }
    }
    auto& navigation = world.Get<engine::NavigationService>();
    // Every bake starts at once on the workers; each level then waits for its own.
    for (const LevelRef& ref : levels) {
        // A level without a surface starts no bake and gets its fault in the loop below.
        if (const engine::NavMeshSurface* surface = LevelSurface(*ref.level)) {
            navigation.BakeInBackground(surface->Key(), ref.level->Object());
        }
    }
    // Points into levels, which is complete by now; adding to that vector later would leave these
    // pointers dangling.
    std::map<std::string, const LevelRef*> layouts;
    for (const LevelRef& ref : levels) {
        const LevelReporter report(content, ref);
        const game::LevelInfo& level = *ref.level;
        // emplace keeps the first entry for a layout, so a third identical level is also reported
        // against the first one, not the second.
        const auto [seen, fresh] = layouts.emplace(Layout(level), &ref);
        if (!fresh) {
            report.Fault(fmt::format("laid out exactly as level '{}' ({} {})",
                                     seen->second->level->Object().Name(), seen->second->set->name,
                                     seen->second->index + 1));
        }
        const engine::NavMeshSurface* surface = LevelSurface(level);
        // Uses the same key and object as the background bake, so the two calls refer to the same
        // mesh. If it fails, the remaining checks are skipped, as they all query the navmesh.
        if (surface == nullptr || !navigation.BuildLevel(surface->Key(), ref.level->Object())) {
            report.Fault("it has no navmesh to walk on");
            continue;
        }
        // Aim and walking are both measured from the default camera, so without it the throwers
        // cannot be checked; bosses and victims still are.
        if (const engine::VirtualCamera* eye = level.shootingCameras.defaultCamera.Get()) {
            CheckThrowers(report, level, *eye, navigation);
        }
        CheckBosses(report, level, navigation);
        CheckVictims(report, level, navigation);
    }
    navigation.Meshes().Unload();
}

}  // namespace app
