/*
 * Collects the input of a bake in world space. Boxes go through the same triangle path as meshes,
 * so one set of checks covers both, while area volumes are reduced to a convex footprint with a
 * height range. Vertices are kept even when their triangles are dropped, which is why the bounds
 * are taken from the triangles.
 */
#include "engine/nav/NavGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

glm::vec3 Apply(const glm::mat4& m, const glm::vec3& p) {
    return glm::vec3(m * glm::vec4(p, 1.0f));
}

// The eight corners of a box, bit 0 = +x, bit 1 = +y, bit 2 = +z.
void BoxCorners(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size,
                glm::vec3 (&out)[8]) {
    const glm::vec3 half = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        // Corner 5, binary 101, is the one at +x, -y, +z; the face table in AddBox depends on this
        // order.
        const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        out[i] = Apply(toWorld, center + sign * half);
    }
}

// Positive when the path o, a, b turns from +x towards +z, negative for the other way and 0 when
// the points are in line.
float Cross2(const glm::vec3& o, const glm::vec3& a, const glm::vec3& b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

// Convex hull on the ground plane (monotone chain), counter-clockwise seen from above.
std::vector<glm::vec3> Hull2(std::vector<glm::vec3> points) {
    std::sort(points.begin(), points.end(),
              [](const glm::vec3& a, const glm::vec3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    std::vector<glm::vec3> hull(points.size() * 2);
    std::size_t k = 0;
    for (const auto& p : points) {
        // Popping on 0 as well removes duplicates and points along an edge, so an upright box's
        // eight corners, which fall in pairs, end as four.
        while (k >= 2 && Cross2(hull[k - 2], hull[k - 1], p) <= 0.0f) {
            --k;
        }
        hull[k++] = p;
    }
    // Keeps the second pass from popping points of the finished first chain.
    const std::size_t lower = k + 1;
    for (std::size_t i = points.size(); i-- > 1;) {
        const glm::vec3& p = points[i - 1];
        while (k >= lower && Cross2(hull[k - 2], hull[k - 1], p) <= 0.0f) {
            --k;
        }
        hull[k++] = p;
    }
    // The last point repeats the first and is dropped; a single input point therefore gives an
    // empty hull.
    hull.resize(k > 0 ? k - 1 : 0);
    return hull;
}

}  // namespace

int NavGeometry::AddVertex(const glm::vec3& v) {
    vertices_.push_back(v.x);
    vertices_.push_back(v.y);
    vertices_.push_back(v.z);
    return VertexCount() - 1;
}

void NavGeometry::AddTriangles(std::span<const glm::vec3> vertices, std::span<const int> indices,
                               const glm::mat4& toWorld) {
    // Indices are relative to this call, so with 8 vertices already stored, index 2 becomes 10.
    const int base = VertexCount();
    // A mirroring transform turns faces inside out; swap the winding back so tops stay tops.
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.0f;
    for (const auto& v : vertices) {
        AddVertex(Apply(toWorld, v));
    }
    const int count = static_cast<int>(vertices.size());
    skipped_ += static_cast<int>(indices.size() % 3 != 0);  // a dangling partial triangle
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i];
        // Under a scale of (-1, 1, 1) the triangle 0, 1, 2 is read as 0, 2, 1.
        const int b = indices[mirrored ? i + 2 : i + 1];
        const int c = indices[mirrored ? i + 1 : i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            ++skipped_;
            continue;
        }
        const glm::vec3 pa = Apply(toWorld, vertices[static_cast<std::size_t>(a)]);
        const glm::vec3 pb = Apply(toWorld, vertices[static_cast<std::size_t>(b)]);
        const glm::vec3 pc = Apply(toWorld, vertices[static_cast<std::size_t>(c)]);
        // Its length is twice the triangle's area. The test below asks for "not greater than", so
        // a NaN counts as degenerate too.
        const glm::vec3 normal = glm::cross(pb - pa, pc - pa);
        // Zero-area or non-finite triangles have no normal and would only confuse the rasteriser.
        if (!IsFinite(pa) || !IsFinite(pb) || !IsFinite(pc) || !(glm::dot(normal, normal) > 1e-12f)) {
            ++skipped_;
            continue;
        }
        triangles_.push_back(base + a);
        triangles_.push_back(base + b);
        triangles_.push_back(base + c);
    }
}

void NavGeometry::AddBox(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size) {
    glm::vec3 corners[8];
    BoxCorners(toWorld, center, size, corners);
    // Faces wound counter-clockwise seen from outside, so each face's normal points out.
    static constexpr int faces[12 * 3] = {
        2, 6, 7, 2, 7, 3,  // +y
        0, 1, 5, 0, 5, 4,  // -y
        1, 3, 7, 1, 7, 5,  // +x
        0, 4, 6, 0, 6, 2,  // -x
        4, 5, 7, 4, 7, 6,  // +z
        0, 2, 3, 0, 3, 1,  // -z
    };
    // An untransformed box of size (2, 0, 2) keeps its top and bottom; its eight side triangles
    // have no area and are counted as skipped.
    AddTriangles(corners, faces);
}

void NavGeometry::AddAreaBox(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size,
                             int area) {
    glm::vec3 corners[8];
    BoxCorners(toWorld, center, size, corners);
    NavAreaBox box;
    box.area = area;
    box.minY = corners[0].y;
    box.maxY = corners[0].y;
    for (const auto& c : corners) {
        // One bad corner discards the whole volume. This has to happen before the hull, because a
        // NaN would break the ordering its sort needs.
        if (!IsFinite(c)) {
            return;
        }
        box.minY = std::min(box.minY, c.y);
        box.maxY = std::max(box.maxY, c.y);
    }
    // The volume becomes an upright prism: a tilted box covers the whole outline and height range
    // of its corners, which is more than the box itself.
    box.footprint = Hull2(std::vector<glm::vec3>(std::begin(corners), std::end(corners)));
    if (box.footprint.size() >= 3 && box.maxY > box.minY) {
        areas_.push_back(std::move(box));
    }
}

void NavGeometry::Clear() {
    vertices_.clear();
    triangles_.clear();
    areas_.clear();
    skipped_ = 0;
}

NavBounds NavGeometry::Bounds() const {
    NavBounds bounds;
    if (triangles_.empty()) {
        return bounds;
    }
    bounds.min = glm::vec3(std::numeric_limits<float>::max());
    bounds.max = glm::vec3(std::numeric_limits<float>::lowest());
    for (int index : triangles_) {
        const glm::vec3 v(vertices_[index * 3], vertices_[index * 3 + 1], vertices_[index * 3 + 2]);
        bounds.min = glm::min(bounds.min, v);
        bounds.max = glm::max(bounds.max, v);
    }
    return bounds;
}

}  // namespace engine
