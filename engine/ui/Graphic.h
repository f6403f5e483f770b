#pragma once

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Fields;
class UiSystem;

// What a graphic needs to add its quads: its rectangle (own space), the matrix to screen pixels, the clip.
struct UiBuildContext {
    UiRect rect;
    glm::mat3 toScreen{1.0f};
    UiRect clip = UiRect::Unbounded();
    UiDrawList* list = nullptr;
    UiSystem* ui = nullptr;

    // Adds a quad given in own space (corners bottom-left, bottom-right, top-right, top-left).
    void AddQuad(const std::array<glm::vec2, 4>& local, const std::array<glm::vec2, 4>& uvs, Color color,
                 UiTexture texture) const;
};

// Something the UI draws on a RectTransform: images and texts. Drawn in hierarchy order; a raycast
// target takes part in pointer hit-testing.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    void Reflect(Fields& fields) override;
    void SetColor(Color value) { color = value; }

    virtual void Build(const UiBuildContext& context) = 0;
};

}  // namespace engine
