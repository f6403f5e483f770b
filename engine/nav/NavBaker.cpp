/*
 * Turns triangles and area volumes into one Detour tile by running Recast's steps in a fixed
 * order: heightfield, walkable filters, compact heightfield, erosion, area marking, regions,
 * contours, polygons and detail mesh. Each step feeds the next, and the cancel callback is asked
 * between stages. A failed Recast step returns false with a reason, joined to Recast's first
 * logged error if there is one. Area indices are shifted into Recast ids on the way in and back
 * again before the tile is made.
 */
#include "engine/nav/NavBaker.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "engine/nav/NavSettings.h"

namespace engine {

namespace {

// Keeps Recast's first error so the caller can say why a bake failed.
class BakeContext : public rcContext {
public:
    BakeContext() : rcContext(true) {}
    std::string firstError;

protected:
    // Only the first error is kept; `len` gives its length, so the text is copied without looking
    // for a terminator.
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR && firstError.empty()) {
            firstError.assign(msg, static_cast<std::size_t>(len));
        }
    }
};

// Recast objects come from its own allocator, so each unique_ptr below needs the matching free
// function. Early returns then release whatever was built so far.
struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Recast's own id for plain walkable ground; marked areas use index + 1 so index 0 never reads as
// "not walkable" (Recast's 0).
unsigned char RecastArea(int index) {
    return static_cast<unsigned char>(index + 1);
}
// Undoes RecastArea, so id 4 becomes index 3. Plain ground carries RC_WALKABLE_AREA instead of
// index + 1 and is mapped to 0 separately.
int AreaIndexOf(unsigned char recastArea) {
    return recastArea == RC_WALKABLE_AREA ? 0 : recastArea - 1;
}

// More cells than this is a misconfigured cell size rather than a level.
constexpr long long MaxCells = 4096LL * 4096LL;

bool Fail(std::string& error, BakeContext& context, const char* what) {
    error = what;
    if (!context.firstError.empty()) {
        error += ": " + context.firstError;
    }
    return false;
}

}  // namespace

bool BakeNavMesh(const NavGeometry& geometry, const NavBounds& bounds, const NavBakeSettings& settings,
                 NavMeshData& out, std::string& error, const NavBakeCancelled& cancelled) {
    // Cleared first, so a failed or cancelled bake leaves no earlier tile behind.
    out = {};
    const auto calledOff = [&] {
        if (cancelled && cancelled()) {
            error = "the bake was called off";
            return true;
        }
        return false;
    };
    if (geometry.TriangleCount() == 0) {
        error = "no geometry to bake";
        return false;
    }
    if (bounds.IsEmpty()) {
        error = "the bake bounds are empty";
        return false;
    }
    BakeContext context;
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.maxSlope;
    // Recast wants these in cells. Height and radius round up and climb rounds down, so rounding
    // doesn't grant a gap or step the agent can't manage: height 1.8, climb 0.4 and radius 0.5
    // with cells 0.3 wide and 0.25 high give 8, 1 and 2.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = settings.minRegionArea;
    config.mergeRegionArea = settings.mergeRegionArea;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    // Copies three floats at once, which relies on x, y and z lying next to each other in
    // glm::vec3.
    std::memcpy(config.bmin, &bounds.min.x, sizeof(config.bmin));
    std::memcpy(config.bmax, &bounds.max.x, sizeof(config.bmax));
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // The product is taken in long long, because two large int dimensions could overflow.
    if (config.width <= 0 || config.height <= 0 ||
        static_cast<long long>(config.width) * config.height > MaxCells) {
        error = "the bake bounds hold " + std::to_string(config.width) + " x " +
                std::to_string(config.height) + " cells; raise the cell size";
        return false;
    }

    const float* verts = geometry.Vertices().data();
    const int vertCount = geometry.VertexCount();
    const int* tris = geometry.Triangles().data();
    const int triCount = geometry.TriangleCount();

    if (calledOff()) {
        return false;
    }
    std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch)) {
        return Fail(error, context, "could not make the heightfield");
    }
    // Triangles start as unwalkable, and only those within the slope limit, judged by their upward
    // normal, are marked. The steep ones are still rasterised, so walls remain as obstacles.
    std::vector<unsigned char> triAreas(static_cast<std::size_t>(triCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, verts, vertCount, tris, triCount,
                            triAreas.data());
    if (!rcRasterizeTriangles(&context, verts, vertCount, tris, triAreas.data(), triCount, *solid,
                              config.walkableClimb)) {
        return Fail(error, context, "could not rasterise the geometry");
    }
    if (calledOff()) {
        return false;
    }
    // The order matters: this filter makes low obstacles within climb height walkable again, which
    // would undo the ledge and headroom filters if it ran after them.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    if (calledOff()) {
        return false;
    }
    std::unique_ptr<rcCompactHeightfield, CompactFree> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact)) {
        return Fail(error, context, "could not compact the heightfield");
    }
    // No later step reads the first heightfield, so its memory is given back before the rest is
    // built.
    solid.reset();
    if (calledOff()) {
        return false;
    }
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) {
        return Fail(error, context, "could not erode the walkable area");
    }
    for (const NavAreaBox& box : geometry.Areas()) {
        // An index out of range is skipped before it is narrowed to an unsigned char and later
        // shifted into a flag bit.
        if (box.area < 0 || box.area >= NavSettings::MaxAreas) {
            continue;
        }
        std::vector<float> footprint;
        footprint.reserve(box.footprint.size() * 3);
        for (const auto& p : box.footprint) {
            footprint.insert(footprint.end(), {p.x, p.y, p.z});
        }
        // Index 0 is the plain walkable area, which Recast calls RC_WALKABLE_AREA.
        const unsigned char id = box.area == 0 ? RC_WALKABLE_AREA : RecastArea(box.area);
        // Marking runs after erosion and leaves unwalkable cells as they are, so a volume can't
        // bring back ground lost to the agent's margin. Where volumes overlap, the later one wins.
        rcMarkConvexPolyArea(&context, footprint.data(), static_cast<int>(box.footprint.size()), box.minY,
                             box.maxY, id, *compact);
    }
    if (calledOff()) {
        return false;
    }
    // Regions grow from the distance field. The areas must be marked by now, because regions do
    // not cross area borders.
    if (!rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        return Fail(error, context, "could not build the regions");
    }
    if (calledOff()) {
        return false;
    }
    std::unique_ptr<rcContourSet, ContourFree> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours)) {
        return Fail(error, context, "could not trace the contours");
    }
    if (calledOff()) {
        return false;
    }
    std::unique_ptr<rcPolyMesh, PolyMeshFree> mesh(rcAllocPolyMesh());
    if (!mesh || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *mesh)) {
        return Fail(error, context, "could not build the polygons");
    }
    if (calledOff()) {
        return false;
    }
    std::unique_ptr<rcPolyMeshDetail, DetailFree> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *mesh, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail)) {
        return Fail(error, context, "could not build the detail mesh");
    }
    if (mesh->npolys == 0) {
        error = "nothing in the geometry is walkable";
        return false;
    }
    // Polygons refer to vertices by 16-bit index and 0xffff is Recast's empty mark, so the count
    // has to stay below it.
    if (mesh->nverts >= 0xffff) {
        error = "the navmesh has too many vertices for one tile";
        return false;
    }
    for (int i = 0; i < mesh->npolys; ++i) {
        // Area 2 arrives as id 3, is stored as 2 and gets the flag 1 << 2 = 4, which lets a query
        // filter areas with a bit mask.
        const int index = AreaIndexOf(mesh->areas[i]);
        mesh->areas[i] = static_cast<unsigned char>(index);
        mesh->flags[i] = static_cast<unsigned short>(1u << index);
    }

    if (calledOff()) {
        return false;
    }
    dtNavMeshCreateParams params{};
    // The parameters only borrow these arrays, so `mesh` and `detail` must live until the tile is
    // made.
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Unlike the config values, these three are in world units rather than cells.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    std::memcpy(params.bmin, mesh->bmin, sizeof(params.bmin));
    std::memcpy(params.bmax, mesh->bmax, sizeof(params.bmax));
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "could not make the Detour tile";
        return false;
    }
    // Detour allocated the buffer, so it is copied and then released with dtFree rather than
    // delete.
    out.tile.assign(data, data + size);
    out.polygons = mesh->npolys;
    dtFree(data);
    return true;
}

}  // namespace engine
