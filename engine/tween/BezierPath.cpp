/*
 * Turns control points into a polyline whose vertices lie a fixed distance apart along a chain of
 * cubic curves. BezierPoints expands the stored points into anchor, handle, handle, anchor order,
 * and Rebuild samples those curves densely, walks the samples to place the vertices and gives them
 * to path_. Points read from JSON are checked against the owner's closed and controlMode flags,
 * while SetPoints stores what it gets and leaves a wrong count to Rebuild.
 */
#include "engine/tween/BezierPath.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The four weights add up to 1: t = 0 gives a, t = 1 gives d, and t = 0.5 weighs the points 1/8,
// 3/8, 3/8, 1/8.
glm::vec3 Bezier(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, float t) {
    const float u = 1.0f - t;
    return u * u * u * a + 3.0f * u * u * t * b + 3.0f * u * t * t * c + t * t * t * d;
}

// Smooth handles through the anchors (the curve a Catmull-Rom spline would draw); open ends run straight on.
std::vector<glm::vec3> AutomaticHandles(const std::vector<glm::vec3>& anchors, bool closed) {
    // Needs at least two anchors, which BezierPoints ensures through ValidCount; with none, n - 1
    // would wrap around. An open path of 4 anchors gives 10 points. A closed one of 3 gives 9,
    // ending on a handle without repeating the first anchor.
    const std::size_t n = anchors.size();
    auto anchor = [&](std::ptrdiff_t i) -> glm::vec3 {
        const auto count = static_cast<std::ptrdiff_t>(n);
        if (closed) {
            // The remainder of a negative number is negative in C++, so count is added before the
            // second one: for 4 anchors, -1 becomes 3.
            return anchors[static_cast<std::size_t>(((i % count) + count) % count)];
        }
        if (i < 0) {
            return 2.0f * anchors[0] - anchors[1];
        }
        if (i >= count) {
            return 2.0f * anchors[n - 1] - anchors[n - 2];
        }
        return anchors[static_cast<std::size_t>(i)];
    };
    std::vector<glm::vec3> result;
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t s = 0; s < segments; ++s) {
        const auto i = static_cast<std::ptrdiff_t>(s);
        result.push_back(anchor(i));
        // The tangent at an anchor is half the distance between its neighbours, and a cubic's
        // handle sits a third of the tangent away, hence the 6.
        result.push_back(anchor(i) + (anchor(i + 1) - anchor(i - 1)) / 6.0f);
        result.push_back(anchor(i + 1) - (anchor(i + 2) - anchor(i)) / 6.0f);
    }
    if (!closed) {
        result.push_back(anchors[n - 1]);
    }
    return result;
}

}  // namespace

bool BezierPath::ValidCount(std::size_t count, bool isClosed, BezierControlMode mode) {
    if (mode == BezierControlMode::Automatic) {
        return count >= (isClosed ? 3u : 2u);
    }
    // Neighbouring segments share an anchor, so open counts run 4, 7, 10. A closed path leaves out
    // the final anchor, as it is the first again, so its counts run 6, 9, 12.
    return isClosed ? count >= 6 && count % 3 == 0 : count >= 4 && count % 3 == 1;
}

void FieldTraits<BezierControlPoints>::Read(const nlohmann::json& j, BezierControlPoints& v, FieldReader& r,
                                            const FieldLimits& limits) {
    std::vector<glm::vec3> values;
    FieldTraits<std::vector<glm::vec3>>::Read(j, values, r, limits);
    // Without an owner the points are judged as an open, automatic path.
    const bool isClosed = v.owner != nullptr && v.owner->closed;
    const BezierControlMode mode = v.owner != nullptr ? v.owner->controlMode : BezierControlMode::Automatic;
    // A wrong count is reported and v keeps the values it had.
    if (!BezierPath::ValidCount(values.size(), isClosed, mode)) {
        if (mode == BezierControlMode::Automatic) {
            r.Error(std::string(isClosed ? "a closed" : "an open") + " path needs at least " +
                    (isClosed ? "3" : "2") + " points, got " + std::to_string(values.size()));
        } else {
            r.Error(
                "free points come as anchor, handle, handle, anchor...: an open path needs 3n+1 of them "
                "(at least 4), a closed one 3n (at least 6), got " +
                std::to_string(values.size()));
        }
        return;
    }
    v.values = std::move(values);
}

void BezierPath::Reflect(Fields& fields) {
    // The flags come first: the points are checked against them.
    LONGSHOT_FIELD(fields, closed);
    LONGSHOT_FIELD(fields, controlMode);
    LONGSHOT_FIELD(fields, spacing, {0.001, 1000.0});
    LONGSHOT_FIELD(fields, points);
}

void BezierPath::SetPoints(std::vector<glm::vec3> controlPoints, bool isClosed, BezierControlMode mode) {
    points.values = std::move(controlPoints);
    closed = isClosed;
    controlMode = mode;
    Rebuild();
    // Raised after the rebuild, so that path_ already matches the new points.
    changed_.Raise();
}

std::vector<glm::vec3> BezierPath::BezierPoints() const {
    if (!ValidCount(points.values.size(), closed, controlMode)) {
        return {};
    }
    if (controlMode == BezierControlMode::Automatic) {
        return AutomaticHandles(points.values, closed);
    }
    std::vector<glm::vec3> result = points.values;
    // Free points of a closed path get their first anchor again at the end: 6 points become 7, two
    // full segments. The automatic ones are returned without it, and Rebuild adds it.
    if (closed) {
        result.push_back(points.values.front());
    }
    return result;
}

void BezierPath::Rebuild() {
    std::vector<glm::vec3> controls = BezierPoints();
    if (closed && controlMode == BezierControlMode::Automatic && !controls.empty()) {
        controls.push_back(points.values.front());
    }
    // The smallest valid path has 4 controls, so this is a point count that BezierPoints rejected;
    // the raw points are joined as an open path instead.
    if (controls.size() < 4) {
        path_.Build(points.values, false);
        return;
    }
    // The length of a segment's control polygon is never less than that of its curve, so it serves
    // as a cheap upper estimate.
    auto hullOf = [&](std::size_t s) {
        return glm::distance(controls[s], controls[s + 1]) + glm::distance(controls[s + 1], controls[s + 2]) +
               glm::distance(controls[s + 2], controls[s + 3]);
    };
    double totalHull = 0.0;
    for (std::size_t s = 0; s + 3 < controls.size(); s += 3) {
        totalHull += static_cast<double>(hullOf(s));
    }
    if (!std::isfinite(totalHull)) {
        // Points too far apart to measure: no spacing can be honoured, so the points are the path.
        path_.Build(points.values, false);
        return;
    }
    // However long the curve, it gets at most MaxVertices vertices: a tiny spacing over a long path
    // would otherwise exhaust memory.
    const float step = std::max({spacing, 0.001f, static_cast<float>(totalHull / MaxVertices)});
    // A dense polyline of the curve first, then vertices every `step` along it.
    std::vector<glm::vec3> dense;
    for (std::size_t s = 0; s + 3 < controls.size(); s += 3) {
        const float hull = hullOf(s);
        // Eight samples per step of hull length, and at least 8: a hull of 10 with a step of 0.5
        // gives 160, while a hull of 0.1 would give 2 and gets 8.
        const int divisions =
            static_cast<int>(std::clamp(std::ceil(static_cast<double>(hull) / step * 8.0), 8.0, 100000.0));
        // Later segments skip i = 0, which would repeat the end point of the segment before.
        for (int i = s == 0 ? 0 : 1; i <= divisions; ++i) {
            dense.push_back(Bezier(controls[s], controls[s + 1], controls[s + 2], controls[s + 3],
                                   static_cast<float>(i) / static_cast<float>(divisions)));
        }
    }
    std::vector<glm::vec3> vertices{dense.front()};
    float sinceLast = 0.0f;
    for (std::size_t i = 1; i < dense.size(); ++i) {
        glm::vec3 from = dense[i - 1];
        float remaining = glm::distance(from, dense[i]);
        // sinceLast carries the distance walked since the last vertex across samples. With a step
        // of 1 and samples 0.6 apart, the second one places a vertex after 0.4 and carries 0.2 on.
        // It stays below step, so the loop is entered only with remaining above zero, which the
        // division needs.
        while (sinceLast + remaining >= step) {
            const float take = step - sinceLast;
            const glm::vec3 direction = (dense[i] - from) / remaining;
            from += direction * take;
            remaining -= take;
            vertices.push_back(from);
            sinceLast = 0.0f;
        }
        sinceLast += remaining;
    }
    // Keeps the curve's exact end unless a vertex already lies within 1% of a step of it, so the
    // last gap may be shorter than the others. On a closed path this end is the first anchor
    // again.
    if (glm::distance(vertices.back(), dense.back()) > step * 0.01f) {
        vertices.push_back(dense.back());
    }
    path_.Build(std::move(vertices), closed);
}

}  // namespace engine
