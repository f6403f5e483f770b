#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavSettings.h"

namespace engine {

// The baked navmesh of one level: Detour tile data, ready to hand to a dtNavMesh. Polygon areas are
// nav-settings area indices and each polygon's flags have bit `area` set.
struct NavMeshData {
    std::vector<unsigned char> tile;
    int polygons = 0;
};

// Asked between the steps of a bake; true calls the bake off (a bake off the main thread that is no
// longer wanted stops within one step instead of running to its end).
using NavBakeCancelled = std::function<bool()>;

// Voxelises `geometry` inside `bounds` and builds one Detour tile from it. False, with the reason in
// `error`, when nothing walkable is left, the input cannot be baked or `cancelled` said so.
bool BakeNavMesh(const NavGeometry& geometry, const NavBounds& bounds, const NavBakeSettings& settings,
                 NavMeshData& out, std::string& error, const NavBakeCancelled& cancelled = nullptr);

}  // namespace engine
