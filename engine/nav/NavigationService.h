#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavSettings.h"

namespace engine {

class World;
class SceneObject;
class NavMeshAgent;
class NavMeshObstacle;

// The nearest point on the navmesh.
struct NavHit {
    glm::vec3 position{0.0f};
    float distance = 0.0f;
    int area = 0;
};

enum class NavPathStatus { Complete, Partial, Invalid };

// A path as the corners an agent would walk through, the start and end included.
struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<glm::vec3> corners;
};

// A world's navigation: the current level's navmesh, the queries on it and the crowd that moves its
// agents. One level's mesh is current at a time; baked meshes are kept per level key so building the
// same level again only reloads the tile. The crowd steps once per frame after routines.
class NavigationService {
public:
    explicit NavigationService(World& world);
    ~NavigationService();
    NavigationService(const NavigationService&) = delete;
    NavigationService& operator=(const NavigationService&) = delete;

    // The content's "NavSettings" asset, one set here, or the defaults.
    const NavSettings& Settings() const;
    void SetSettings(const NavSettings* settings);
    // The area's index or mask bit; -1 and 0 (with a warning) for a name no area has.
    int AreaIndex(std::string_view name) const;
    int AreaMask(std::string_view name) const;

    // Static geometry beyond nav sources and static colliders (which always join) comes in through a source.
    using GeometrySource = std::function<void(SceneObject& root, NavGeometry& geometry)>;
    void AddGeometrySource(GeometrySource source);

    // Makes the navmesh of the level under `root` current: from the cache when `key` was built before,
    // otherwise baked from the nav sources, area volumes and geometry sources under it, inside the first
    // NavMeshSurface's box (or around all the geometry when there is none). False when nothing could be
    // baked; the level then has no navmesh.
    bool BuildLevel(std::string_view key, SceneObject& root);
    // The same from geometry already collected.
    bool BuildFromGeometry(std::string_view key, const NavGeometry& geometry, const NavBounds& bounds);
    // Starts baking the level under `root` on a worker thread, its geometry taken now; the mesh joins the
    // cache between frames once it is done. A BuildLevel of that key before then waits for this bake (or
    // does it itself if no worker has begun) rather than baking again. False when `key` is empty, already
    // cached or already baking.
    bool BakeInBackground(std::string_view key, SceneObject& root);
    // A bake of `key` is under way off the main thread.
    bool IsBaking(std::string_view key) const;
    int BakesUnderWay() const;
    // Drops the current navmesh; agents wait off the mesh until another is built.
    void Unload();
    bool HasNavMesh() const;
    const std::string& CurrentKey() const;
    // Bakes done so far (cache hits do not count; a bake in the background counts once it has joined).
    int BakeCount() const;
    bool IsCached(std::string_view key) const;
    void ClearCache();

    // The nearest navmesh point within `maxDistance` of `point` on the areas in `areaMask`.
    std::optional<NavHit> SamplePosition(const glm::vec3& point, float maxDistance,
                                         int areaMask = AllNavAreas) const;
    // A path between the navmesh points nearest to `from` and `to`; Partial when `to` cannot be reached
    // and the path ends at the closest reachable point.
    NavPath CalculatePath(const glm::vec3& from, const glm::vec3& to, int areaMask = AllNavAreas) const;
    // The same into `path`, whose corner storage is reused: no allocation once it has grown.
    void CalculatePath(const glm::vec3& from, const glm::vec3& to, int areaMask, NavPath& path) const;
    // The current navmesh as Wavefront OBJ, one group per area; false when there is none.
    bool WriteNavMeshObj(std::ostream& out) const;

    // Moves the crowd by `dt` seconds and writes agents' poses to their transforms. The frame does this.
    void UpdateCrowd(float dt);

    // Agents and obstacles sign themselves on and off when enabled and disabled.
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    void Register(NavMeshObstacle& obstacle);
    void Unregister(NavMeshObstacle& obstacle);
    // Agent requests (NavMeshAgent forwards to these).
    bool SetAgentDestination(NavMeshAgent& agent, const glm::vec3& destination);
    void SetAgentStopped(NavMeshAgent& agent, bool stopped);
    bool WarpAgent(NavMeshAgent& agent, const glm::vec3& position);

private:
    // The bake input of the level under `root`: its geometry and the box to bake in.
    void CollectLevel(SceneObject& root, NavGeometry& outGeometry, NavBounds& outBounds) const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
