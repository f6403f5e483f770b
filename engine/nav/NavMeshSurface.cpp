/*
 * Ties a level's navmesh to the lifetime of this component and supplies the box it is baked in.
 * Enabling asks the service to build under Key(), and disabling unloads only if that same key is
 * still current. Both work on the root object, so the surface may sit anywhere in the level.
 */
#include "engine/nav/NavMeshSurface.h"

#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationService.h"

namespace engine {

void NavMeshSurface::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, size, {0.01, 1e6});
    LONGSHOT_FIELD(fields, center);
    LONGSHOT_FIELD(fields, levelKey);
    LONGSHOT_FIELD(fields, buildOnEnable);
}

std::string NavMeshSurface::Key() const {
    return levelKey.empty() ? GetTransform().Root().Object().Name() : levelKey;
}

NavBounds NavMeshSurface::WorldBounds() const {
    NavBounds bounds;
    // Written as a negated test so that a NaN size also gives the default bounds.
    if (!(size.x > 0.0f && size.y > 0.0f && size.z > 0.0f)) {
        return bounds;
    }
    // Starts inside out so that the first corner replaces both ends.
    bounds.min = glm::vec3(std::numeric_limits<float>::max());
    bounds.max = glm::vec3(std::numeric_limits<float>::lowest());
    const glm::mat4& toWorld = GetTransform().LocalToWorld();
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the side on x, y and z: i = 5 gives (+0.5, -0.5, +0.5).
        const glm::vec3 sign((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        const glm::vec3 corner(toWorld * glm::vec4(center + sign * size, 1.0f));
        bounds.min = glm::min(bounds.min, corner);
        bounds.max = glm::max(bounds.max, corner);
    }
    return bounds;
}

void NavMeshSurface::OnEnable() {
    if (buildOnEnable) {
        GetWorld().Get<NavigationService>().BuildLevel(Key(), GetTransform().Root().Object());
    }
}

void NavMeshSurface::OnDisable() {
    NavigationService* service = GetWorld().Find<NavigationService>();
    // Another level may have been built since, and its mesh must stay.
    if (buildOnEnable && service != nullptr && service->HasNavMesh() && service->CurrentKey() == Key()) {
        service->Meshes().Unload();
    }
}

}  // namespace engine
