/*
 * Draws a render texture as a single tinted quad over the element's rectangle.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Fields.h"
#include "engine/render/RenderTexture.h"

namespace engine {

void RawImage::Reflect(Fields& fields) {
    Graphic::Reflect(fields);
    LONGSHOT_FIELD(fields, texture);
    LONGSHOT_FIELD(fields, uvRect);
}

void RawImage::Build(const UiBuildContext& context) {
    // Recorded before the null check, so an image without a texture is not seen as changed on
    // every comparison.
    builtTexture_ = texture;
    builtUvRect_ = uvRect;
    if (texture == nullptr) {
        return;
    }
    const UiRect& r = context.rect;
    const glm::vec2 uvMin(uvRect.x, uvRect.y);
    // A uvRect of (0.25, 0.5, 0.5, 0.5) spans (0.25, 0.5) to (0.75, 1).
    const glm::vec2 uvMax = uvMin + glm::vec2(uvRect.z, uvRect.w);
    UiQuad& quad = context.AddQuad({r.min, glm::vec2(r.max.x, r.min.y), r.max, glm::vec2(r.min.x, r.max.y)},
                                   {uvMin, glm::vec2(uvMax.x, uvMin.y), uvMax, glm::vec2(uvMin.x, uvMax.y)},
                                   color, UiTexture::Picture);
    quad.picture = texture;
}

}  // namespace engine
