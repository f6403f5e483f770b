#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Fields;
class UiSystem;

// What a graphic needs to make its quads: its rectangle in own space (the pivot at the origin) and the
// list to add them to. Quads stay in own space: the UI maps them to the screen and clips them, so an
// element that only moves keeps its quads.
struct UiBuildContext {
    UiRect rect;
    std::vector<UiQuad>* quads = nullptr;
    UiSystem* ui = nullptr;

    // Adds a quad given in own space (corners bottom-left, bottom-right, top-right, top-left).
    UiQuad& AddQuad(const std::array<glm::vec2, 4>& local, const std::array<glm::vec2, 4>& uvs, Color color,
                    UiTexture texture) const;
};

// Something the UI draws on a RectTransform: images and texts. Drawn in hierarchy order; a raycast
// target takes part in pointer hit-testing. A graphic keeps the quads of its last build and builds again
// only when its rectangle's size, its colour, the atlases or its own fields changed.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    void Reflect(Fields& fields) override;
    void SetColor(Color value) { color = value; }

    // The quads of the last build, in own space and unclipped.
    const std::vector<UiQuad>& LocalQuads() const { return quads_; }

protected:
    // Adds the quads for context.rect, and remembers the fields it read for FieldsChanged.
    virtual void Build(const UiBuildContext& context) = 0;
    // Whether a field the last Build read (other than colour) has changed since.
    virtual bool FieldsChanged() const = 0;

private:
    friend class UiSystem;

    // Builds again when anything the quads come from changed; true when it did.
    bool Refresh(UiSystem& ui, const UiRect& rect);

    std::vector<UiQuad> quads_;
    UiRect builtRect_;
    Color builtColor_;
    int builtVersion_ = 0;
    bool built_ = false;
    // Set by the UiSystem on every build: tells it whether the draw list is still current.
    std::uint64_t revision_ = 0;
};

}  // namespace engine
