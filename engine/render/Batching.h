#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct MeshData;
class Material;

// One object to draw. No material means the default lit material in the item's own colour.
struct DrawItem {
    const MeshData* mesh = nullptr;
    const Material* material = nullptr;
    glm::mat4 model{1.0f};
    Color color;
    // Distance from the camera, for sorting see-through draws back to front.
    float distance = 0.0f;
    bool transparent = false;
};

// A run of items [first, first + count) drawn by one instanced call.
struct DrawBatch {
    const MeshData* mesh = nullptr;
    const Material* material = nullptr;
    bool transparent = false;
    std::size_t first = 0;
    std::size_t count = 0;
};

// Orders `items` for drawing (opaque grouped by material and mesh, then see-through ones back to front)
// and cuts them into batches of the same mesh and material. With batching off every item is its own batch.
void BuildBatches(std::vector<DrawItem>& items, bool batching, std::vector<DrawBatch>& outBatches);

}  // namespace engine
