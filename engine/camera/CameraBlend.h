#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/camera/CameraState.h"
#include "engine/core/Fields.h"

namespace engine {

enum class BlendStyle { Cut, EaseInOut, Linear };

template <>
struct EnumNames<BlendStyle> {
    static constexpr std::pair<BlendStyle, const char*> values[] = {
        {BlendStyle::Cut, "Cut"}, {BlendStyle::EaseInOut, "EaseInOut"}, {BlendStyle::Linear, "Linear"}};
};

// How one camera hands over to the next.
struct BlendDefinition {
    BlendStyle style = BlendStyle::EaseInOut;
    // Seconds.
    float time = 2.0f;

    void Reflect(Fields& fields) {
        LONGSHOT_FIELD(fields, style);
        LONGSHOT_FIELD(fields, time, {0.0, 1e6});
    }
    bool IsCut() const { return style == BlendStyle::Cut || time <= 0.0f; }
    // Blend weight at a progress of 0..1.
    float Weight(float progress) const;
};

// A blend for one pair of cameras, by their names; "*" stands for any camera.
struct CustomBlend {
    std::string from = "*";
    std::string to = "*";
    BlendDefinition blend;

    void Reflect(Fields& fields) {
        LONGSHOT_FIELD(fields, from);
        LONGSHOT_FIELD(fields, to);
        LONGSHOT_FIELD(fields, blend);
    }
};

// The blend for from → to: an exact pair first, then "*" → to, then from → "*", then the fallback.
const BlendDefinition& FindBlend(const std::vector<CustomBlend>& custom, const BlendDefinition& fallback,
                                 std::string_view from, std::string_view to);

}  // namespace engine
