#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Fields;

// A UI element's rectangle inside its parent's. The anchors are fractions of the parent rectangle: equal
// anchors pin the pivot to a point (the size is sizeDelta), apart they stretch the element with the parent
// (the size is the anchored span plus sizeDelta). anchoredPosition moves the pivot from its anchor point.
// Scale and rotation are the object's Transform local scale (x, y) and roll about z, so tweens that move
// transforms animate UI too; both turn about the pivot. Units are canvas reference units.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    void Reflect(Fields& fields) override;

    // Resolved by the UI layout (FramePhase::Layout, and before pointer handling).
    // The rectangle in the element's own space, the pivot at the origin.
    const UiRect& Rect() const { return rect_; }
    glm::vec2 Size() const { return rect_.Size(); }
    // Own space to screen pixels (origin bottom-left).
    const glm::mat3& LocalToScreen() const { return localToScreen_; }
    // Corners in screen pixels: bottom-left, bottom-right, top-right, top-left.
    std::array<glm::vec2, 4> ScreenCorners() const;
    // The screen-pixel box around the corners.
    UiRect ScreenRect() const;
    glm::vec2 ScreenToLocal(glm::vec2 screen) const;
    bool ContainsScreenPoint(glm::vec2 screen) const { return rect_.Contains(ScreenToLocal(screen)); }
    bool Resolved() const { return resolved_; }

    // Places this element's rectangle inside `parentRect` (the parent's own space) given the parent's
    // own-space-to-screen matrix.
    void Resolve(const UiRect& parentRect, const glm::mat3& parentToScreen);
    // Used for the canvas root: the rectangle and matrix are given.
    void SetResolved(const UiRect& rect, const glm::mat3& localToScreen);

private:
    UiRect rect_;
    glm::mat3 localToScreen_{1.0f};
    glm::mat3 screenToLocal_{1.0f};
    bool resolved_ = false;
};

}  // namespace engine
