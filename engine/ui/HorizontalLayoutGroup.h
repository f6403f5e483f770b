#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    void Reflect(Fields& fields) {
        LONGSHOT_FIELD(fields, left);
        LONGSHOT_FIELD(fields, right);
        LONGSHOT_FIELD(fields, top);
        LONGSHOT_FIELD(fields, bottom);
    }
};

// Places the active children with a RectTransform side by side, left to right in sibling order, inside the
// padding, `spacing` apart; the row and each child within it sit by childAlignment. Children keep their
// sizes; the group drives their anchors (top-left point) and anchored positions during layout.
class HorizontalLayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Reflect(Fields& fields) override {
        LONGSHOT_FIELD(fields, padding);
        LONGSHOT_FIELD(fields, spacing);
        LONGSHOT_FIELD(fields, childAlignment);
    }

    // Arranges the children inside `ownRect` (this element's rectangle in its own space).
    void Arrange(const UiRect& ownRect) const;
};

}  // namespace engine
