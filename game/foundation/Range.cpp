/*
 * Blends, locates and limits values against the range types. The scalar overloads unpack a range's
 * ends and pass them to file-local helpers, which hold the rules for t outside [0, 1], empty
 * ranges and reversed ranges. Scalar inverse lerps are clamped, while the vector ones return the
 * raw projection.
 */
#include "game/foundation/Range.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace game::Range {

namespace {

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

float LerpClamped(float min, float max, float t) {
    return min + (max - min) * Clamp01(t);
}

float InverseLerpClamped(float min, float max, float v) {
    // Avoids 0 / 0 on an empty range. A reversed range still works: min 10, max 0, v 7.5 gives
    // -2.5 / -10 = 0.25.
    if (min == max) {
        return 0.0f;
    }
    return Clamp01((v - min) / (max - min));
}

template <class V>
float Project(const V& min, const V& max, const V& v) {
    const V span = max - min;
    const float lengthSquared = glm::dot(span, span);
    if (lengthSquared == 0.0f) {
        return 0.0f;
    }
    // Dividing by the squared length turns the dot product into a fraction of the segment: from
    // (0, 0) to (4, 0), v = (6, 3) gives 24 / 16 = 1.5, and the sideways 3 has no effect.
    return glm::dot(v - min, span) / lengthSquared;
}

// Not std::clamp: designers can type a reversed range and that must not be undefined behaviour.
float ClampTo(float min, float max, float v) {
    // The test against min comes first, which decides reversed ranges: with min 5 and max 2, v = 3
    // returns 5 and v = 6 returns 2.
    if (v < min) {
        return min;
    }
    if (v > max) {
        return max;
    }
    return v;
}

}  // namespace

float Lerp(const FloatRange& range, float t) {
    return LerpClamped(range.min, range.max, t);
}
float Lerp(const FloatRange01& range, float t) {
    return LerpClamped(range.min, range.max, t);
}
float Lerp(const IntRange& range, float t) {
    // The ends become floats before the subtraction, so the result keeps its fraction: 1 to 4 at t
    // = 0.5 gives 2.5.
    return LerpClamped(static_cast<float>(range.min), static_cast<float>(range.max), t);
}
glm::vec2 Lerp(const Vector2Range& range, float t) {
    return range.min + (range.max - range.min) * Clamp01(t);
}
glm::vec3 Lerp(const Vector3Range& range, float t) {
    return range.min + (range.max - range.min) * Clamp01(t);
}

glm::quat Lerp(const QuaternionRange& range, float t) {
    const float k = Clamp01(t);
    // q and -q are the same rotation. A negative dot product means the ends lie more than a
    // quarter turn apart as 4D vectors, so negating one gives the shorter blend.
    const glm::quat to = glm::dot(range.min, range.max) < 0.0f ? -range.max : range.max;
    // Between two different unit quaternions the weighted sum is shorter than 1, so it must be
    // normalised to be a rotation again.
    return glm::normalize(range.min * (1.0f - k) + to * k);
}

float InverseLerp(const FloatRange& range, float v) {
    return InverseLerpClamped(range.min, range.max, v);
}
float InverseLerp(const FloatRange01& range, float v) {
    return InverseLerpClamped(range.min, range.max, v);
}
float InverseLerp(const IntRange& range, float v) {
    return InverseLerpClamped(static_cast<float>(range.min), static_cast<float>(range.max), v);
}
float InverseLerp(const Vector2Range& range, const glm::vec2& v) {
    return Project(range.min, range.max, v);
}
float InverseLerp(const Vector3Range& range, const glm::vec3& v) {
    return Project(range.min, range.max, v);
}

float Clamp(const FloatRange& range, float v) {
    return ClampTo(range.min, range.max, v);
}
float Clamp(const FloatRange01& range, float v) {
    return ClampTo(range.min, range.max, v);
}

glm::vec3 Random(const Bounds& bounds, engine::Random& random) {
    const glm::vec3 min = bounds.Min();
    const glm::vec3 max = bounds.Max();
    // Separate statements fix the draw order; swapping them would give other points for the same
    // seed.
    const float x = RandomBetween(random, min.x, max.x);
    const float y = RandomBetween(random, min.y, max.y);
    const float z = RandomBetween(random, min.z, max.z);
    return {x, y, z};
}

}  // namespace game::Range
