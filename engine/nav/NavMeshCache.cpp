/*
 * Turns a level's geometry into a navmesh tile and keeps the result by key, so a level built
 * before is loaded instead of baked. A build first finishes a background bake of its key, then
 * tries the cache, and bakes on the calling thread only when neither serves. Either way LoadTile
 * copies the data into the one tile slot of a long-lived mesh, and the owner hears before the old
 * tile goes and after the new one is in. Background results enter the cache through Store, on the
 * thread that asks for them.
 */
#include "engine/nav/NavMeshCache.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavBakeQueue.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavSource.h"
#include "engine/nav/StaticColliderGeometry.h"

namespace engine {

namespace {

// The mesh always has one tile spanning all of this square around the origin, so a level's tile can be
// swapped in and out without rebuilding the mesh, the query or the crowd that point at it.
constexpr float WorldHalfSize = 50000.0f;
// With a single tile, Detour needs no tile bits and 16 polygon bits, which leaves 16 of a default
// 32-bit reference for the salt; init refuses fewer than 10.
constexpr int MaxPolysPerTile = 1 << 16;

// Bakes ahead of need run on up to this many workers, leaving the main thread its core.
int BakeWorkers() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0, which gives -1 here and is raised to one worker. 2 cores
    // also give one, 4 or more give three.
    return std::clamp(cores - 1, 1, 3);
}

}  // namespace

void NavMeshCache::MeshFree::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

NavMeshCache::NavMeshCache(Log& log, Owner& owner) : log_(log), owner_(owner) {
    // A level's static colliders are walkable ground and walls unless a bake is told otherwise.
    sources_.push_back(AddStaticColliders);
}

// Defined here because deleting the queue needs its full type, which the header only forward
// declares.
NavMeshCache::~NavMeshCache() = default;

void NavMeshCache::AddGeometrySource(GeometrySource source) {
    sources_.push_back(std::move(source));
}

bool NavMeshCache::BuildLevel(std::string_view key, SceneObject& root) {
    // A keyed level that is already loaded costs nothing, unless its cache entry was last checked
    // before the latest ContentChanged.
    if (!key.empty() && key == currentKey_ && tile_ != nullptr) {
        const auto it = cache_.find(key);
        if (it == cache_.end() || it->second.checkedAt == contentGeneration_) {
            return true;
        }
    }
    if (FinishBaking(key) && !cache_.contains(key)) {
        UnloadTile();  // the bake ahead failed and said why; another would fail the same way
        return false;
    }
    NavGeometry geometry;
    NavBounds bounds;
    bool collected = false;
    // A background bake stored just above still passes this check, since content may have changed
    // after its geometry was taken.
    if (const CachedMesh* cached = Verified(key, root, geometry, bounds, collected)) {
        // When the check finds the loaded level unchanged its tile stays, so nobody has to leave
        // the crowd and join again.
        return key == currentKey_ && tile_ != nullptr ? true : LoadTile(key, cached->data);
    }
    // Verified may have collected the level already. CollectLevel does not clear the geometry it
    // is given, so it must not run on it twice.
    if (!collected) {
        CollectLevel(root, geometry, bounds);
    }
    return Bake(key, geometry, bounds);
}

bool NavMeshCache::BuildFromGeometry(std::string_view key, const NavGeometry& geometry,
                                     const NavBounds& bounds) {
    if (!key.empty() && FinishBaking(key) && !cache_.contains(key)) {
        UnloadTile();
        return false;
    }
    if (auto it = cache_.find(key); !key.empty() && it != cache_.end()) {
        // The input is at hand, so it is always compared: a key never brings back a mesh of other geometry.
        if (it->second.input.Matches(InputOf(geometry, bounds))) {
            it->second.checkedAt = contentGeneration_;
            return key == currentKey_ && tile_ != nullptr ? true : LoadTile(key, it->second.data);
        }
        cache_.erase(it);
    }
    return Bake(key, geometry, bounds);
}

bool NavMeshCache::BakeInBackground(std::string_view key, SceneObject& root) {
    // Done first so that a key whose bake has just ended is looked up in the cache, not refused as
    // still baking.
    CollectFinished();
    if (key.empty() || baking_.contains(key)) {
        return false;
    }
    NavGeometry geometry;
    NavBounds bounds;
    bool collected = false;
    // A stale entry is dropped here, and the geometry gathered for the comparison goes on to the
    // new bake.
    if (Verified(key, root, geometry, bounds, collected) != nullptr) {
        return false;
    }
    if (!collected) {
        CollectLevel(root, geometry, bounds);
    }
    if (geometry.SkippedTriangles() > 0) {
        log_.Warning("Level '{}': {} degenerate triangles were left out of the navmesh", key,
                     geometry.SkippedTriangles());
    }
    Submit(key, std::move(geometry), bounds);
    return true;
}

bool NavMeshCache::IsBaking(std::string_view key) const {
    CollectFinished();
    return baking_.contains(key);
}

int NavMeshCache::BakesUnderWay() const {
    CollectFinished();
    return static_cast<int>(baking_.size());
}

void NavMeshCache::CollectFinished() const {
    for (auto it = baking_.begin(); it != baking_.end();) {
        // Never waits: unfinished jobs stay for a later call. Store empties the finished one, so
        // it is erased at once.
        if (it->second.job->state == NavBakeJob::State::Done) {
            Store(it->second);
            it = baking_.erase(it);
        } else {
            ++it;
        }
    }
}

void NavMeshCache::Unload() {
    // The mesh itself outlives the tile, so the next level reuses it and what the owner set up on
    // it.
    if (mesh_) {
        UnloadTile();
    }
}

int NavMeshCache::BakeCount() const {
    CollectFinished();
    return bakeCount_;
}

bool NavMeshCache::IsCached(std::string_view key) const {
    CollectFinished();
    return cache_.contains(key);
}

const NavMeshData* NavMeshCache::Find(std::string_view key) const {
    CollectFinished();
    const auto it = cache_.find(key);
    // Map nodes do not move, so the pointer survives other keys being added, but not the removal
    // of this key's entry by ClearCache or a failed comparison.
    return it != cache_.end() ? &it->second.data : nullptr;
}

void NavMeshCache::ClearCache() {
    // A bake under way would refill the cache with a mesh from before the clear.
    for (auto& [key, baking] : baking_) {
        bakeQueue_->Cancel(baking.job);
    }
    baking_.clear();
    // The current tile is unaffected, as the mesh holds its own copy of the data.
    cache_.clear();
}

void NavMeshCache::CollectLevel(SceneObject& root, NavGeometry& geometry, NavBounds& bounds) const {
    std::vector<NavSource*> solids;
    root.GetComponentsInChildren(solids);
    for (NavSource* solid : solids) {
        if (!solid->AddTo(geometry)) {
            log_.Warning("NavSource on '{}' has a size that is not positive; it is left out",
                         solid->Object().Name());
        }
    }
    std::vector<NavAreaVolume*> volumes;
    root.GetComponentsInChildren(volumes);
    for (NavAreaVolume* volume : volumes) {
        const int area = owner_.AreaIndex(volume->area);
        if (area >= 0 && !volume->AddTo(geometry, area)) {
            log_.Warning("NavAreaVolume on '{}' has a size that is not positive; it is left out",
                         volume->Object().Name());
        }
    }
    // The sources run before the bounds are worked out, because the fallback box is measured from
    // all the triangles gathered.
    for (const auto& source : sources_) {
        source(root, geometry);
    }
    bounds = NavBounds{};
    if (auto* surface = root.GetComponentInChildren<NavMeshSurface>()) {
        bounds = surface->WorldBounds();
        if (bounds.IsEmpty()) {
            log_.Warning("NavMeshSurface on '{}' has an empty box; baking around all the geometry",
                         surface->Object().Name());
        }
    }
    // Covers both a level without a surface and one whose surface box is empty.
    if (bounds.IsEmpty()) {
        bounds = geometry.Bounds();
        // Leaves headroom over the highest ground: a flat floor at y = 0 with agents 2 high gets a
        // box from 0 to 2.
        bounds.max.y += owner_.Settings().bake.agentHeight;
    }
}

namespace {

// FNV-1a over the exact part of a bake's input.
class ExactHash {
public:
    // Hashes the bytes of the value, so pass plain numbers only: padding in a struct could make
    // equal values hash differently.
    template <class T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* at = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            hash_ = (hash_ ^ at[i]) * 1099511628211ull;
        }
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

// A tenth of a millimetre: far below any cell a bake would use.
constexpr float CoordinateTolerance = 1e-4f;

void AddPoint(std::vector<float>& out, const glm::vec3& point) {
    out.insert(out.end(), {point.x, point.y, point.z});
}

}  // namespace

bool NavMeshCache::BakeInput::Matches(const BakeInput& other) const {
    if (exact != other.exact || coordinates.size() != other.coordinates.size()) {
        return false;
    }
    for (std::size_t i = 0; i < coordinates.size(); ++i) {
        // Written as a negated <= so that a NaN counts as a difference. 2.00005 matches 2.0, 2.001
        // does not.
        if (!(std::abs(coordinates[i] - other.coordinates[i]) <= CoordinateTolerance)) {
            return false;
        }
    }
    return true;
}

NavMeshCache::BakeInput NavMeshCache::InputOf(const NavGeometry& geometry, const NavBounds& bounds) const {
    BakeInput input;
    ExactHash exact;
    input.coordinates = geometry.Vertices();
    exact.Add(geometry.Vertices().size());
    exact.Add(geometry.Triangles().size());
    for (int index : geometry.Triangles()) {
        exact.Add(index);
    }
    exact.Add(geometry.Areas().size());
    for (const NavAreaBox& area : geometry.Areas()) {
        // Corner counts are hashed because the coordinates are one flat list: footprints of 4 and
        // 4 corners and of 3 and 5 both come to 28 floats with their height ranges.
        exact.Add(area.footprint.size());
        exact.Add(area.area);
        for (const glm::vec3& corner : area.footprint) {
            AddPoint(input.coordinates, corner);
        }
        input.coordinates.insert(input.coordinates.end(), {area.minY, area.maxY});
    }
    AddPoint(input.coordinates, bounds.min);
    AddPoint(input.coordinates, bounds.max);
    const NavBakeSettings& bake = owner_.Settings().bake;
    for (float value :
         {bake.agentRadius, bake.agentHeight, bake.maxClimb, bake.maxSlope, bake.cellSize, bake.cellHeight}) {
        // Settings are part of the input, so a changed bake setting makes a compared mesh stale
        // too.
        exact.Add(value);
    }
    exact.Add(bake.minRegionArea);
    exact.Add(bake.mergeRegionArea);
    input.exact = exact.Value();
    return input;
}

NavMeshCache::CachedMesh* NavMeshCache::Verified(std::string_view key, SceneObject& root,
                                                 NavGeometry& outGeometry, NavBounds& outBounds,
                                                 bool& outCollected) {
    outCollected = false;
    const auto it = cache_.find(key);
    if (it == cache_.end()) {
        return nullptr;
    }
    // Taken without reading the scene; `outCollected` stays false and the outputs stay untouched.
    if (it->second.checkedAt == contentGeneration_) {
        return &it->second;
    }
    CollectLevel(root, outGeometry, outBounds);
    outCollected = true;
    if (it->second.input.Matches(InputOf(outGeometry, outBounds))) {
        // Renews the stamp, so later requests skip the comparison until content changes again.
        it->second.checkedAt = contentGeneration_;
        return &it->second;
    }
    log_.Info("Level '{}' changed since its navmesh was baked; it is baked again", key);
    cache_.erase(it);
    return nullptr;
}

bool NavMeshCache::Bake(std::string_view key, const NavGeometry& geometry, const NavBounds& bounds) {
    if (geometry.SkippedTriangles() > 0) {
        log_.Warning("Level '{}': {} degenerate triangles were left out of the navmesh", key,
                     geometry.SkippedTriangles());
    }
    NavMeshData data;
    std::string error;
    if (!BakeNavMesh(geometry, bounds, owner_.Settings().bake, data, error)) {
        log_.Warning("Level '{}' has no navmesh: {}", key, error);
        // The previous level's tile goes too, so a failed bake never leaves another level's mesh
        // current.
        UnloadTile();
        return false;
    }
    ++bakeCount_;
    // A mesh without a key is loaded but not kept, so the next such build bakes again.
    if (key.empty()) {
        return LoadTile(key, data);
    }
    auto [it, inserted] = cache_.insert_or_assign(
        std::string(key), CachedMesh{std::move(data), InputOf(geometry, bounds), contentGeneration_});
    // `data` has been moved into the cache, so the tile is loaded from there.
    return LoadTile(key, it->second.data);
}

void NavMeshCache::Submit(std::string_view key, NavGeometry geometry, const NavBounds& bounds) {
    if (!bakeQueue_) {
        bakeQueue_ = std::make_unique<NavBakeQueue>(BakeWorkers());
    }
    // Must come before the geometry is moved into the job.
    BakeInput input = InputOf(geometry, bounds);
    // The stamp is the generation at collection. If it is 3 here and ContentChanged makes it 4
    // during the bake, the stored mesh is compared before use.
    baking_.emplace(std::string(key), Baking{bakeQueue_->Submit(std::string(key), std::move(geometry), bounds,
                                                                owner_.Settings().bake),
                                             std::move(input), contentGeneration_});
}

// A failed background bake is reported and forgotten.
void NavMeshCache::Store(Baking& baking) const {
    NavBakeJob& job = *baking.job;
    if (!job.ok) {
        log_.Warning("Level '{}' has no navmesh: {}", job.key, job.error);
        return;
    }
    ++bakeCount_;
    cache_.insert_or_assign(job.key,
                            CachedMesh{std::move(job.data), std::move(baking.input), baking.collectedAt});
}

bool NavMeshCache::FinishBaking(std::string_view key) {
    auto it = baking_.find(key);
    if (it == baking_.end()) {
        return false;
    }
    Baking baking = std::move(it->second);
    baking_.erase(it);
    bakeQueue_->Finish(*baking.job);
    Store(baking);
    // True even if the bake failed; callers tell by whether the key is in the cache.
    return true;
}

bool NavMeshCache::EnsureMesh() {
    if (mesh_) {
        return true;
    }
    std::unique_ptr<dtNavMesh, MeshFree> mesh(dtAllocNavMesh());
    dtNavMeshParams params{};
    // The square runs from -50000 to 50000 on x and z, so tile 0, 0 covers it all.
    params.orig[0] = -WorldHalfSize;
    params.orig[2] = -WorldHalfSize;
    params.tileWidth = 2.0f * WorldHalfSize;
    params.tileHeight = 2.0f * WorldHalfSize;
    params.maxTiles = 1;
    params.maxPolys = MaxPolysPerTile;
    // The owner is told only of a mesh that initialised. On failure the local pointer frees it and
    // `mesh_` stays null, so the next load tries again.
    if (!mesh || dtStatusFailed(mesh->init(&params)) || !owner_.MeshMade(*mesh)) {
        log_.Error("Navigation could not be set up");
        return false;
    }
    mesh_ = std::move(mesh);
    return true;
}

bool NavMeshCache::LoadTile(std::string_view key, const NavMeshData& data) {
    if (!EnsureMesh()) {
        return false;
    }
    // The mesh has room for one tile, so the old one must go before addTile.
    UnloadTile();
    // Detour frees this buffer itself when the tile is removed and writes links into it, so it
    // needs its own dtAlloc copy; the cached bytes stay as baked.
    auto* copy = static_cast<unsigned char*>(dtAlloc(data.tile.size(), DT_ALLOC_PERM));
    if (copy == nullptr) {
        return false;
    }
    std::memcpy(copy, data.tile.data(), data.tile.size());
    dtTileRef ref = 0;
    if (dtStatusFailed(
            mesh_->addTile(copy, static_cast<int>(data.tile.size()), DT_TILE_FREE_DATA, 0, &ref))) {
        // A failed addTile does not take ownership of the buffer.
        dtFree(copy);
        log_.Error("The navmesh of level '{}' could not be loaded", key);
        return false;
    }
    tile_ = mesh_->getTileByRef(ref);
    currentKey_ = std::string(key);
    // Called last, so the owner already sees the new tile and key.
    owner_.TileArrived();
    return true;
}

void NavMeshCache::UnloadTile() {
    if (tile_ != nullptr) {
        // Must precede removeTile, while the polygons the crowd stands on still exist.
        owner_.TileLeaving();
        mesh_->removeTile(mesh_->getTileRef(tile_), nullptr, nullptr);
        tile_ = nullptr;
    }
    currentKey_.clear();
}

}  // namespace engine
