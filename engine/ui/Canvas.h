#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Fields;

// The root of a screen-space UI. Its children with a RectTransform are laid out inside the screen and
// drawn in hierarchy order. Sizes are in reference units: the canvas scales them to the screen with
//   scale = 2 ^ lerp(log2(screenW / refW), log2(screenH / refH), matchWidthOrHeight)
// so 0 keeps the reference width across the screen, 1 (the default, portrait phones) keeps the reference
// height, and values between blend the two.
class Canvas : public Component {
public:
    static constexpr glm::vec2 DefaultReferenceResolution{1080.0f, 1920.0f};

    glm::vec2 referenceResolution = DefaultReferenceResolution;
    float matchWidthOrHeight = 1.0f;
    // Canvases draw in ascending order; equal orders keep the order they were enabled in.
    int sortOrder = 0;

    void Reflect(Fields& fields) override;

    float ScaleFactor(glm::vec2 screenSize) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
