/*
 * Turns blend progress into a weight and picks the blend for a pair of camera names.
 */
#include "engine/camera/CameraBlend.h"

#include <algorithm>

namespace engine {

float BlendDefinition::Weight(float progress) const {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    switch (style) {
        case BlendStyle::Cut:
            return 1.0f;
        case BlendStyle::Linear:
            return t;
        case BlendStyle::EaseInOut:
            // Zero slope at both ends: a progress of 0.25 gives 0.0625 × 2.5, about 0.156.
            return t * t * (3.0f - 2.0f * t);
    }
    return t;
}

// The result refers into `custom` or to `fallback`, so it must not outlive them or a change to the
// list. Among duplicate entries the first wins.
const BlendDefinition& FindBlend(const std::vector<CustomBlend>& custom, const BlendDefinition& fallback,
                                 std::string_view from, std::string_view to) {
    auto find = [&](std::string_view f, std::string_view t) -> const CustomBlend* {
        for (const CustomBlend& entry : custom) {
            if (entry.from == f && entry.to == t) {
                return &entry;
            }
        }
        return nullptr;
    };
    if (const CustomBlend* exact = find(from, to)) {
        return exact->blend;
    }
    // Here "*" is compared as plain text, so it finds only entries that literally hold "*".
    if (const CustomBlend* anyFrom = find("*", to)) {
        return anyFrom->blend;
    }
    if (const CustomBlend* anyTo = find(from, "*")) {
        return anyTo->blend;
    }
    if (const CustomBlend* any = find("*", "*")) {
        return any->blend;
    }
    return fallback;
}

}  // namespace engine
