#include "engine/ui/Graphic.h"

#include "engine/core/Fields.h"

namespace engine {

void UiBuildContext::AddQuad(const std::array<glm::vec2, 4>& local, const std::array<glm::vec2, 4>& uvs,
                             Color color, UiTexture texture) const {
    UiQuad quad;
    for (size_t i = 0; i < 4; ++i) {
        quad.positions[i] = glm::vec2(toScreen * glm::vec3(local[i], 1.0f));
    }
    quad.uvs = uvs;
    quad.color = color;
    quad.texture = texture;
    quad.clip = clip;
    list->quads.push_back(quad);
}

void Graphic::Reflect(Fields& fields) {
    fields("color", color)("raycastTarget", raycastTarget);
}

}  // namespace engine
