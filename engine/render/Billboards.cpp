/*
 * Turns particles, spatters and trails into loose world-space triangles for one camera.
 * CollectBillboards clears both output lists, takes the camera's axes and position, and lets one
 * Append function per effect kind add its vertices behind those already there. They all end in
 * AppendQuad or AppendTriangle, which also mark through uv.y whether a shape is round or flat.
 * Nothing is sorted by distance here.
 */
#include "engine/render/Billboards.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpatterSet.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

glm::vec4 ToVec4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// Corners must run around the quad's edge, since both triangles share the diagonal from corner 0
// to corner 2. Roundness works only as a switch: above zero the real uv.y of 0 or 1 goes out,
// otherwise -1 marks the quad as flat.
void AppendQuad(const glm::vec3 corners[4], const glm::vec4 colors[4], float roundness,
                std::vector<BillboardVertex>& out) {
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) {
        out.push_back({corners[i], colors[i], glm::vec2(uvs[i].x, roundness > 0.0f ? uvs[i].y : -1.0f)});
    }
}

// Plain (not rounded) triangles: the fragment shader draws a uv.y below zero flat.
void AppendTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color,
                    std::vector<BillboardVertex>& out) {
    const glm::vec2 plain{0.0f, -1.0f};
    out.push_back({a, color, plain});
    out.push_back({b, color, plain});
    out.push_back({c, color, plain});
}

// 0..1 from a splat's shape and a corner, so each splat keeps its own ragged outline frame after frame.
float Ragged(std::uint32_t shape, int corner) {
    // The added 1 keeps shape 0 with corner 0 from starting at 0, which the shifts and
    // multiplications would leave at 0.
    std::uint32_t h = shape * 747796405u + static_cast<std::uint32_t>(corner) * 2891336453u + 1u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

bool Drawn(const Camera& camera, const Component& c) {
    return !c.IsDestroyed() && c.IsActiveAndEnabled() && CameraDrawsLayer(camera, c.Object().Layer());
}

}  // namespace

void AppendParticleQuads(const ParticleSystem& system, const glm::vec3& cameraRight,
                         const glm::vec3& cameraUp, std::vector<BillboardVertex>& out) {
    for (const ParticleSystem::Particle& p : system.Particles()) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // Half the edge length, because the corners lie this far either side of the centre. A size
        // of 2 with endSize 0.5 at half its life gives 2 * 0.75 * 0.5 = 0.75.
        const float size = p.size * (1.0f + (system.endSize - 1.0f) * t) * 0.5f;
        glm::vec4 color = ToVec4(p.color);
        color.w *= 1.0f + (system.endAlpha - 1.0f) * t;
        const glm::vec3 r = cameraRight * size;
        const glm::vec3 u = cameraUp * size;
        const glm::vec3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u,
                                      p.position - r + u};
        const glm::vec4 colors[4] = {color, color, color, color};
        AppendQuad(corners, colors, 1.0f, out);
    }
}

void AppendTrailRibbon(const TrailRenderer& trail, const glm::vec3& head, double now,
                       const glm::vec3& cameraPosition, std::vector<BillboardVertex>& out) {
    std::vector<TrailRenderer::Point> points = trail.Points();
    if (points.empty()) {
        return;
    }
    // The head gets the current time, hence age 0 and full width. When it coincides with the
    // newest point it is left out, as it would only add a segment of no length.
    if (glm::distance(points.back().position, head) > 1e-5f) {
        points.push_back({head, now});
    }
    const float life = std::max(trail.time, 1e-4f);
    // Head end: full width and colour; tail end: scaled by the end factors.
    auto widthAt = [&](const TrailRenderer::Point& p) {
        const float age = std::clamp(static_cast<float>(now - p.time) / life, 0.0f, 1.0f);
        return trail.width * (1.0f + (trail.endWidth - 1.0f) * age) * 0.5f;
    };
    auto colorAt = [&](const TrailRenderer::Point& p) {
        const float age = std::clamp(static_cast<float>(now - p.time) / life, 0.0f, 1.0f);
        glm::vec4 c = ToVec4(trail.color);
        c.w *= 1.0f + (trail.endAlpha - 1.0f) * age;
        return c;
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec3 a = points[i].position;
        const glm::vec3 b = points[i + 1].position;
        const glm::vec3 along = b - a;
        // Perpendicular to both the segment and the line to the eye, which turns the ribbon's flat
        // side to the camera. It shrinks to zero when the segment points straight at the eye, and
        // normalizing that would yield NaN, so such a segment is skipped.
        glm::vec3 side = glm::cross(along, cameraPosition - (a + b) * 0.5f);
        if (glm::length(side) < 1e-8f) {
            continue;
        }
        side = glm::normalize(side);
        const float wa = widthAt(points[i]);
        const float wb = widthAt(points[i + 1]);
        const glm::vec3 corners[4] = {a - side * wa, a + side * wa, b + side * wb, b - side * wb};
        const glm::vec4 ca = colorAt(points[i]);
        const glm::vec4 cb = colorAt(points[i + 1]);
        const glm::vec4 colors[4] = {ca, ca, cb, cb};
        AppendQuad(corners, colors, 0.0f, out);
    }
}

void AppendSpatter(const SpatterSet& spatter, const glm::vec3& cameraRight, const glm::vec3& cameraUp,
                   std::vector<BillboardVertex>& out) {
    const glm::vec3 facing = glm::cross(cameraRight, cameraUp);
    for (const SpatterSet::Drop& drop : spatter.Drops()) {
        if (!drop.live) {
            continue;
        }
        // Stretched along the flight as the camera sees it; a drop at rest is a plain diamond.
        glm::vec3 along = drop.velocity - facing * glm::dot(drop.velocity, facing);
        const float speed = glm::length(along);
        // A drop moving straight towards or away from the camera has no direction on screen, so it
        // falls back to the camera's up axis as one at rest does.
        along = speed > 1e-4f ? along / speed : cameraUp;
        const glm::vec3 side = glm::normalize(glm::cross(along, facing));
        // At speed 5 the drop is twice its size long; from speed 12.5 on the stretch stays at 3.5
        // times.
        const float length = drop.size * (1.0f + std::min(2.5f, speed * 0.2f));
        const glm::vec3 head = drop.position + along * (length * 0.35f);
        const glm::vec3 tail = drop.position - along * (length * 0.65f);
        const glm::vec3 widest = drop.position + along * (length * 0.1f);
        const glm::vec3 half = side * (drop.size * 0.5f);
        const glm::vec4 color = ToVec4(drop.color);
        AppendTriangle(tail, widest + half, head, color, out);
        AppendTriangle(tail, head, widest - half, color, out);
    }
    constexpr int Corners = 7;
    for (const SpatterSet::Splat& splat : spatter.Splats()) {
        const float opacity = spatter.SplatOpacity(splat);
        if (opacity <= 0.0f) {
            continue;
        }
        const glm::vec3 n = splat.normal;
        // The cross product needs an axis that is not nearly parallel to the normal: floors and
        // ceilings take x, other surfaces y.
        const glm::vec3 helper = std::abs(n.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
        const glm::vec3 u = glm::normalize(glm::cross(n, helper));
        const glm::vec3 v = glm::cross(n, u);
        const glm::vec3 centre = splat.position + n * spatter.splatLift;
        glm::vec4 color = ToVec4(splat.color);
        color.w *= opacity;
        glm::vec3 rim[Corners];
        for (int i = 0; i < Corners; ++i) {
            const float a = splat.angle + 6.2831853f * static_cast<float>(i) / Corners;
            // Each corner lies between 0.55 and 1 times the radius; a Ragged value of 0.5 gives
            // 0.775.
            const float r = splat.radius * (0.55f + 0.45f * Ragged(splat.shape, i));
            rim[i] = centre + (u * std::cos(a) + v * std::sin(a)) * r;
        }
        for (int i = 0; i < Corners; ++i) {
            // The remainder joins the last corner, 6, back to corner 0 and closes the fan.
            AppendTriangle(centre, rim[i], rim[(i + 1) % Corners], color, out);
        }
    }
}

bool CameraDrawsLayer(const Camera& camera, int layer) {
    // The range test must come first, as shifting by a negative count or by 32 or more is
    // undefined. With a mask of 5, layers 0 and 2 are drawn and layer 1 is not.
    return layer < 0 || layer >= 32 || ((camera.cullingMask >> layer) & 1u) != 0;
}

void CollectBillboards(const Camera& camera, const RenderWorld& render, std::vector<BillboardVertex>& blended,
                       std::vector<BillboardVertex>& additive) {
    blended.clear();
    additive.clear();
    const Transform& view = camera.GetTransform();
    const glm::vec3 right = view.Right();
    const glm::vec3 up = view.Up();
    const glm::vec3 eye = view.Position();
    for (const ParticleSystem* system : render.particleSystems) {
        if (Drawn(camera, *system)) {
            AppendParticleQuads(*system, right, up, system->additive ? additive : blended);
        }
    }
    for (const SpatterSet* spatter : render.spatters) {
        if (Drawn(camera, *spatter)) {
            AppendSpatter(*spatter, right, up, blended);
        }
    }
    for (const TrailRenderer* trail : render.trails) {
        if (Drawn(camera, *trail)) {
            AppendTrailRibbon(*trail, trail->GetTransform().Position(), trail->Now(), eye, blended);
        }
    }
}

}  // namespace engine
