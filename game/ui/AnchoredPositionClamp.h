#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Keeps an element's anchored position inside an area of the canvas.
class AnchoredPositionClamp : public engine::Component {
public:
    virtual void Initialize(engine::RectTransform& canvas) = 0;
    // The nearest allowed anchored position (z = 0); the element is not moved.
    virtual glm::vec3 Clamp(const engine::RectTransform& rectTransform) = 0;

protected:
    // Screen pixels per canvas unit: the canvas's scale factor, or the object's scale without a canvas.
    float CanvasScale(const engine::RectTransform& canvas) const;
};

// A box the size of the screen less `padding` pixels, centred on the anchor. A point outside is pulled
// straight toward the centre until it lies on the border.
class BoundsAnchoredPositionClamp : public AnchoredPositionClamp {
public:
    static constexpr const char* TypeName = "BoundsAnchoredPositionClamp";

    float padding = 100.0f;

    void Reflect(engine::Fields& fields) override;
    void Initialize(engine::RectTransform& canvas) override;
    glm::vec3 Clamp(const engine::RectTransform& rectTransform) override;

    // Half the box, canvas units.
    glm::vec2 Extents() const { return _extents; }

private:
    void Refresh();

    engine::Ref<engine::RectTransform> _canvas;
    glm::ivec2 _screen{0};
    glm::vec2 _extents{0.0f};
};

// A circle of `radius` (scaled by the canvas) around the anchor.
class RadiusAnchoredPositionClamp : public AnchoredPositionClamp {
public:
    static constexpr const char* TypeName = "RadiusAnchoredPositionClamp";

    float radius = 400.0f;

    void Reflect(engine::Fields& fields) override;
    void Initialize(engine::RectTransform& canvas) override;
    glm::vec3 Clamp(const engine::RectTransform& rectTransform) override;

private:
    float _scale = 1.0f;
};

}  // namespace game
