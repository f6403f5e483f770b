/*
 * Turns a list of points into a polyline that can be queried by distance travelled. Build must run
 * first: it fills parallel arrays of points, tangents and normals plus the running distances, and
 * replaces any earlier path. The distance queries then wrap the input, find its segment by binary
 * search and blend the values at the segment's two ends. The closest-point queries scan the
 * segments instead. The queries only read these arrays, and paths with fewer than two points get
 * fixed answers.
 */
#include "engine/tween/SampledPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Avoids dividing by a length near zero, which would put NaN or huge values into the frames.
glm::vec3 SafeNormalize(const glm::vec3& v, const glm::vec3& fallback) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : fallback;
}

// A first normal at right angles to the tangent: level (to the right) unless the path starts straight up.
glm::vec3 FirstNormal(const glm::vec3& tangent) {
    // A path along +Z gives (1, 0, 0). For a vertical tangent this product vanishes, so world Z
    // takes the place of world up.
    glm::vec3 normal = glm::cross(glm::vec3(0, 1, 0), tangent);
    if (glm::length(normal) < 1e-4f) {
        normal = glm::cross(glm::vec3(0, 0, 1), tangent);
    }
    return glm::normalize(normal);
}

}  // namespace

void SampledPath::Build(std::vector<glm::vec3> points, bool closed) {
    points_.clear();
    for (const glm::vec3& p : points) {
        // Drops repeated points, so that neighbours are always apart and the divisions by c1 below
        // have a non-zero divisor.
        if (points_.empty() || glm::distance(points_.back(), p) > 1e-6f) {
            points_.push_back(p);
        }
    }
    // The closing segment is implied by closed_, so a repeated first point at the end would add a
    // segment of no length.
    if (closed && points_.size() > 2 && glm::distance(points_.back(), points_.front()) <= 1e-6f) {
        points_.pop_back();
    }
    // With fewer than three distinct points left, the path is treated as open even if closed was
    // asked for.
    closed_ = closed && points_.size() > 2;
    const std::size_t n = points_.size();
    // A closed path gets one extra entry for the way back to vertex 0. A closed unit square has 4
    // points but distances 0, 1, 2, 3, 4; the i % n below supplies that last corner.
    distances_.assign(n + (closed_ ? 1 : 0), 0.0f);
    for (std::size_t i = 1; i < distances_.size(); ++i) {
        distances_[i] = distances_[i - 1] + glm::distance(points_[i - 1], points_[i % n]);
    }
    length_ = distances_.empty() ? 0.0f : distances_.back();

    tangents_.assign(n, glm::vec3(0, 0, 1));
    for (std::size_t i = 0; i < n && n > 1; ++i) {
        const bool first = i == 0;
        const bool last = i + 1 == n;
        const glm::vec3& previous = first ? (closed_ ? points_[n - 1] : points_[0]) : points_[i - 1];
        const glm::vec3& next = last ? (closed_ ? points_[0] : points_[n - 1]) : points_[i + 1];
        // The direction is taken from the neighbour before to the one after, or from the single
        // neighbour at an open end. Where the path doubles back on itself these coincide, and the
        // previous tangent is kept.
        tangents_[i] = SafeNormalize(next - previous, i > 0 ? tangents_[i - 1] : glm::vec3(0, 0, 1));
    }

    // Rotation-minimising frames by double reflection: the normal turns only as much as the path does.
    normals_.assign(n, glm::vec3(1, 0, 0));
    if (n > 0) {
        normals_[0] = FirstNormal(tangents_[0]);
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const glm::vec3 v1 = points_[i + 1] - points_[i];
        const float c1 = glm::dot(v1, v1);
        // First reflection: mirrors the frame in the plane halfway between the two points. The
        // second, below, turns the mirrored tangent onto the real one and carries the normal with
        // it.
        const glm::vec3 rL = normals_[i] - (2.0f / c1) * glm::dot(v1, normals_[i]) * v1;
        const glm::vec3 tL = tangents_[i] - (2.0f / c1) * glm::dot(v1, tangents_[i]) * v1;
        const glm::vec3 v2 = tangents_[i + 1] - tL;
        const float c2 = glm::dot(v2, v2);
        // When the mirrored tangent already matches, c2 is near zero and the second reflection is
        // left out to avoid the division.
        const glm::vec3 r = c2 > 1e-12f ? rL - (2.0f / c2) * glm::dot(v2, rL) * v2 : rL;
        // Keep it exactly at right angles to the tangent despite rounding.
        normals_[i + 1] = SafeNormalize(r - glm::dot(r, tangents_[i + 1]) * tangents_[i + 1],
                                        FirstNormal(tangents_[i + 1]));
    }
}

float SampledPath::Wrap(float distance, EndOfPathInstruction end) const {
    // Must come first, because fmod by a zero length gives NaN.
    if (length_ <= 0.0f) {
        return 0.0f;
    }
    switch (end) {
        case EndOfPathInstruction::Loop: {
            // fmod keeps the sign of its input, so negative results are shifted up. With length
            // 10, 12 gives 2, -3 gives 7 and exactly 10 gives 0, the start.
            float d = std::fmod(distance, length_);
            return d < 0.0f ? d + length_ : d;
        }
        case EndOfPathInstruction::Reverse: {
            // There and back is one period. With length 10, 13 gives 7 and -3 becomes 17, then 3;
            // exactly 10 stays at the end.
            const float span = 2.0f * length_;
            float d = std::fmod(distance, span);
            if (d < 0.0f) {
                d += span;
            }
            return d > length_ ? span - d : d;
        }
        case EndOfPathInstruction::Stop:
            return std::clamp(distance, 0.0f, length_);
    }
    return 0.0f;
}

SampledPath::Place SampledPath::Locate(float distance, EndOfPathInstruction end) const {
    if (distances_.size() < 2) {
        return {};
    }
    const float d = Wrap(distance, end);
    // Finds the first vertex beyond d; the one before it starts the segment. With distances 0, 2,
    // 5 and d = 3 the index is 1 and t is 1/3.
    const auto above = std::upper_bound(distances_.begin(), distances_.end(), d);
    const std::size_t segments = distances_.size() - 1;
    std::size_t index =
        above == distances_.begin() ? 0 : static_cast<std::size_t>(above - distances_.begin()) - 1;
    // At d equal to the full length no vertex lies beyond, so the index is pulled back to the last
    // segment and t becomes 1.
    index = std::min(index, segments - 1);
    const float span = distances_[index + 1] - distances_[index];
    return Place{index, span > 0.0f ? std::clamp((d - distances_[index]) / span, 0.0f, 1.0f) : 0.0f};
}

glm::vec3 SampledPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    if (points_.empty()) {
        return glm::vec3(0.0f);
    }
    const Place place = Locate(distance, end);
    if (points_.size() == 1) {
        return points_[0];
    }
    // Next leads from the last vertex to vertex 0, which makes the closing segment work. On an
    // open path the index stops one short of the last vertex, so it doesn't wrap.
    return glm::mix(points_[place.index], points_[Next(place.index)], place.t);
}

glm::vec3 SampledPath::GetPointAtTime(float time, EndOfPathInstruction end) const {
    return GetPointAtDistance(time * length_, end);
}

glm::vec3 SampledPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
    if (points_.size() < 2) {
        return glm::vec3(0, 0, 1);
    }
    const Place place = Locate(distance, end);
    // A blend of two unit vectors is shorter than 1 and needs normalising; if opposite tangents
    // cancel, the segment's starting tangent is used.
    return SafeNormalize(glm::mix(tangents_[place.index], tangents_[Next(place.index)], place.t),
                         tangents_[place.index]);
}

glm::vec3 SampledPath::GetNormalAtDistance(float distance, EndOfPathInstruction end) const {
    if (points_.size() < 2) {
        return glm::vec3(1, 0, 0);
    }
    const Place place = Locate(distance, end);
    return SafeNormalize(glm::mix(normals_[place.index], normals_[Next(place.index)], place.t),
                         normals_[place.index]);
}

glm::quat SampledPath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
    const glm::vec3 forward = GetDirectionAtDistance(distance, end);
    const glm::vec3 side = GetNormalAtDistance(distance, end);
    // The blended normal may no longer be at right angles to the direction, so up is taken from
    // both and right is rebuilt from up. Forward stays exact, and the matrix maps local +Z onto
    // it.
    const glm::vec3 up = SafeNormalize(glm::cross(forward, side), glm::vec3(0, 1, 0));
    const glm::vec3 right = glm::cross(up, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, up, forward)));
}

SampledPath::Place SampledPath::Closest(const glm::vec3& position) const {
    Place best;
    float bestSquared = std::numeric_limits<float>::max();
    const std::size_t segments = distances_.size() > 0 ? distances_.size() - 1 : 0;
    for (std::size_t i = 0; i < segments; ++i) {
        const glm::vec3& a = points_[i];
        const glm::vec3 ab = points_[Next(i)] - a;
        const float lengthSquared = glm::dot(ab, ab);
        // Projects the position onto the segment and clamps to its ends, so a point past a corner
        // gets the corner.
        const float t =
            lengthSquared > 0.0f ? std::clamp(glm::dot(position - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
        const glm::vec3 offset = a + ab * t - position;
        const float squared = glm::dot(offset, offset);
        // The strict comparison keeps the earliest segment when several are equally near.
        if (squared < bestSquared) {
            bestSquared = squared;
            best = Place{i, t};
        }
    }
    return best;
}

glm::vec3 SampledPath::GetClosestPointOnPath(const glm::vec3& position) const {
    if (points_.size() < 2) {
        return points_.empty() ? glm::vec3(0.0f) : points_[0];
    }
    const Place place = Closest(position);
    return glm::mix(points_[place.index], points_[Next(place.index)], place.t);
}

float SampledPath::GetClosestDistanceAlongPath(const glm::vec3& position) const {
    if (points_.size() < 2) {
        return 0.0f;
    }
    const Place place = Closest(position);
    // Uses index + 1 rather than Next, because distances_ has its own closing entry. Halfway along
    // the last side of a closed unit square this blends 3 and 4 to 3.5; wrapping to entry 0 would
    // give 1.5.
    return glm::mix(distances_[place.index], distances_[place.index + 1], place.t);
}

}  // namespace engine
