/*
 * Builds the vertices and indices of the primitive shapes on the CPU, without GL. Flat-sided
 * shapes go through AddQuad or AddFacet, which give a face its own vertices so that edges stay
 * hard, while round ones describe a profile that AddRevolution turns about Y, with AddDisc closing
 * flat ends. MakePrimitive picks the builder, and MeshLibrary::Get runs it on the first request
 * for a type and hands out the stored mesh afterwards. Winding matters throughout, because the
 * renderer culls back faces.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <initializer_list>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Segments around the Y axis and rings from pole to pole. AddHemisphereProfile uses SphereRings /
// 2 per half, so an odd count would lose a ring there.
constexpr int RoundSegments = 16;
constexpr int SphereRings = 10;

void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Normalises the normal, so callers may pass one of any length except zero, which has no
// direction. Returns the new vertex's index for AddTriangle.
std::uint32_t AddVertex(MeshData& mesh, glm::vec3 position, glm::vec3 normal) {
    mesh.vertices.push_back({position, glm::normalize(normal)});
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

// A flat quad; corners counter-clockwise when seen from the side `normal` points to.
void AddQuad(MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
    const std::uint32_t i0 = AddVertex(mesh, a, normal);
    const std::uint32_t i1 = AddVertex(mesh, b, normal);
    const std::uint32_t i2 = AddVertex(mesh, c, normal);
    const std::uint32_t i3 = AddVertex(mesh, d, normal);
    AddTriangle(mesh, i0, i1, i2);
    AddTriangle(mesh, i0, i2, i3);
}

// Six faces with four vertices each: 24 vertices and 36 indices. Corners are not shared between
// faces, as each face needs its own normal.
MeshData MakeBox() {
    MeshData mesh;
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            glm::vec3 n(0.0f);
            n[axis] = sign;
            // Two in-face axes whose cross product is the normal.
            glm::vec3 u(0.0f);
            glm::vec3 v(0.0f);
            u[(axis + 1) % 3] = 1.0f;
            // Giving v the sign keeps u x v equal to n on both sides. For axis 0 and sign -1, u is
            // +Y and v is -Z, whose cross product is -X, so the negative face also winds outward.
            v[(axis + 2) % 3] = sign;
            const glm::vec3 c = n * h;
            AddQuad(mesh, c - u * h - v * h, c + u * h - v * h, c + u * h + v * h, c - u * h + v * h, n);
        }
    }
    return mesh;
}

// A flat triangle or quad facing `outward`: the corners' order is put right, the normal worked out.
void AddFacet(MeshData& mesh, std::initializer_list<glm::vec3> corners, glm::vec3 outward) {
    std::array<glm::vec3, 4> c{};
    // At most four corners are used. The first three must not lie on one line, or the cross
    // product is zero and gives no normal.
    const std::size_t count = std::min(corners.size(), c.size());
    std::copy_n(corners.begin(), count, c.begin());
    glm::vec3 normal = glm::cross(c[1] - c[0], c[2] - c[0]);
    // `outward` is used for its sign alone, so it need not be exact or of unit length. The prism's
    // -Z slope first gives (0, -0.5, 1); against (0, 1, -1) the dot product is -1.5, so corners
    // and normal are both turned round.
    if (glm::dot(normal, outward) < 0.0f) {
        std::reverse(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(count));
        normal = -normal;
    }
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::size_t i = 0; i < count; ++i) {
        AddVertex(mesh, c[i], normal);
    }
    // A fan from the first corner: three corners give one triangle, four give (0, 1, 2) and (0, 2,
    // 3). This needs a convex facet.
    for (std::uint32_t i = 1; i + 1 < count; ++i) {
        AddTriangle(mesh, first, first + i, first + i + 1);
    }
}

// A gable roof in the unit box: its ridge along X at the top, sloping to the bottom edges in Z.
MeshData MakePrism() {
    MeshData mesh;
    const float h = 0.5f;
    const glm::vec3 ridgeLeft(-h, h, 0.0f);
    const glm::vec3 ridgeRight(h, h, 0.0f);
    AddFacet(mesh, {{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}}, {0, -1, 0});
    AddFacet(mesh, {{-h, -h, -h}, {h, -h, -h}, ridgeRight, ridgeLeft}, {0, 1, -1});
    AddFacet(mesh, {{-h, -h, h}, {h, -h, h}, ridgeRight, ridgeLeft}, {0, 1, 1});
    AddFacet(mesh, {{-h, -h, -h}, {-h, -h, h}, ridgeLeft}, {-1, 0, 0});
    AddFacet(mesh, {{h, -h, -h}, {h, -h, h}, ridgeRight}, {1, 0, 0});
    return mesh;
}

// A hipped roof or spire in the unit box: four faces up to a point at the top centre.
MeshData MakePyramid() {
    MeshData mesh;
    const float h = 0.5f;
    const glm::vec3 apex(0.0f, h, 0.0f);
    const glm::vec3 corners[4] = {{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}};
    AddFacet(mesh, {corners[0], corners[1], corners[2], corners[3]}, {0, -1, 0});
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 a = corners[i];
        const glm::vec3 b = corners[(i + 1) % 4];
        // The middle of a base edge points away from the axis, and the added height tilts it up.
        // For the first edge this gives (0, 0.5, -0.5), enough for AddFacet to choose the outer
        // side.
        const glm::vec3 middle = (a + b) * 0.5f;
        AddFacet(mesh, {a, b, apex}, glm::vec3(middle.x, 0.5f, middle.z));
    }
    return mesh;
}

// A unit direction in the XZ plane: angle 0 is +X and a quarter turn is +Z. AddRevolution and
// AddDisc share it, so their rims meet at the same points.
glm::vec3 Around(float angle) {
    return {std::cos(angle), 0.0f, std::sin(angle)};
}

// A surface of revolution about Y from a profile of (radius, height, normal) rings, bottom to top.
struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;  // (outward, up)
};

// Rings must come bottom to top, or the triangles face inward. Vertices are appended after those
// already in the mesh, hence `base`.
void AddRevolution(MeshData& mesh, const std::vector<ProfilePoint>& profile) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    // The first column is repeated at the end, so 16 segments take 17 vertices a ring and the last
    // segment needs no wrap-around index.
    const int columns = RoundSegments + 1;
    for (const ProfilePoint& p : profile) {
        for (int s = 0; s <= RoundSegments; ++s) {
            const float angle = glm::two_pi<float>() * static_cast<float>(s) / RoundSegments;
            const glm::vec3 out = Around(angle);
            glm::vec3 normal = out * p.normal.x + glm::vec3(0, p.normal.y, 0);
            // A profile normal of zero length could not be normalised, so it becomes straight up
            // or down.
            if (glm::length(normal) < 1e-6f) {
                normal = glm::vec3(0, p.normal.y >= 0 ? 1.0f : -1.0f, 0);
            }
            AddVertex(mesh, out * p.radius + glm::vec3(0, p.y, 0), normal);
        }
    }
    for (std::size_t r = 0; r + 1 < profile.size(); ++r) {
        for (int s = 0; s < RoundSegments; ++s) {
            const auto i0 = base + static_cast<std::uint32_t>(r * columns + s);
            const auto i1 = i0 + 1;
            const auto i2 = i0 + columns;
            const auto i3 = i2 + 1;
            // Seen from outside, angle grows to the left, so the rings wind this way round.
            if (profile[r].radius > 0.0f) {
                AddTriangle(mesh, i0, i2, i1);
            }
            // A ring of radius 0 is a single point, where one of the two triangles would have no
            // area. Each test drops that one: the sphere's end bands keep 16 triangles, the others
            // have 32.
            if (profile[r + 1].radius > 0.0f) {
                AddTriangle(mesh, i1, i2, i3);
            }
        }
    }
}

// The disc has its own rim vertices, apart from the side's, so the edge between cap and wall stays
// hard. The winding flips with `up` to face the same way as the normal.
void AddDisc(MeshData& mesh, float y, float radius, bool up) {
    const glm::vec3 n(0, up ? 1.0f : -1.0f, 0);
    const std::uint32_t centre = AddVertex(mesh, {0, y, 0}, n);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int s = 0; s <= RoundSegments; ++s) {
        AddVertex(mesh,
                  Around(glm::two_pi<float>() * static_cast<float>(s) / RoundSegments) * radius +
                      glm::vec3(0, y, 0),
                  n);
    }
    for (int s = 0; s < RoundSegments; ++s) {
        const auto a = first + static_cast<std::uint32_t>(s);
        if (up) {
            AddTriangle(mesh, centre, a + 1, a);
        } else {
            AddTriangle(mesh, centre, a, a + 1);
        }
    }
}

// Half-sphere rings from the equator to a pole, lifted by `offset`.
void AddHemisphereProfile(std::vector<ProfilePoint>& profile, float radius, float offset, bool top) {
    for (int r = 0; r <= SphereRings / 2; ++r) {
        // The lower half runs from pole to equator and the upper half from equator to pole, so
        // both go bottom to top as AddRevolution expects.
        const float t = static_cast<float>(top ? r : SphereRings / 2 - r) / (SphereRings / 2);
        const float phi = t * glm::half_pi<float>() * (top ? 1.0f : -1.0f);
        const glm::vec2 n(std::cos(phi), std::sin(phi));
        // The cosine of a quarter turn does not round to exactly 0. Snapping it lets AddRevolution
        // recognise the pole.
        const float rr = std::abs(n.x) < 1e-6f ? 0.0f : radius * n.x;
        profile.push_back({rr, offset + radius * n.y, rr == 0.0f ? glm::vec2(0, n.y) : n});
    }
}

MeshData MakeSphere() {
    MeshData mesh;
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= SphereRings; ++r) {
        const float phi = -glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(r) / SphereRings;
        const glm::vec2 n(std::cos(phi), std::sin(phi));
        const float radius = (r == 0 || r == SphereRings) ? 0.0f : 0.5f * n.x;
        profile.push_back({radius, 0.5f * n.y, radius == 0.0f ? glm::vec2(0, n.y) : n});
    }
    AddRevolution(mesh, profile);
    return mesh;
}

// The lower half spans y -1 to -0.5 and the upper 0.5 to 1. The band between the two equator rings
// becomes the straight wall, so no separate cylinder is needed.
MeshData MakeCapsule() {
    MeshData mesh;
    std::vector<ProfilePoint> profile;
    AddHemisphereProfile(profile, 0.5f, -0.5f, false);
    AddHemisphereProfile(profile, 0.5f, 0.5f, true);
    AddRevolution(mesh, profile);
    return mesh;
}

MeshData MakeCylinder() {
    MeshData mesh;
    AddRevolution(mesh, {{0.5f, -1.0f, {1, 0}}, {0.5f, 1.0f, {1, 0}}});
    AddDisc(mesh, 1.0f, 0.5f, true);
    AddDisc(mesh, -1.0f, 0.5f, false);
    return mesh;
}

MeshData MakeCone() {
    MeshData mesh;
    // Slope normal of a cone 1 high with radius 0.5: (1, 0.5) normalised.
    const glm::vec2 slope = glm::normalize(glm::vec2(1.0f, 0.5f));
    // The tip is a ring of 17 vertices at one point, each with the slope normal of its own
    // direction, so the shading still varies around it.
    AddRevolution(mesh, {{0.5f, -0.5f, slope}, {0.0f, 0.5f, slope}});
    AddDisc(mesh, -0.5f, 0.5f, false);
    return mesh;
}

MeshData MakePlane() {
    MeshData mesh;
    const float h = 5.0f;
    AddQuad(mesh, {-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}, {0, 1, 0});
    return mesh;
}

}  // namespace

// Plane, Count and values outside the enum end up as the plane, so the caller gets a mesh in every
// case.
MeshData MakePrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box:
            return MakeBox();
        case PrimitiveType::Sphere:
            return MakeSphere();
        case PrimitiveType::Capsule:
            return MakeCapsule();
        case PrimitiveType::Cylinder:
            return MakeCylinder();
        case PrimitiveType::Cone:
            return MakeCone();
        case PrimitiveType::Prism:
            return MakePrism();
        case PrimitiveType::Pyramid:
            return MakePyramid();
        case PrimitiveType::Plane:
        case PrimitiveType::Count:
            break;
    }
    return MakePlane();
}

// The renderer keys its GL buffers by the address of the returned mesh and uploads it once, so a
// filled slot must keep its contents and its place.
const MeshData& MeshLibrary::Get(PrimitiveType type) {
    auto& slot = meshes_[static_cast<std::size_t>(type)];
    if (!slot.first) {
        slot.second = MakePrimitive(type);
        slot.first = true;
    }
    return slot.second;
}

}  // namespace engine
