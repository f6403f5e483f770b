#pragma once

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

class dtCrowd;
class dtNavMesh;

namespace engine {

class Log;
class NavMeshAgent;
class NavMeshObstacle;
class NavMeshCache;
class NavSettings;

// The Detour crowd that walks a world's agents over the cache's current navmesh, with its obstacles as
// still members the agents steer around. Agents and obstacles wait off the crowd while there is no
// navmesh or none under them, and join it once there is.
class NavCrowd {
public:
    // Detour's query filter count (DT_CROWD_MAX_QUERY_FILTER_TYPE): agents share a filter per area mask.
    static constexpr int FilterSlots = 16;

    NavCrowd(Log& log, const NavMeshCache& meshes);
    // Agents and obstacles still signed on are left off the crowd.
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // Makes the crowd on the mesh, once it exists, sized by `settings`; false when it cannot.
    bool SetUp(dtNavMesh& mesh, const NavSettings& settings);
    // Around a change of tile: everyone leaves the crowd before the old tile goes, and joins again on
    // the new one (with another warning if they are off it).
    void TakeEveryoneOff();
    void PlaceEveryone();

    // Moves the crowd by `dt` seconds and writes agents' poses to their transforms. The frame does this.
    void Update(float dt);

    // Agents and obstacles sign themselves on and off when enabled and disabled.
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    void Register(NavMeshObstacle& obstacle);
    void Unregister(NavMeshObstacle& obstacle);
    // Agent requests (NavMeshAgent forwards to these).
    bool SetDestination(NavMeshAgent& agent, const glm::vec3& destination);
    void SetStopped(NavMeshAgent& agent, bool stopped);
    bool Warp(NavMeshAgent& agent, const glm::vec3& position);

    // The Detour crowd underneath (null before there is a navmesh): benchmarks time the same work on it.
    const dtCrowd* Detour() const { return crowd_.get(); }

private:
    int FilterSlot(int areaMask);
    bool TryPlace(NavMeshAgent& agent);
    bool TryPlace(NavMeshObstacle& obstacle);
    void RemoveFromCrowd(NavMeshAgent& agent);
    // Puts a still member back where its obstacle is (others' pushes moved it, or the obstacle moved).
    void Pin(NavMeshObstacle& obstacle);
    void RequestMove(NavMeshAgent& agent);
    void StopHere(NavMeshAgent& agent);
    void ReadBack(NavMeshAgent& agent, float dt);

    struct CrowdFree {
        void operator()(dtCrowd* crowd) const;
    };

    Log& log_;
    const NavMeshCache& meshes_;
    std::unique_ptr<dtCrowd, CrowdFree> crowd_;
    // Crowd query filters by area mask; slot 0 is every area.
    std::array<int, FilterSlots> filterMasks_{};
    int filterSlotsUsed_ = 1;
    bool warnedFilters_ = false;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
};

}  // namespace engine
