#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/nav/NavGeometry.h"

namespace engine {

// The box a level's navmesh is baked in (size and centre in the object's space). When enabled it builds
// the navmesh of its level (everything under its root object), baking only the first time a level key
// is seen. It runs early so the mesh exists before the level's agents wake.
class NavMeshSurface : public Component {
public:
    static constexpr const char* TypeName = "NavMeshSurface";
    static constexpr int ExecutionOrder = -50;

    glm::vec3 size{100.0f, 20.0f, 100.0f};
    glm::vec3 center{0.0f};
    // The cache key; empty means the root object's name (a copied template keeps the template's name).
    std::string levelKey;
    bool buildOnEnable = true;

    void Reflect(Fields& fields) override;

    std::string Key() const;
    // World-space bounds of the box (a turned box gives the box around it); empty for a non-positive size.
    NavBounds WorldBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
