/*
 * Builds the triangles for particles and trails on the CPU, in world space and turned towards one
 * camera. CollectBillboards clears both output lists, takes the camera's axes and position once,
 * and passes each effect that Drawn accepts to its builder. Both builders end in AppendQuad, which
 * writes six vertices per quad without an index buffer.
 */
#include "engine/render/Billboards.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

glm::vec4 ToVec4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// Corners must run around the quad's edge, as the two triangles 0-1-2 and 0-2-3 share the diagonal
// from 0 to 2. Roundness acts as a switch: at zero or below, v becomes -1, outside the usual 0..1,
// which marks the quad as a flat ribbon.
void AppendQuad(const glm::vec3 corners[4], const glm::vec4 colors[4], float roundness,
                std::vector<BillboardVertex>& out) {
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) {
        out.push_back({corners[i], colors[i], glm::vec2(uvs[i].x, roundness > 0.0f ? uvs[i].y : -1.0f)});
    }
}

bool Drawn(const Camera& camera, const Component& c) {
    return !c.IsDestroyed() && c.IsActiveAndEnabled() && CameraDrawsLayer(camera, c.Object().Layer());
}

}  // namespace

void AppendParticleQuads(const ParticleSystem& system, const glm::vec3& cameraRight,
                         const glm::vec3& cameraUp, std::vector<BillboardVertex>& out) {
    for (const ParticleSystem::Particle& p : system.Particles()) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // The size fades linearly to size * endSize over the lifetime, and the 0.5 turns it into a
        // half extent. A particle of size 2 with endSize 0, a quarter through its life, gives 2 *
        // 0.75 * 0.5 = 0.75.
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
    // A copy, so that the head point added below does not become part of the recorded trail.
    std::vector<TrailRenderer::Point> points = trail.Points();
    if (points.empty()) {
        return;
    }
    // Joins the last recorded point to the object's present position, unless they coincide and
    // would form an empty segment.
    if (glm::distance(points.back().position, head) > 1e-5f) {
        points.push_back({head, now});
    }
    // The floor keeps the age calculation from dividing by zero when the trail time is 0.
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
        // The cross product is perpendicular to both the segment and the line to the eye, so the
        // ribbon shows its broad side to the camera.
        glm::vec3 side = glm::cross(along, cameraPosition - (a + b) * 0.5f);
        // The length is near zero when the two points coincide or the segment points straight at
        // the eye; normalising it would give NaN corners.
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

bool CameraDrawsLayer(const Camera& camera, int layer) {
    // The range test comes first because shifting by a negative amount or by 32 or more is
    // undefined. With mask 5 (binary 101), layers 0 and 2 are drawn and layer 1 is not.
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
    for (const TrailRenderer* trail : render.trails) {
        if (Drawn(camera, *trail)) {
            AppendTrailRibbon(*trail, trail->GetTransform().Position(), trail->Now(), eye, blended);
        }
    }
}

}  // namespace engine
