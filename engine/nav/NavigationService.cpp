#include "engine/nav/NavigationService.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <ostream>
#include <thread>

#include "engine/assets/ContentDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavBakeQueue.h"
#include "engine/nav/NavBaker.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavSource.h"
#include "engine/nav/StaticColliderGeometry.h"

namespace engine {

namespace {

// The mesh always has one tile spanning all of this square around the origin, so a level's tile can be
// swapped in and out without rebuilding the mesh, the query or the crowd that point at it.
constexpr float WorldHalfSize = 50000.0f;
constexpr int MaxPolysPerTile = 1 << 16;
constexpr int QueryNodes = 2048;
constexpr int MaxPathPolys = 256;
constexpr int MaxCorners = 256;
// Bakes ahead of need run on up to this many workers, leaving the main thread its core.
int BakeWorkers() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 3);
}
// Closer than this to the goal counts as there, whatever the stopping distance.
constexpr float ArrivalSlack = 0.05f;
constexpr float TurnSpeedThreshold = 0.1f;

struct NavMeshFree {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct QueryFree {
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};
struct CrowdFree {
    void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};

const float* Ptr(const glm::vec3& v) {
    return &v.x;
}
glm::vec3 Vec(const float* p) {
    return glm::vec3(p[0], p[1], p[2]);
}

dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Half extents used to find the navmesh under an agent or its destination.
glm::vec3 AgentExtents(const NavMeshAgent& agent) {
    const float horizontal = std::max(1.0f, agent.radius * 2.0f);
    return glm::vec3(horizontal, std::max(2.0f, agent.height), horizontal);
}
constexpr glm::vec3 QueryExtents{2.0f, 4.0f, 2.0f};

// Turns `from` towards `to` by at most `maxDegrees`.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float cosine = std::min(1.0f, std::abs(glm::dot(from, to)));
    const float angle = glm::degrees(2.0f * std::acos(cosine));
    if (angle <= maxDegrees || angle < 1e-4f) {
        return to;
    }
    return glm::slerp(from, to, maxDegrees / angle);
}

}  // namespace

struct NavigationService::Impl {
    explicit Impl(World& w) : world(w) {}

    World& world;
    const NavSettings* settings = nullptr;
    NavSettings defaults;
    std::vector<GeometrySource> sources;
    std::map<std::string, NavMeshData, std::less<>> cache;
    std::unique_ptr<dtNavMesh, NavMeshFree> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryFree> query;
    std::unique_ptr<dtCrowd, CrowdFree> crowd;
    dtTileRef tile = 0;
    std::string currentKey;
    int bakeCount = 0;
    // Crowd query filters by area mask; slot 0 is every area.
    int filterMasks[DT_CROWD_MAX_QUERY_FILTER_TYPE] = {};
    int filterSlotsUsed = 1;
    bool warnedFilters = false;
    std::vector<NavMeshAgent*> agents;
    std::vector<NavMeshObstacle*> obstacles;
    std::map<std::string, std::shared_ptr<NavBakeJob>, std::less<>> baking;
    ScopedConnection frame;
    // Last, so its workers are done before anything else goes.
    std::unique_ptr<NavBakeQueue> bakeQueue;

    Log& log() { return world.GetLog(); }

    const NavSettings& Settings() const {
        if (settings != nullptr) {
            return *settings;
        }
        if (auto* content = world.Find<ContentDatabase>()) {
            if (auto* fromContent = content->Get<NavSettings>(NavSettings::Id)) {
                return *fromContent;
            }
        }
        return defaults;
    }

    bool EnsureDetour() {
        if (mesh) {
            return true;
        }
        std::unique_ptr<dtNavMesh, NavMeshFree> newMesh(dtAllocNavMesh());
        dtNavMeshParams params{};
        params.orig[0] = -WorldHalfSize;
        params.orig[2] = -WorldHalfSize;
        params.tileWidth = 2.0f * WorldHalfSize;
        params.tileHeight = 2.0f * WorldHalfSize;
        params.maxTiles = 1;
        params.maxPolys = MaxPolysPerTile;
        std::unique_ptr<dtNavMeshQuery, QueryFree> newQuery(dtAllocNavMeshQuery());
        std::unique_ptr<dtCrowd, CrowdFree> newCrowd(dtAllocCrowd());
        const NavSettings& s = Settings();
        if (!newMesh || dtStatusFailed(newMesh->init(&params)) || !newQuery ||
            dtStatusFailed(newQuery->init(newMesh.get(), QueryNodes)) || !newCrowd ||
            !newCrowd->init(s.maxAgents, s.maxAgentRadius, newMesh.get())) {
            log().Error("Navigation could not be set up");
            return false;
        }
        mesh = std::move(newMesh);
        query = std::move(newQuery);
        crowd = std::move(newCrowd);
        filterMasks[0] = AllNavAreas;
        *crowd->getEditableFilter(0) = FilterFor(AllNavAreas);
        return true;
    }

    // ---- the current tile ----

    void TakeEveryoneOff() {
        for (NavMeshAgent* agent : agents) {
            RemoveFromCrowd(*agent);
        }
        for (NavMeshObstacle* obstacle : obstacles) {
            if (obstacle->crowdIndex_ >= 0) {
                crowd->removeAgent(obstacle->crowdIndex_);
                obstacle->crowdIndex_ = -1;
            }
        }
    }

    void UnloadTile() {
        if (tile != 0) {
            TakeEveryoneOff();
            mesh->removeTile(tile, nullptr, nullptr);
            tile = 0;
        }
        currentKey.clear();
    }

    bool LoadTile(std::string_view key, const NavMeshData& data) {
        if (!EnsureDetour()) {
            return false;
        }
        UnloadTile();
        auto* copy = static_cast<unsigned char*>(dtAlloc(data.tile.size(), DT_ALLOC_PERM));
        if (copy == nullptr) {
            return false;
        }
        std::memcpy(copy, data.tile.data(), data.tile.size());
        if (dtStatusFailed(
                mesh->addTile(copy, static_cast<int>(data.tile.size()), DT_TILE_FREE_DATA, 0, &tile))) {
            dtFree(copy);
            tile = 0;
            log().Error("The navmesh of level '{}' could not be loaded", key);
            return false;
        }
        currentKey = std::string(key);
        for (NavMeshAgent* agent : agents) {
            agent->warnedOffMesh_ = false;
            TryPlace(*agent);
        }
        for (NavMeshObstacle* obstacle : obstacles) {
            obstacle->warnedOffMesh_ = false;
            TryPlace(*obstacle);
        }
        return true;
    }

    // ---- queries ----

    bool Nearest(const glm::vec3& point, const glm::vec3& extents, const dtQueryFilter& filter,
                 dtPolyRef& ref, glm::vec3& nearest) const {
        if (tile == 0 || !Finite(point)) {
            return false;
        }
        ref = 0;
        const dtStatus status = query->findNearestPoly(Ptr(point), Ptr(extents), &filter, &ref, &nearest.x);
        return dtStatusSucceed(status) && ref != 0;
    }

    int AreaOf(dtPolyRef ref) const {
        const dtMeshTile* t = nullptr;
        const dtPoly* poly = nullptr;
        if (dtStatusSucceed(mesh->getTileAndPolyByRef(ref, &t, &poly))) {
            return poly->getArea();
        }
        return 0;
    }

    // ---- crowd membership ----

    int FilterSlot(int areaMask) {
        for (int i = 0; i < filterSlotsUsed; ++i) {
            if (filterMasks[i] == areaMask) {
                return i;
            }
        }
        if (filterSlotsUsed == DT_CROWD_MAX_QUERY_FILTER_TYPE) {
            if (!warnedFilters) {
                log().Warning("More than {} different agent area masks; extra agents walk every area",
                              DT_CROWD_MAX_QUERY_FILTER_TYPE);
                warnedFilters = true;
            }
            return 0;
        }
        const int slot = filterSlotsUsed++;
        filterMasks[slot] = areaMask;
        *crowd->getEditableFilter(slot) = FilterFor(areaMask);
        return slot;
    }

    void FillParams(const NavMeshAgent& agent, dtCrowdAgentParams& params) const {
        params = dtCrowdAgentParams{};
        params.radius = agent.radius;
        params.height = agent.height;
        params.maxAcceleration = agent.acceleration;
        params.maxSpeed = agent.speed;
        params.collisionQueryRange = agent.radius * 12.0f;
        params.pathOptimizationRange = agent.radius * 30.0f;
        params.separationWeight = 2.0f;
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                             DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        params.obstacleAvoidanceType = 0;
        params.queryFilterType = static_cast<unsigned char>(agent.filterSlot_);
    }

    bool TryPlace(NavMeshAgent& agent) {
        if (agent.crowdIndex_ >= 0 || tile == 0) {
            return agent.crowdIndex_ >= 0;
        }
        agent.filterSlot_ = FilterSlot(agent.areaMask);
        dtPolyRef ref = 0;
        glm::vec3 nearest;
        const glm::vec3 position = agent.GetTransform().Position();
        if (!Nearest(position, AgentExtents(agent), *crowd->getFilter(agent.filterSlot_), ref, nearest)) {
            if (!agent.warnedOffMesh_) {
                log().Warning("Agent '{}' at ({:.2f}, {:.2f}, {:.2f}) is not near the navmesh",
                              agent.Object().Name(), position.x, position.y, position.z);
                agent.warnedOffMesh_ = true;
            }
            return false;
        }
        dtCrowdAgentParams params;
        FillParams(agent, params);
        const int index = crowd->addAgent(Ptr(nearest), &params);
        if (index < 0) {
            if (!agent.warnedOffMesh_) {
                log().Warning("The crowd is full; agent '{}' waits", agent.Object().Name());
                agent.warnedOffMesh_ = true;
            }
            return false;
        }
        agent.crowdIndex_ = index;
        agent.GetTransform().SetPosition(nearest);
        if (agent.hasDestination_ && !agent.stopped_ && !agent.arrived_) {
            RequestMove(agent);
        }
        return true;
    }

    void RemoveFromCrowd(NavMeshAgent& agent) {
        if (agent.crowdIndex_ >= 0) {
            crowd->removeAgent(agent.crowdIndex_);
            agent.crowdIndex_ = -1;
        }
        agent.velocity_ = glm::vec3(0.0f);
    }

    bool TryPlace(NavMeshObstacle& obstacle) {
        if (obstacle.crowdIndex_ >= 0 || tile == 0) {
            return obstacle.crowdIndex_ >= 0;
        }
        const glm::vec3 position = obstacle.WorldCenter();
        const float radius = obstacle.AvoidanceRadius();
        const float height = std::max(0.1f, obstacle.AvoidanceHeight());
        const glm::vec3 extents(std::max(1.0f, radius), std::max(2.0f, height), std::max(1.0f, radius));
        dtPolyRef ref = 0;
        glm::vec3 nearest;
        if (!Nearest(position, extents, *crowd->getFilter(0), ref, nearest)) {
            if (!obstacle.warnedOffMesh_) {
                log().Warning("Obstacle '{}' is not near the navmesh; agents will not avoid it",
                              obstacle.Object().Name());
                obstacle.warnedOffMesh_ = true;
            }
            return false;
        }
        // A still crowd member: others avoid and push off it, it never steers.
        dtCrowdAgentParams params{};
        params.radius = std::max(0.01f, radius);
        params.height = height;
        params.collisionQueryRange = params.radius;
        params.pathOptimizationRange = params.radius;
        params.updateFlags = 0;
        const int index = crowd->addAgent(Ptr(nearest), &params);
        if (index < 0) {
            return false;
        }
        obstacle.crowdIndex_ = index;
        obstacle.placed_ = nearest;
        return true;
    }

    // Puts a still member back where its obstacle is (others' pushes moved it, or the obstacle moved).
    void Pin(NavMeshObstacle& obstacle) {
        dtCrowdAgent* member = crowd->getEditableAgent(obstacle.crowdIndex_);
        const glm::vec3 wanted = obstacle.WorldCenter();
        const glm::vec3 offset = wanted - obstacle.placed_;
        if (glm::dot(offset, offset) > 1e-4f) {
            dtPolyRef ref = 0;
            glm::vec3 nearest;
            if (Nearest(wanted, glm::vec3(1.0f, 2.0f, 1.0f), *crowd->getFilter(0), ref, nearest)) {
                obstacle.placed_ = nearest;
                member->corridor.reset(ref, Ptr(nearest));
            }
        }
        dtVcopy(member->npos, Ptr(obstacle.placed_));
        dtVset(member->vel, 0.0f, 0.0f, 0.0f);
        dtVset(member->nvel, 0.0f, 0.0f, 0.0f);
        dtVset(member->dvel, 0.0f, 0.0f, 0.0f);
    }

    // ---- agent motion ----

    void RequestMove(NavMeshAgent& agent) {
        const dtCrowdAgent* member = crowd->getAgent(agent.crowdIndex_);
        dtPolyRef ref = 0;
        glm::vec3 nearest;
        const dtQueryFilter& filter = *crowd->getFilter(member->params.queryFilterType);
        if (Nearest(agent.destination_, AgentExtents(agent), filter, ref, nearest)) {
            crowd->requestMoveTarget(agent.crowdIndex_, ref, Ptr(nearest));
            agent.pathPending_ = true;
            agent.remainingDistance_ = std::numeric_limits<float>::infinity();
        } else {
            StopHere(agent);
            log().Warning("Agent '{}': destination ({:.2f}, {:.2f}, {:.2f}) is off the navmesh; it stays",
                          agent.Object().Name(), agent.destination_.x, agent.destination_.y,
                          agent.destination_.z);
        }
    }

    void StopHere(NavMeshAgent& agent) {
        if (agent.crowdIndex_ >= 0) {
            crowd->resetMoveTarget(agent.crowdIndex_);
        }
        agent.hasDestination_ = false;
        agent.pathPending_ = false;
        agent.arrived_ = false;
        agent.remainingDistance_ = 0.0f;
    }

    static float PathLeft(const dtCrowdAgent& member) {
        glm::vec3 from = Vec(member.npos);
        float length = 0.0f;
        for (int i = 0; i < member.ncorners; ++i) {
            const glm::vec3 corner = Vec(&member.cornerVerts[i * 3]);
            length += glm::distance(from, corner);
            from = corner;
        }
        const bool reachesEnd =
            member.ncorners > 0 && (member.cornerFlags[member.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
        if (!reachesEnd) {
            length += glm::distance(from, Vec(member.corridor.getTarget()));
        }
        return length;
    }

    void ReadBack(NavMeshAgent& agent, float dt) {
        const dtCrowdAgent* member = crowd->getAgent(agent.crowdIndex_);
        const glm::vec3 position = Vec(member->npos);
        agent.velocity_ = Vec(member->vel);
        Transform& transform = agent.GetTransform();
        transform.SetPosition(position);
        const glm::vec2 flat(agent.velocity_.x, agent.velocity_.z);
        if (agent.updateRotation && glm::length(flat) > TurnSpeedThreshold && dt > 0.0f) {
            const glm::quat facing = glm::angleAxis(std::atan2(flat.x, flat.y), glm::vec3(0.0f, 1.0f, 0.0f));
            transform.SetRotation(RotateTowards(transform.Rotation(), facing, agent.angularSpeed * dt));
        }
        if (!agent.hasDestination_) {
            agent.pathPending_ = false;
            agent.remainingDistance_ = 0.0f;
            return;
        }
        if (agent.arrived_ || agent.stopped_) {
            agent.pathPending_ = false;
            if (agent.arrived_) {
                agent.remainingDistance_ = glm::distance(position, agent.goal_);
            }
            return;
        }
        switch (member->targetState) {
            case DT_CROWDAGENT_TARGET_REQUESTING:
            case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
            case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH:
                agent.pathPending_ = true;
                agent.remainingDistance_ = std::numeric_limits<float>::infinity();
                return;
            case DT_CROWDAGENT_TARGET_VALID:
                break;
            default:
                if (!agent.warnedPathFailed_) {
                    log().Warning("Agent '{}' found no path to its destination", agent.Object().Name());
                    agent.warnedPathFailed_ = true;
                }
                StopHere(agent);
                return;
        }
        agent.pathPending_ = false;
        agent.remainingDistance_ = PathLeft(*member);
        if (agent.remainingDistance_ <= std::max(agent.stoppingDistance, ArrivalSlack)) {
            agent.arrived_ = true;
            agent.goal_ = Vec(member->corridor.getTarget());
            crowd->resetMoveTarget(agent.crowdIndex_);
        }
    }

    void Update(float dt) {
        if (tile == 0) {
            return;
        }
        for (NavMeshObstacle* obstacle : obstacles) {
            if (TryPlace(*obstacle)) {
                Pin(*obstacle);
            }
        }
        for (NavMeshAgent* agent : agents) {
            if (TryPlace(*agent)) {
                if (filterMasks[agent->filterSlot_] != agent->areaMask) {
                    agent->filterSlot_ = FilterSlot(agent->areaMask);
                }
                dtCrowdAgentParams params;
                FillParams(*agent, params);
                crowd->updateAgentParameters(agent->crowdIndex_, &params);
            }
        }
        if (dt > 0.0f) {
            crowd->update(dt, nullptr);
        }
        for (NavMeshObstacle* obstacle : obstacles) {
            if (obstacle->crowdIndex_ >= 0) {
                Pin(*obstacle);
            }
        }
        for (NavMeshAgent* agent : agents) {
            if (agent->crowdIndex_ >= 0) {
                ReadBack(*agent, dt);
            }
        }
    }

    // ---- bake ----

    // Takes a finished background bake into the cache (a failed one is reported and forgotten).
    void Store(NavBakeJob& job) {
        if (!job.ok) {
            log().Warning("Level '{}' has no navmesh: {}", job.key, job.error);
            return;
        }
        ++bakeCount;
        cache.insert_or_assign(job.key, std::move(job.data));
    }

    void CollectFinished() {
        for (auto it = baking.begin(); it != baking.end();) {
            if (it->second->state == NavBakeJob::State::Done) {
                Store(*it->second);
                it = baking.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Waits for the background bake of `key`, if there is one, and stores it; false when there is none.
    bool FinishBaking(std::string_view key) {
        auto it = baking.find(key);
        if (it == baking.end()) {
            return false;
        }
        const std::shared_ptr<NavBakeJob> job = it->second;
        baking.erase(it);
        bakeQueue->Finish(*job);
        Store(*job);
        return true;
    }

    void Submit(std::string_view key, NavGeometry geometry, const NavBounds& bounds) {
        if (!bakeQueue) {
            bakeQueue = std::make_unique<NavBakeQueue>(BakeWorkers());
        }
        baking.emplace(std::string(key),
                       bakeQueue->Submit(std::string(key), std::move(geometry), bounds, Settings().bake));
    }

    bool Bake(std::string_view key, const NavGeometry& geometry, const NavBounds& bounds) {
        if (geometry.SkippedTriangles() > 0) {
            log().Warning("Level '{}': {} degenerate triangles were left out of the navmesh", key,
                          geometry.SkippedTriangles());
        }
        NavMeshData data;
        std::string error;
        if (!BakeNavMesh(geometry, bounds, Settings().bake, data, error)) {
            log().Warning("Level '{}' has no navmesh: {}", key, error);
            UnloadTile();
            return false;
        }
        ++bakeCount;
        if (key.empty()) {
            return LoadTile(key, data);
        }
        auto [it, inserted] = cache.insert_or_assign(std::string(key), std::move(data));
        return LoadTile(key, it->second);
    }
};

NavigationService::NavigationService(World& world) : impl_(std::make_unique<Impl>(world)) {
    // A level's static colliders are walkable ground and walls unless a bake is told otherwise.
    impl_->sources.push_back(AddStaticColliders);
    impl_->frame = world.Phase(FramePhase::Navigation).Connect([this] {
        impl_->CollectFinished();
        UpdateCrowd(impl_->world.GetTime().DeltaTime());
    });
}

NavigationService::~NavigationService() {
    for (NavMeshAgent* agent : impl_->agents) {
        agent->crowdIndex_ = -1;
    }
    for (NavMeshObstacle* obstacle : impl_->obstacles) {
        obstacle->crowdIndex_ = -1;
    }
}

const NavSettings& NavigationService::Settings() const {
    return impl_->Settings();
}
void NavigationService::SetSettings(const NavSettings* settings) {
    impl_->settings = settings;
}

int NavigationService::AreaIndex(std::string_view name) const {
    const int index = Settings().AreaIndex(name);
    if (index < 0) {
        impl_->log().Warning("There is no navigation area named '{}'", name);
    }
    return index;
}

int NavigationService::AreaMask(std::string_view name) const {
    const int index = AreaIndex(name);
    return index < 0 ? 0 : 1 << index;
}

void NavigationService::AddGeometrySource(GeometrySource source) {
    impl_->sources.push_back(std::move(source));
}

bool NavigationService::BuildLevel(std::string_view key, SceneObject& root) {
    if (!key.empty() && key == impl_->currentKey && impl_->tile != 0) {
        return true;
    }
    if (impl_->FinishBaking(key) && !impl_->cache.contains(key)) {
        impl_->UnloadTile();  // the bake ahead failed and said why; another would fail the same way
        return false;
    }
    if (auto it = impl_->cache.find(key); it != impl_->cache.end()) {
        return impl_->LoadTile(key, it->second);
    }
    NavGeometry geometry;
    NavBounds bounds;
    CollectLevel(root, geometry, bounds);
    return impl_->Bake(key, geometry, bounds);
}

bool NavigationService::BakeInBackground(std::string_view key, SceneObject& root) {
    impl_->CollectFinished();
    if (key.empty() || impl_->cache.contains(key) || impl_->baking.contains(key)) {
        return false;
    }
    NavGeometry geometry;
    NavBounds bounds;
    CollectLevel(root, geometry, bounds);
    if (geometry.SkippedTriangles() > 0) {
        impl_->log().Warning("Level '{}': {} degenerate triangles were left out of the navmesh", key,
                             geometry.SkippedTriangles());
    }
    impl_->Submit(key, std::move(geometry), bounds);
    return true;
}

bool NavigationService::IsBaking(std::string_view key) const {
    impl_->CollectFinished();
    return impl_->baking.contains(key);
}

int NavigationService::BakesUnderWay() const {
    impl_->CollectFinished();
    return static_cast<int>(impl_->baking.size());
}

void NavigationService::CollectLevel(SceneObject& root, NavGeometry& geometry, NavBounds& bounds) const {
    std::vector<NavSource*> solids;
    root.GetComponentsInChildren(solids);
    for (NavSource* solid : solids) {
        if (!solid->AddTo(geometry)) {
            impl_->log().Warning("NavSource on '{}' has a size that is not positive; it is left out",
                                 solid->Object().Name());
        }
    }
    std::vector<NavAreaVolume*> volumes;
    root.GetComponentsInChildren(volumes);
    for (NavAreaVolume* volume : volumes) {
        const int area = AreaIndex(volume->area);
        if (area >= 0 && !volume->AddTo(geometry, area)) {
            impl_->log().Warning("NavAreaVolume on '{}' has a size that is not positive; it is left out",
                                 volume->Object().Name());
        }
    }
    for (const auto& source : impl_->sources) {
        source(root, geometry);
    }
    bounds = NavBounds{};
    if (auto* surface = root.GetComponentInChildren<NavMeshSurface>()) {
        bounds = surface->WorldBounds();
        if (bounds.IsEmpty()) {
            impl_->log().Warning("NavMeshSurface on '{}' has an empty box; baking around all the geometry",
                                 surface->Object().Name());
        }
    }
    if (bounds.IsEmpty()) {
        bounds = geometry.Bounds();
        bounds.max.y += Settings().bake.agentHeight;
    }
}

bool NavigationService::BuildFromGeometry(std::string_view key, const NavGeometry& geometry,
                                          const NavBounds& bounds) {
    if (!key.empty() && impl_->FinishBaking(key) && !impl_->cache.contains(key)) {
        impl_->UnloadTile();
        return false;
    }
    if (auto it = impl_->cache.find(key); !key.empty() && it != impl_->cache.end()) {
        return key == impl_->currentKey && impl_->tile != 0 ? true : impl_->LoadTile(key, it->second);
    }
    return impl_->Bake(key, geometry, bounds);
}

void NavigationService::Unload() {
    if (impl_->mesh) {
        impl_->UnloadTile();
    }
}

bool NavigationService::HasNavMesh() const {
    return impl_->tile != 0;
}
const std::string& NavigationService::CurrentKey() const {
    return impl_->currentKey;
}
int NavigationService::BakeCount() const {
    impl_->CollectFinished();
    return impl_->bakeCount;
}
bool NavigationService::IsCached(std::string_view key) const {
    impl_->CollectFinished();
    return impl_->cache.contains(key);
}
void NavigationService::ClearCache() {
    // A bake under way would refill the cache with a mesh from before the clear.
    for (auto& [key, job] : impl_->baking) {
        impl_->bakeQueue->Cancel(job);
    }
    impl_->baking.clear();
    impl_->cache.clear();
}

std::optional<NavHit> NavigationService::SamplePosition(const glm::vec3& point, float maxDistance,
                                                        int areaMask) const {
    if (!(maxDistance >= 0.0f) || !std::isfinite(maxDistance)) {
        impl_->log().Warning("SamplePosition needs a distance of 0 or more, not {}", maxDistance);
        return std::nullopt;
    }
    // A zero distance still finds a point lying on the mesh (within a millimetre).
    const float reach = std::max(maxDistance, 1e-3f);
    dtPolyRef ref = 0;
    glm::vec3 nearest;
    if (!impl_->Nearest(point, glm::vec3(reach), FilterFor(areaMask), ref, nearest)) {
        return std::nullopt;
    }
    const float distance = glm::distance(point, nearest);
    if (distance > reach) {
        return std::nullopt;
    }
    return NavHit{nearest, distance, impl_->AreaOf(ref)};
}

NavPath NavigationService::CalculatePath(const glm::vec3& from, const glm::vec3& to, int areaMask) const {
    NavPath path;
    CalculatePath(from, to, areaMask, path);
    return path;
}

void NavigationService::CalculatePath(const glm::vec3& from, const glm::vec3& to, int areaMask,
                                      NavPath& path) const {
    path.status = NavPathStatus::Invalid;
    path.corners.clear();
    const dtQueryFilter filter = FilterFor(areaMask);
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    glm::vec3 start;
    glm::vec3 end;
    if (!impl_->Nearest(from, QueryExtents, filter, startRef, start) ||
        !impl_->Nearest(to, QueryExtents, filter, endRef, end)) {
        return;
    }
    dtPolyRef polys[MaxPathPolys];
    int polyCount = 0;
    const dtStatus status = impl_->query->findPath(startRef, endRef, Ptr(start), Ptr(end), &filter, polys,
                                                   &polyCount, MaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) {
        return;
    }
    const bool partial = polys[polyCount - 1] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT);
    if (partial) {
        // Walk to the point of the last reachable polygon nearest the goal.
        impl_->query->closestPointOnPoly(polys[polyCount - 1], Ptr(end), &end.x, nullptr);
    }
    float corners[MaxCorners * 3];
    int cornerCount = 0;
    if (dtStatusFailed(impl_->query->findStraightPath(Ptr(start), Ptr(end), polys, polyCount, corners,
                                                      nullptr, nullptr, &cornerCount, MaxCorners))) {
        return;
    }
    path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    for (int i = 0; i < cornerCount; ++i) {
        path.corners.push_back(Vec(&corners[i * 3]));
    }
}

bool NavigationService::WriteNavMeshObj(std::ostream& out) const {
    if (impl_->tile == 0) {
        return false;
    }
    const dtMeshTile* tile = impl_->mesh->getTileByRef(impl_->tile);
    if (tile == nullptr || tile->header == nullptr) {
        return false;
    }
    const dtMeshHeader& header = *tile->header;
    out << "# navmesh of level " << impl_->currentKey << "\n";
    for (int i = 0; i < header.vertCount; ++i) {
        const float* v = &tile->verts[i * 3];
        out << "v " << v[0] << ' ' << v[1] << ' ' << v[2] << "\n";
    }
    const auto& areas = Settings().areas;
    for (int area = 0; area < DT_MAX_AREAS; ++area) {
        bool named = false;
        for (int p = 0; p < header.polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            if (poly.getType() != DT_POLYTYPE_GROUND || poly.getArea() != area) {
                continue;
            }
            if (!named) {
                out << "g "
                    << (area < static_cast<int>(areas.size()) ? areas[area] : "area" + std::to_string(area))
                    << "\n";
                named = true;
            }
            // A convex polygon as a fan; OBJ counts vertices from 1.
            for (int k = 2; k < poly.vertCount; ++k) {
                out << "f " << poly.verts[0] + 1 << ' ' << poly.verts[k - 1] + 1 << ' ' << poly.verts[k] + 1
                    << "\n";
            }
        }
    }
    return static_cast<bool>(out);
}

void NavigationService::UpdateCrowd(float dt) {
    impl_->Update(dt);
}

void NavigationService::Register(NavMeshAgent& agent) {
    if (std::find(impl_->agents.begin(), impl_->agents.end(), &agent) == impl_->agents.end()) {
        impl_->agents.push_back(&agent);
    }
    if (impl_->mesh) {
        impl_->TryPlace(agent);
    }
}

void NavigationService::Unregister(NavMeshAgent& agent) {
    if (impl_->crowd) {
        impl_->RemoveFromCrowd(agent);
    }
    std::erase(impl_->agents, &agent);
}

void NavigationService::Register(NavMeshObstacle& obstacle) {
    if (std::find(impl_->obstacles.begin(), impl_->obstacles.end(), &obstacle) == impl_->obstacles.end()) {
        impl_->obstacles.push_back(&obstacle);
    }
    if (impl_->mesh) {
        impl_->TryPlace(obstacle);
    }
}

void NavigationService::Unregister(NavMeshObstacle& obstacle) {
    if (impl_->crowd && obstacle.crowdIndex_ >= 0) {
        impl_->crowd->removeAgent(obstacle.crowdIndex_);
    }
    obstacle.crowdIndex_ = -1;
    std::erase(impl_->obstacles, &obstacle);
}

bool NavigationService::SetAgentDestination(NavMeshAgent& agent, const glm::vec3& destination) {
    if (!Finite(destination)) {
        impl_->log().Warning("Agent '{}' was given a destination that is not a number",
                             agent.Object().Name());
        impl_->StopHere(agent);
        return false;
    }
    agent.destination_ = destination;
    agent.hasDestination_ = true;
    agent.arrived_ = false;
    agent.warnedPathFailed_ = false;
    if (agent.crowdIndex_ < 0) {
        // Off the mesh for now: the request goes out once the agent is placed.
        agent.pathPending_ = true;
        agent.remainingDistance_ = std::numeric_limits<float>::infinity();
        return true;
    }
    if (agent.stopped_) {
        dtPolyRef ref = 0;
        glm::vec3 nearest;
        const bool onMesh = impl_->Nearest(destination, AgentExtents(agent),
                                           *impl_->crowd->getFilter(agent.filterSlot_), ref, nearest);
        if (!onMesh) {
            impl_->StopHere(agent);
            impl_->log().Warning("Agent '{}': destination is off the navmesh; it stays",
                                 agent.Object().Name());
        }
        return onMesh;
    }
    impl_->RequestMove(agent);
    return agent.hasDestination_;
}

void NavigationService::SetAgentStopped(NavMeshAgent& agent, bool stopped) {
    if (agent.stopped_ == stopped) {
        return;
    }
    agent.stopped_ = stopped;
    if (agent.crowdIndex_ < 0) {
        return;
    }
    if (stopped) {
        impl_->crowd->resetMoveTarget(agent.crowdIndex_);
        agent.pathPending_ = false;
    } else if (agent.hasDestination_ && !agent.arrived_) {
        impl_->RequestMove(agent);
    }
}

bool NavigationService::WarpAgent(NavMeshAgent& agent, const glm::vec3& position) {
    if (impl_->tile == 0) {
        // Placed there once a navmesh exists.
        agent.GetTransform().SetPosition(position);
        impl_->StopHere(agent);
        return false;
    }
    dtPolyRef ref = 0;
    glm::vec3 nearest;
    const int slot = impl_->FilterSlot(agent.areaMask);
    if (!Finite(position) ||
        !impl_->Nearest(position, AgentExtents(agent), *impl_->crowd->getFilter(slot), ref, nearest)) {
        impl_->log().Warning("Agent '{}' cannot be warped off the navmesh", agent.Object().Name());
        return false;
    }
    impl_->RemoveFromCrowd(agent);
    impl_->StopHere(agent);
    agent.GetTransform().SetPosition(nearest);
    agent.warnedOffMesh_ = false;
    return impl_->TryPlace(agent);
}

}  // namespace engine
