#pragma once

#include <glm/glm.hpp>

#include "engine/ui/Graphic.h"

namespace engine {

class RenderTexture;

// A camera's picture (the scope view, the X-ray window) shown over its rectangle, tinted by the colour.
// `uvRect` (x, y, width, height, from the picture's bottom-left, 0..1) picks the part shown. Without a
// texture, or before a camera has drawn into it (always, headless), nothing is drawn.
class RawImage : public Graphic {
public:
    static constexpr const char* TypeName = "RawImage";

    RenderTexture* texture = nullptr;
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void Reflect(Fields& fields) override;

protected:
    void Build(const UiBuildContext& context) override;
    bool FieldsChanged() const override { return texture != builtTexture_ || uvRect != builtUvRect_; }

private:
    RenderTexture* builtTexture_ = nullptr;
    glm::vec4 builtUvRect_{0.0f};
};

}  // namespace engine
