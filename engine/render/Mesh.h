#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
};

// Triangles on the CPU. Front faces wind so that (b - a) × (c - a) points out of the surface.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t TriangleCount() const { return indices.size() / 3; }
};

// The shapes every scene is built from, in the sizes designers expect: a unit box, a sphere of diameter 1,
// a capsule and a cylinder 2 high and 1 across, a cone 1 high and 1 across, a 10 × 10 plane facing up; a
// gable roof (prism, ridge along X) and a four-sided pyramid, each filling the unit box.
enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Cone, Plane, Prism, Pyramid, Count };

template <>
struct EnumNames<PrimitiveType> {
    static constexpr std::pair<PrimitiveType, const char*> values[] = {
        {PrimitiveType::Box, "Box"},         {PrimitiveType::Sphere, "Sphere"},
        {PrimitiveType::Capsule, "Capsule"}, {PrimitiveType::Cylinder, "Cylinder"},
        {PrimitiveType::Cone, "Cone"},       {PrimitiveType::Plane, "Plane"},
        {PrimitiveType::Prism, "Prism"},     {PrimitiveType::Pyramid, "Pyramid"}};
};

MeshData MakePrimitive(PrimitiveType type);

// Every primitive made once per world and shared by all renderers.
class MeshLibrary {
public:
    const MeshData& Get(PrimitiveType type);

private:
    std::vector<std::pair<bool, MeshData>> meshes_{static_cast<std::size_t>(PrimitiveType::Count)};
};

}  // namespace engine
