/*
 * Turns an image's fields into textured quads in the element's own space. Build first records the
 * fields it reads, then looks up the sprite's region and takes one of two paths: a nine-part grid
 * for a sliced sprite that has a border, or a list of unit-square pieces stretched over the
 * rectangle. FieldsChanged compares the live fields with the recorded ones, so a new field that
 * affects the quads has to be added to both.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/FillGeometry.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Image::Reflect(Fields& fields) {
    Graphic::Reflect(fields);
    LONGSHOT_FIELD(fields, sprite);
    fields("imageType", type);
    LONGSHOT_FIELD(fields, fillMethod);
    LONGSHOT_FIELD(fields, fillAmount, {0.0, 1.0});
    LONGSHOT_FIELD(fields, fillOrigin, {0.0, 3.0});
    LONGSHOT_FIELD(fields, fillClockwise);
}

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

bool Image::FieldsChanged() const {
    return sprite != builtSprite_ || type != builtType_ || fillMethod != builtFillMethod_ ||
           fillAmount != builtFillAmount_ || fillOrigin != builtFillOrigin_ ||
           fillClockwise != builtFillClockwise_;
}

void Image::Build(const UiBuildContext& context) {
    // Recorded before any path is taken, so the sliced path's early return cannot leave stale
    // copies that make FieldsChanged report a change every time.
    builtSprite_ = sprite;
    builtType_ = type;
    builtFillMethod_ = fillMethod;
    builtFillAmount_ = fillAmount;
    builtFillOrigin_ = fillOrigin;
    builtFillClockwise_ = fillClockwise;

    const SpriteRegion& region = context.ui->SpriteFor(sprite);
    const UiRect& rect = context.rect;
    // A sliced image whose region has no border falls through and is drawn as one stretched quad.
    if (type == ImageType::Sliced && region.border > 0.0f) {
        BuildSliced(context, region);
        return;
    }
    std::vector<UnitQuad>& pieces = pieces_;
    pieces.clear();
    if (type == ImageType::Filled) {
        switch (fillMethod) {
            case FillMethod::Horizontal:
                HorizontalFill(fillAmount, fillOrigin, pieces);
                break;
            case FillMethod::Vertical:
                VerticalFill(fillAmount, fillOrigin, pieces);
                break;
            case FillMethod::Radial360:
                RadialFill360(fillAmount, fillOrigin, fillClockwise, pieces);
                break;
        }
    } else {
        // Corners run bottom-left, bottom-right, top-right, top-left, the order AddQuad expects.
        pieces.push_back({glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)});
    }
    for (const UnitQuad& piece : pieces) {
        std::array<glm::vec2, 4> local{};
        std::array<glm::vec2, 4> uvs{};
        for (size_t i = 0; i < 4; ++i) {
            // The same unit point picks the place in the rectangle and in the sprite's region, so
            // a partial piece crops the sprite instead of squeezing it. With rect.min (-50, -10)
            // and size (100, 20), the point (0.5, 1) lands at (0, 10).
            local[i] = rect.min + piece[i] * rect.Size();
            uvs[i] = region.uv.At(piece[i]);
        }
        context.AddQuad(local, uvs, color, UiTexture::Sprites);
    }
}

void Image::BuildSliced(const UiBuildContext& context, const SpriteRegion& region) const {
    const UiRect& rect = context.rect;
    const glm::vec2 spriteSize(region.size);
    // A rectangle smaller than both borders shrinks them evenly.
    glm::vec2 border(region.border);
    const glm::vec2 room = rect.Size() * 0.5f;
    // Limited per axis: a border of 12 in a 16 by 100 rectangle becomes (8, 12), leaving the
    // middle column with no width. The inner maximum keeps a negative size from giving a negative
    // border.
    border = glm::min(border, glm::max(room, glm::vec2(0.0f)));
    const float xs[4] = {rect.min.x, rect.min.x + border.x, rect.max.x - border.x, rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + border.y, rect.max.y - border.y, rect.max.y};
    // Uses the sprite's full border, not the shrunk one, so a small rectangle squeezes whole
    // corners rather than cutting them. A border of 12 on a sprite 48 wide gives 0, 0.25, 0.75, 1.
    const float us[4] = {0.0f, region.border / spriteSize.x, 1.0f - region.border / spriteSize.x, 1.0f};
    const float vs[4] = {0.0f, region.border / spriteSize.y, 1.0f - region.border / spriteSize.y, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const std::array<glm::vec2, 4> local = {
                glm::vec2(xs[column], ys[row]), glm::vec2(xs[column + 1], ys[row]),
                glm::vec2(xs[column + 1], ys[row + 1]), glm::vec2(xs[column], ys[row + 1])};
            const std::array<glm::vec2, 4> uvs = {
                region.uv.At({us[column], vs[row]}), region.uv.At({us[column + 1], vs[row]}),
                region.uv.At({us[column + 1], vs[row + 1]}), region.uv.At({us[column], vs[row + 1]})};
            context.AddQuad(local, uvs, color, UiTexture::Sprites);
        }
    }
}

}  // namespace engine
