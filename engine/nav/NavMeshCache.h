#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nav/NavBaker.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavSettings.h"

class dtNavMesh;
struct dtMeshTile;

namespace engine {

class Log;
class SceneObject;
struct NavBakeJob;
class NavBakeQueue;

// The baked navmeshes of a world's levels, kept per level key, and the one that is current: its tile is
// the only tile of a mesh spanning the whole world, so building the same level again only reloads the
// tile. Bakes run on the spot or ahead of need on worker threads.
class NavMeshCache {
public:
    // What the cache asks of the navigation it serves: the settings to bake with, and word of the mesh
    // and of each change of tile, since whatever stands on a tile has to leave it before it goes.
    class Owner {
    public:
        virtual const NavSettings& Settings() const = 0;
        virtual int AreaIndex(std::string_view name) const = 0;
        // The mesh was just made; false when what runs on it could not be set up.
        virtual bool MeshMade(dtNavMesh& mesh) = 0;
        virtual void TileLeaving() = 0;
        virtual void TileArrived() = 0;

    protected:
        ~Owner() = default;
    };

    NavMeshCache(Log& log, Owner& owner);
    ~NavMeshCache();
    NavMeshCache(const NavMeshCache&) = delete;
    NavMeshCache& operator=(const NavMeshCache&) = delete;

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
    // Takes the background bakes that are done into the cache. The frame does this.
    void CollectFinished() const;

    // Drops the current navmesh; agents wait off the mesh until another is built.
    void Unload();
    bool HasNavMesh() const { return tile_ != nullptr; }
    const std::string& CurrentKey() const { return currentKey_; }
    // The current navmesh's tile (for drawing and dumping it), null when there is none.
    const dtMeshTile* CurrentTile() const { return tile_; }

    // Bakes done so far (cache hits do not count; a bake in the background counts once it has joined).
    int BakeCount() const;
    bool IsCached(std::string_view key) const;
    // The baked mesh of `key`, null when it is not cached.
    const NavMeshData* Find(std::string_view key) const;
    void ClearCache();

    // Content may have changed under the cached levels (a file reloaded while the game runs): each cached
    // mesh is checked against its level's bake input when next asked for, and baked again only if that
    // input differs. Until this is called a cached mesh is taken on its key alone, as a rebuild must be
    // cheap.
    void ContentChanged() { ++contentGeneration_; }

private:
    // What a bake read: every coordinate (vertices, area volumes, the box) and a hash of the rest (the
    // triangles, area indices and bake settings). Coordinates are compared within a tolerance far below a
    // voxel, since the same level copied elsewhere in the world's tree comes out a float step apart.
    struct BakeInput {
        std::vector<float> coordinates;
        std::uint64_t exact = 0;
        bool Matches(const BakeInput& other) const;
    };
    // A baked mesh, its input, and the content generation at which that input was last seen to be the
    // level's.
    struct CachedMesh {
        NavMeshData data;
        BakeInput input;
        std::uint64_t checkedAt = 0;
    };
    struct Baking {
        std::shared_ptr<NavBakeJob> job;
        BakeInput input;
        std::uint64_t collectedAt = 0;
    };

    // The bake input of the level under `root`: its geometry and the box to bake in.
    void CollectLevel(SceneObject& root, NavGeometry& outGeometry, NavBounds& outBounds) const;
    // Everything a bake reads: the geometry, the box and the bake settings.
    BakeInput InputOf(const NavGeometry& geometry, const NavBounds& bounds) const;
    // The cached mesh of `key` when it is still what the level under `root` would bake; a stale one is
    // dropped. Collects the level's input into `outGeometry`/`outBounds` only when it had to look.
    CachedMesh* Verified(std::string_view key, SceneObject& root, NavGeometry& outGeometry,
                         NavBounds& outBounds, bool& outCollected);
    bool Bake(std::string_view key, const NavGeometry& geometry, const NavBounds& bounds);
    void Submit(std::string_view key, NavGeometry geometry, const NavBounds& bounds);
    void Store(Baking& baking) const;
    // Waits for the background bake of `key`, if there is one, and stores it; false when there is none.
    bool FinishBaking(std::string_view key);
    bool EnsureMesh();
    bool LoadTile(std::string_view key, const NavMeshData& data);
    void UnloadTile();

    struct MeshFree {
        void operator()(dtNavMesh* mesh) const;
    };

    Log& log_;
    Owner& owner_;
    std::vector<GeometrySource> sources_;
    std::unique_ptr<dtNavMesh, MeshFree> mesh_;
    const dtMeshTile* tile_ = nullptr;
    std::string currentKey_;
    // Mutable because asking about bakes first takes in the finished ones, so the answer is current.
    mutable std::map<std::string, CachedMesh, std::less<>> cache_;
    mutable std::map<std::string, Baking, std::less<>> baking_;
    mutable int bakeCount_ = 0;
    std::uint64_t contentGeneration_ = 0;
    // Last, so its workers are done before anything else goes.
    std::unique_ptr<NavBakeQueue> bakeQueue_;
};

}  // namespace engine
