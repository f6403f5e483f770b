/*
 * Caches the quads of a graphic and has Build make them again only when the rectangle, the colour,
 * another field or the UI's geometry version has changed.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Fields.h"
#include "engine/ui/UiSystem.h"

namespace engine {

UiQuad& UiBuildContext::AddQuad(const std::array<glm::vec2, 4>& local, const std::array<glm::vec2, 4>& uvs,
                                Color color, UiTexture texture) const {
    UiQuad& quad = quads->emplace_back();
    quad.positions = local;
    quad.uvs = uvs;
    quad.color = color;
    quad.texture = texture;
    return quad;
}

void Graphic::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, color);
    LONGSHOT_FIELD(fields, raycastTarget);
}

// Returns true when the quads were rebuilt and false when the cached ones still hold. `built_`
// forces the first build, whatever the other values are.
bool Graphic::Refresh(UiSystem& ui, const UiRect& rect) {
    if (built_ && rect == builtRect_ && color == builtColor_ && builtVersion_ == ui.GeometryVersion() &&
        !FieldsChanged()) {
        return false;
    }
    // AddQuad only appends, so without this the previous build's quads would stay in the list.
    quads_.clear();
    UiBuildContext context;
    context.rect = rect;
    context.quads = &quads_;
    context.ui = &ui;
    Build(context);
    built_ = true;
    builtRect_ = rect;
    builtColor_ = color;
    // Read after building: the first text or image bakes the atlases, which bumps the version.
    builtVersion_ = ui.GeometryVersion();
    return true;
}

}  // namespace engine
