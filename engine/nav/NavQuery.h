#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/nav/NavSettings.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

class Log;
class NavMeshCache;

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

// Questions asked of the cache's current navmesh; with no navmesh they find nothing. Area masks have bit
// `index` set per nav area a query may use.
class NavQuery {
public:
    NavQuery(Log& log, const NavMeshCache& meshes);
    ~NavQuery();
    NavQuery(const NavQuery&) = delete;
    NavQuery& operator=(const NavQuery&) = delete;

    // Makes the Detour query on the mesh, once it exists; false when it cannot.
    bool SetUp(const dtNavMesh& mesh);

    // The nearest navmesh point within `maxDistance` of `point` on the areas in `areaMask`.
    std::optional<NavHit> SamplePosition(const glm::vec3& point, float maxDistance,
                                         int areaMask = AllNavAreas) const;
    // A path between the navmesh points nearest to `from` and `to`; Partial when `to` cannot be reached
    // and the path ends at the closest reachable point.
    NavPath CalculatePath(const glm::vec3& from, const glm::vec3& to, int areaMask = AllNavAreas) const;
    // The same into `path`, whose corner storage is reused: no allocation once it has grown.
    void CalculatePath(const glm::vec3& from, const glm::vec3& to, int areaMask, NavPath& path) const;

private:
    struct QueryFree {
        void operator()(dtNavMeshQuery* query) const;
    };

    Log& log_;
    const NavMeshCache& meshes_;
    std::unique_ptr<dtNavMeshQuery, QueryFree> query_;
};

}  // namespace engine
