#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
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

    void SetText(std::string value) { text = std::move(value); }

protected:
    void Build(const UiBuildContext& context) override;
    bool FieldsChanged() const override;

private:
    struct LineMetrics {
        float width = 0.0f;
        float size = 0.0f;  // the largest size on the line
    };

    // What the last build read, and its buffers (kept so a changing text builds without allocating).
    std::string builtText_;
    float builtFontSize_ = 0.0f;
    TextAnchor builtAlignment_ = TextAnchor::UpperLeft;
    bool builtRichText_ = true;
    float builtLineSpacing_ = 0.0f;
    RichTextParser parser_;
    std::vector<LineMetrics> lines_;
};

}  // namespace engine
