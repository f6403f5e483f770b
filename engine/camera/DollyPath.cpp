/*
 * Flattens local-space waypoints into a polyline of samples that carry their running length, and
 * answers queries by walking or searching it. Queries that read the samples call Refresh first,
 * which rebuilds them only when the waypoints or the smooth flag differ from the cached copies.
 * Normalised positions are fractions of the local length, turned into points by LocalPointAt;
 * PointAt moves those to world space, and TangentAt and RotationAt build on PointAt. The queries
 * are const yet write the mutable cache.
 */
#include "engine/camera/DollyPath.h"

#include <algorithm>

#include "engine/camera/CameraState.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// Four waypoints on a smooth path give 3 * 32 + 1 = 97 samples. A larger value follows the curve
// more closely but lengthens the linear scans in Length and ClosestPosition.
constexpr int SamplesPerSmoothSegment = 32;

// Yields p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend. Neighbouring segments share
// the tangent (p2 - p0) / 2 at their joint, so the path has no corners there.
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                     float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

}  // namespace

void DollyPath::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, waypoints);
    LONGSHOT_FIELD(fields, smooth);
}

void DollyPath::SetWorldWaypoints(const std::vector<glm::vec3>& points) {
    // Stored in local space, the points follow the object when it moves later.
    const glm::mat4 toLocal = GetTransform().WorldToLocal();
    waypoints.clear();
    waypoints.reserve(points.size());
    for (const glm::vec3& point : points) {
        waypoints.push_back(glm::vec3(toLocal * glm::vec4(point, 1.0f)));
    }
}

void DollyPath::Refresh() const {
    // The waypoints are a public field that can be edited in place, so a change is found by
    // comparing the whole list, not by a dirty flag.
    if (cacheValid_ && cachedSmooth_ == smooth && cachedWaypoints_ == waypoints) {
        return;
    }
    cachedWaypoints_ = waypoints;
    cachedSmooth_ = smooth;
    cacheValid_ = true;
    samples_.clear();
    const std::size_t count = waypoints.size();
    if (count == 0) {
        return;
    }
    samples_.push_back(Sample{waypoints[0], 0.0f});
    for (std::size_t i = 0; i + 1 < count; ++i) {
        // With two waypoints the repeated ends make the curve a straight line, so one step is
        // enough.
        const int steps = smooth && count > 2 ? SamplesPerSmoothSegment : 1;
        // The ends repeat so the curve starts and stops on the first and last waypoints.
        const glm::vec3& p0 = waypoints[i == 0 ? 0 : i - 1];
        const glm::vec3& p1 = waypoints[i];
        const glm::vec3& p2 = waypoints[i + 1];
        const glm::vec3& p3 = waypoints[std::min(i + 2, count - 1)];
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // The last step takes the waypoint itself, so rounding cannot pull the path off it;
            // with one step the curve is never evaluated.
            const glm::vec3 point = step == steps ? p2 : CatmullRom(p0, p1, p2, p3, t);
            const float distance = samples_.back().distance + glm::distance(samples_.back().point, point);
            samples_.push_back(Sample{point, distance});
        }
    }
}

glm::vec3 DollyPath::LocalPointAt(float normalized) const {
    Refresh();
    if (samples_.empty()) {
        return glm::vec3(0.0f);
    }
    const float total = samples_.back().distance;
    // A single waypoint, or several at the same spot, has no length to interpolate over.
    if (samples_.size() == 1 || total <= 0.0f) {
        return samples_.front().point;
    }
    const float target = std::clamp(normalized, 0.0f, 1.0f) * total;
    // With samples at 0, 4 and 10, position 0.7 gives target 7: the search finds the sample at 10,
    // and t = (7 - 4) / 6 = 0.5.
    auto after = std::lower_bound(samples_.begin(), samples_.end(), target,
                                  [](const Sample& sample, float d) { return sample.distance < d; });
    // Position 0 lands on the first sample, which has no predecessor to read.
    if (after == samples_.begin()) {
        return after->point;
    }
    if (after == samples_.end()) {
        return samples_.back().point;
    }
    const Sample& before = *(after - 1);
    const float span = after->distance - before.distance;
    const float t = span > 0.0f ? (target - before.distance) / span : 0.0f;
    return glm::mix(before.point, after->point, t);
}

float DollyPath::Length() const {
    Refresh();
    if (samples_.size() < 2) {
        return 0.0f;
    }
    float length = 0.0f;
    // Each sample is transformed before measuring because non-uniform scale stretches segments by
    // direction: a scale of (2, 1, 1) doubles a segment along x and leaves one along y alone.
    const Transform& transform = GetTransform();
    glm::vec3 previous = transform.TransformPoint(samples_.front().point);
    for (std::size_t i = 1; i < samples_.size(); ++i) {
        const glm::vec3 point = transform.TransformPoint(samples_[i].point);
        length += glm::distance(previous, point);
        previous = point;
    }
    return length;
}

glm::vec3 DollyPath::PointAt(float normalized) const {
    return GetTransform().TransformPoint(LocalPointAt(normalized));
}

glm::vec3 DollyPath::TangentAt(float normalized) const {
    Refresh();
    const float total = samples_.empty() ? 0.0f : samples_.back().distance;
    if (total <= 0.0f) {
        return GetTransform().Forward();
    }
    // A short chord around the point; at the ends it looks one way only.
    constexpr float h = 0.01f;
    const float a = std::clamp(normalized - h, 0.0f, 1.0f);
    const float b = std::clamp(normalized + h, 0.0f, 1.0f);
    const glm::vec3 chord = PointAt(b) - PointAt(a);
    // A path that doubles back can put both chord ends on one point, and normalising a zero vector
    // would give NaN.
    if (glm::dot(chord, chord) < 1e-12f) {
        return GetTransform().Forward();
    }
    return glm::normalize(chord);
}

glm::quat DollyPath::RotationAt(float normalized) const {
    return LookRotation(TangentAt(normalized));
}

float DollyPath::ClosestPosition(const glm::vec3& worldPoint) const {
    Refresh();
    if (samples_.size() < 2 || samples_.back().distance <= 0.0f) {
        return 0.0f;
    }
    const glm::vec3 local = GetTransform().InverseTransformPoint(worldPoint);
    // Negative means no segment has been measured yet. The strict comparison below keeps the
    // earliest segment on a tie.
    float bestDistance = -1.0f;
    float bestAlong = 0.0f;
    for (std::size_t i = 1; i < samples_.size(); ++i) {
        const glm::vec3 a = samples_[i - 1].point;
        const glm::vec3 ab = samples_[i].point - a;
        const float lengthSquared = glm::dot(ab, ab);
        // Projects the point onto the segment and clamps to its ends. For a = (0, 0, 0), ab = (4,
        // 0, 0) and local = (1, 3, 0), t = 4 / 16 = 0.25. Repeated waypoints give zero length and
        // skip the division.
        const float t =
            lengthSquared > 0.0f ? std::clamp(glm::dot(local - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
        const float d = glm::distance(local, a + ab * t);
        if (bestDistance < 0.0f || d < bestDistance) {
            bestDistance = d;
            bestAlong = glm::mix(samples_[i - 1].distance, samples_[i].distance, t);
        }
    }
    return bestAlong / samples_.back().distance;
}

}  // namespace engine
