#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A text drawn from the font atlas inside its rectangle. Lines break only at '\n'. With rich text on,
// <size=N> and <color=#RRGGBBAA> tags style parts of it (see RichText.h); a malformed tag is shown as
// written. Sizes are canvas units. Without a loaded font it draws nothing.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    float lineSpacing = 1.0f;

    void Reflect(Fields& fields) override;
    void Build(const UiBuildContext& context) override;

    void SetText(std::string value) { text = std::move(value); }
};

}  // namespace engine
