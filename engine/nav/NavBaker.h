#pragma once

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

// Voxelises `geometry` inside `bounds` and builds one Detour tile from it. False, with the reason in
// `error`, when nothing walkable is left or the input cannot be baked.
bool BakeNavMesh(const NavGeometry& geometry, const NavBounds& bounds, const NavBakeSettings& settings,
                 NavMeshData& out, std::string& error);

}  // namespace engine
