#pragma once

// Conversions between glm and Detour shared by the navigation sources. Detour's headers are the engine
// library's own, so only its sources include this, never a public header.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <glm/glm.hpp>

namespace engine {

inline const float* Ptr(const glm::vec3& v) {
    return &v.x;
}
inline glm::vec3 Vec(const float* p) {
    return glm::vec3(p[0], p[1], p[2]);
}

inline bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Polygons carry bit `area` in their flags, so an area mask is an include filter.
inline dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

// The polygon `filter` lets through nearest `point` within `extents`, and the point on it.
inline bool NearestPoly(const dtNavMeshQuery& query, const glm::vec3& point, const glm::vec3& extents,
                        const dtQueryFilter& filter, dtPolyRef& ref, glm::vec3& nearest) {
    if (!Finite(point)) {
        return false;
    }
    ref = 0;
    const dtStatus status = query.findNearestPoly(Ptr(point), Ptr(extents), &filter, &ref, &nearest.x);
    return dtStatusSucceed(status) && ref != 0;
}

}  // namespace engine
