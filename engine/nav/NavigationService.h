#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavQuery.h"
#include "engine/nav/NavSettings.h"

namespace engine {

class World;
class SceneObject;

// A world's navigation (world.Get<NavigationService>()): its settings and the three parts that do the
// work, the navmesh cache with the current level's mesh, the queries on that mesh and the crowd that
// walks its agents. The crowd steps once per frame after routines, once finished background bakes have
// joined the cache.
class NavigationService final : private NavMeshCache::Owner {
public:
    explicit NavigationService(World& world);
    ~NavigationService();
    NavigationService(const NavigationService&) = delete;
    NavigationService& operator=(const NavigationService&) = delete;

    // The content's "NavSettings" asset, one set here, or the defaults.
    const NavSettings& Settings() const override;
    void SetSettings(const NavSettings* settings);
    // The area's index or mask bit; -1 and 0 (with a warning) for a name no area has.
    int AreaIndex(std::string_view name) const override;
    int AreaMask(std::string_view name) const;

    NavMeshCache& Meshes() { return meshes_; }
    const NavMeshCache& Meshes() const { return meshes_; }
    const NavQuery& Query() const { return query_; }
    NavCrowd& Crowd() { return crowd_; }

    // What most callers ask for, forwarded to the parts.
    bool BuildLevel(std::string_view key, SceneObject& root) { return meshes_.BuildLevel(key, root); }
    bool BakeInBackground(std::string_view key, SceneObject& root) {
        return meshes_.BakeInBackground(key, root);
    }
    bool IsBaking(std::string_view key) const { return meshes_.IsBaking(key); }
    bool IsCached(std::string_view key) const { return meshes_.IsCached(key); }
    int BakeCount() const { return meshes_.BakeCount(); }
    bool HasNavMesh() const { return meshes_.HasNavMesh(); }
    const std::string& CurrentKey() const { return meshes_.CurrentKey(); }
    std::optional<NavHit> SamplePosition(const glm::vec3& point, float maxDistance,
                                         int areaMask = AllNavAreas) const {
        return query_.SamplePosition(point, maxDistance, areaMask);
    }
    NavPath CalculatePath(const glm::vec3& from, const glm::vec3& to, int areaMask = AllNavAreas) const {
        return query_.CalculatePath(from, to, areaMask);
    }
    void CalculatePath(const glm::vec3& from, const glm::vec3& to, int areaMask, NavPath& path) const {
        query_.CalculatePath(from, to, areaMask, path);
    }

private:
    // The query and the crowd run on the cache's mesh; the crowd leaves a tile before it goes.
    bool MeshMade(dtNavMesh& mesh) override;
    void TileLeaving() override;
    void TileArrived() override;

    World& world_;
    const NavSettings* settings_ = nullptr;
    NavSettings defaults_;
    // The cache first: the query and the crowd point into its mesh.
    NavMeshCache meshes_;
    NavQuery query_;
    NavCrowd crowd_;
    ScopedConnection frame_;
};

}  // namespace engine
