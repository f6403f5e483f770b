#pragma once

#include <glm/glm.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

namespace engine {

enum class SpriteShape { Rect, Circle, Ring, RoundedRect, Triangle, Heart };

template <>
struct EnumNames<SpriteShape> {
    static constexpr std::pair<SpriteShape, const char*> values[] = {
        {SpriteShape::Rect, "Rect"},         {SpriteShape::Circle, "Circle"},
        {SpriteShape::Ring, "Ring"},         {SpriteShape::RoundedRect, "RoundedRect"},
        {SpriteShape::Triangle, "Triangle"}, {SpriteShape::Heart, "Heart"}};
};

// The drawing of a vector sprite: white with antialiased edges, so images tint it with their colour.
// Sizes are pixels. A triangle points up; a heart stands on its point. `border` marks the edge that sliced
// images keep unstretched (rounded corners).
struct VectorShape {
    SpriteShape shape = SpriteShape::Rect;
    glm::ivec2 size{64, 64};
    float cornerRadius = 8.0f;
    float thickness = 8.0f;
    float border = 0.0f;

    void Reflect(Fields& fields) {
        LONGSHOT_FIELD(fields, shape);
        LONGSHOT_FIELD(fields, size);
        LONGSHOT_FIELD(fields, cornerRadius, {0.0, 4096.0});
        LONGSHOT_FIELD(fields, thickness, {0.0, 4096.0});
        LONGSHOT_FIELD(fields, border, {0.0, 4096.0});
    }
};

// A sprite in content, rasterised into the sprite atlas at start-up. Its id ("sprites/Circle") is what
// images name; its fields are the shape's.
class VectorSprite : public Asset {
public:
    static constexpr const char* TypeName = "VectorSprite";

    VectorShape vector;

    void Reflect(Fields& fields) override { vector.Reflect(fields); }
};

}  // namespace engine
