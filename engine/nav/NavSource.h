#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

class NavGeometry;

// A solid box of static level geometry for the navmesh bake (ground slabs, buildings, walls). Its top
// is walkable when flat enough; its sides block. Static colliders will feed the bake the same way.
class NavSource : public Component {
public:
    static constexpr const char* TypeName = "NavSource";

    glm::vec3 size{1.0f};
    glm::vec3 center{0.0f};

    void Reflect(Fields& fields) override;
    // Adds the box in world space; false (adding nothing) when its size is not positive.
    bool AddTo(NavGeometry& geometry) const;
};

// A box that gives the navmesh inside it a named area ("Boss"). Later volumes win where they overlap.
class NavAreaVolume : public Component {
public:
    static constexpr const char* TypeName = "NavAreaVolume";

    glm::vec3 size{1.0f};
    glm::vec3 center{0.0f};
    std::string area = "Walkable";

    void Reflect(Fields& fields) override;
    // Marks the box as area `areaIndex`; false when its size is not positive.
    bool AddTo(NavGeometry& geometry, int areaIndex) const;
};

}  // namespace engine
