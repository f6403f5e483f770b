#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/foundation/Bounds.h"
#include "game/foundation/FloatRange.h"
#include "game/foundation/FloatRange01.h"
#include "game/foundation/IntRange.h"
#include "game/foundation/QuaternionRange.h"
#include "game/foundation/Vector2Range.h"
#include "game/foundation/Vector3Range.h"

namespace game::Range {

// min + (max - min) * t, with t clamped to [0, 1].
float Lerp(const FloatRange& range, float t);
float Lerp(const FloatRange01& range, float t);
float Lerp(const IntRange& range, float t);
glm::vec2 Lerp(const Vector2Range& range, float t);
glm::vec3 Lerp(const Vector3Range& range, float t);
// Normalised linear blend; takes the shorter way round, so the result may be the negated quaternion
// of the same rotation.
glm::quat Lerp(const QuaternionRange& range, float t);

// Where v lies between min and max, clamped to [0, 1]; 0 for an empty range (min == max).
float InverseLerp(const FloatRange& range, float v);
float InverseLerp(const FloatRange01& range, float v);
float InverseLerp(const IntRange& range, float v);
// Projection of v onto the segment min..max, not clamped; 0 when min == max.
float InverseLerp(const Vector2Range& range, const glm::vec2& v);
float InverseLerp(const Vector3Range& range, const glm::vec3& v);

// v limited to [min, max]. A reversed range (min > max) gives min below min and max above max.
float Clamp(const FloatRange& range, float v);
float Clamp(const FloatRange01& range, float v);

// A point inside the box, each component uniform between the box's min and max, x first.
glm::vec3 Random(const Bounds& bounds, engine::Random& random);

}  // namespace game::Range
