/*
 * Hands solid boxes and area boxes to the bake geometry, each with its object's local-to-world
 * matrix, so center and size stay in local space until then. A box without volume is refused
 * before the geometry is touched.
 */
#include "engine/nav/NavSource.h"

#include "engine/core/SceneObject.h"
#include "engine/nav/NavGeometry.h"

namespace engine {

namespace {

// A single zero, negative or NaN edge fails the box.
bool Positive(const glm::vec3& size) {
    return size.x > 0.0f && size.y > 0.0f && size.z > 0.0f;
}

}  // namespace

void NavSource::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, size);
    LONGSHOT_FIELD(fields, center);
}

bool NavSource::AddTo(NavGeometry& geometry) const {
    if (!Positive(size)) {
        return false;
    }
    geometry.AddBox(GetTransform().LocalToWorld(), center, size);
    return true;
}

void NavAreaVolume::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, size);
    LONGSHOT_FIELD(fields, center);
    LONGSHOT_FIELD(fields, area);
}

// The name in area is not looked up here: the caller turns it into areaIndex.
bool NavAreaVolume::AddTo(NavGeometry& geometry, int areaIndex) const {
    if (!Positive(size)) {
        return false;
    }
    geometry.AddAreaBox(GetTransform().LocalToWorld(), center, size, areaIndex);
    return true;
}

}  // namespace engine
