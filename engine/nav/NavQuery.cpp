/*
 * Answers nearest-point and path questions with a Detour query bound to the cache's mesh. SetUp
 * must succeed before either question can be answered. Both first snap their input points to
 * polygons the area mask allows. A path then goes through two stages: a corridor of polygons, then
 * the corners of the straightest line through that corridor.
 */
#include "engine/nav/NavQuery.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/nav/NavDetour.h"
#include "engine/nav/NavMeshCache.h"

namespace engine {

namespace {

constexpr int QueryNodes = 2048;
// A longer corridor is cut here; its last polygon is then not the goal's, so the path comes out as
// Partial.
constexpr int MaxPathPolys = 256;
constexpr int MaxCorners = 256;
// Half extents used to find the navmesh under a path's ends.
constexpr glm::vec3 QueryExtents{2.0f, 4.0f, 2.0f};

// Gives 0 for a reference the mesh does not know, which a caller cannot tell from a polygon of
// area 0.
int AreaOf(const dtNavMeshQuery& query, dtPolyRef ref) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusSucceed(query.getAttachedNavMesh()->getTileAndPolyByRef(ref, &tile, &poly))) {
        return poly->getArea();
    }
    return 0;
}

}  // namespace

// Detour objects come from Detour's own allocator, so plain delete must not be used on them.
void NavQuery::QueryFree::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

NavQuery::NavQuery(Log& log, const NavMeshCache& meshes) : log_(log), meshes_(meshes) {}

NavQuery::~NavQuery() = default;

// The new query replaces the old one only after init succeeds; on failure the member keeps what it
// had.
bool NavQuery::SetUp(const dtNavMesh& mesh) {
    std::unique_ptr<dtNavMeshQuery, QueryFree> query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(&mesh, QueryNodes))) {
        return false;
    }
    query_ = std::move(query);
    return true;
}

std::optional<NavHit> NavQuery::SamplePosition(const glm::vec3& point, float maxDistance,
                                               int areaMask) const {
    // The negated comparison also catches NaN, which would pass a plain test for less than zero.
    if (!(maxDistance >= 0.0f) || !std::isfinite(maxDistance)) {
        log_.Warning("SamplePosition needs a distance of 0 or more, not {}", maxDistance);
        return std::nullopt;
    }
    // A zero distance still finds a point lying on the mesh (within a millimetre).
    const float reach = std::max(maxDistance, 1e-3f);
    dtPolyRef ref = 0;
    glm::vec3 nearest;
    // The mesh is tested first because query_ is null until SetUp has succeeded.
    if (!meshes_.HasNavMesh() ||
        !NearestPoly(*query_, point, glm::vec3(reach), FilterFor(areaMask), ref, nearest)) {
        return std::nullopt;
    }
    const float distance = glm::distance(point, nearest);
    // The search covers a cube, so its corners lie beyond the reach: with a reach of 1, a point
    // off by 0.9 on two axes is found but is about 1.27 away and is refused.
    if (distance > reach) {
        return std::nullopt;
    }
    return NavHit{nearest, distance, AreaOf(*query_, ref)};
}

NavPath NavQuery::CalculatePath(const glm::vec3& from, const glm::vec3& to, int areaMask) const {
    NavPath path;
    CalculatePath(from, to, areaMask, path);
    return path;
}

void NavQuery::CalculatePath(const glm::vec3& from, const glm::vec3& to, int areaMask, NavPath& path) const {
    // Reset first, so each early return below leaves an Invalid path without corners, even when
    // the caller reuses an old one.
    path.status = NavPathStatus::Invalid;
    path.corners.clear();
    if (!meshes_.HasNavMesh()) {
        return;
    }
    const dtQueryFilter filter = FilterFor(areaMask);
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    glm::vec3 start;
    glm::vec3 end;
    if (!NearestPoly(*query_, from, QueryExtents, filter, startRef, start) ||
        !NearestPoly(*query_, to, QueryExtents, filter, endRef, end)) {
        return;
    }
    dtPolyRef polys[MaxPathPolys];
    int polyCount = 0;
    const dtStatus status =
        query_->findPath(startRef, endRef, Ptr(start), Ptr(end), &filter, polys, &polyCount, MaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) {
        return;
    }
    // When the goal cannot be reached, Detour still succeeds and returns the corridor to the
    // polygon it got closest with, so the last polygon has to be compared with the goal's.
    const bool partial = polys[polyCount - 1] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT);
    if (partial) {
        // Walk to the point of the last reachable polygon nearest the goal.
        query_->closestPointOnPoly(polys[polyCount - 1], Ptr(end), &end.x, nullptr);
    }
    float corners[MaxCorners * 3];
    int cornerCount = 0;
    // The goal now lies on the last polygon of the corridor, in the partial case too, so the
    // corners end there.
    if (dtStatusFailed(query_->findStraightPath(Ptr(start), Ptr(end), polys, polyCount, corners, nullptr,
                                                nullptr, &cornerCount, MaxCorners))) {
        return;
    }
    path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    for (int i = 0; i < cornerCount; ++i) {
        path.corners.push_back(Vec(&corners[i * 3]));
    }
}

}  // namespace engine
