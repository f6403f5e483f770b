#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Camera;
class ParticleSystem;
class RenderWorld;
class SpatterSet;
class TrailRenderer;

struct BillboardVertex {
    glm::vec3 position{0.0f};
    glm::vec4 color{1.0f};
    // x, y across the quad (0..1); particles are drawn round, trails as flat ribbons.
    glm::vec2 uv{0.0f};
};

// Camera-facing triangles (three vertices each) for an effect, appended to `out`.
void AppendParticleQuads(const ParticleSystem& system, const glm::vec3& cameraRight,
                         const glm::vec3& cameraUp, std::vector<BillboardVertex>& out);
// The ribbon from the oldest recorded point to `head`, facing `cameraPosition`.
void AppendTrailRibbon(const TrailRenderer& trail, const glm::vec3& head, double now,
                       const glm::vec3& cameraPosition, std::vector<BillboardVertex>& out);

// A spatter's live drops (diamonds facing the camera, stretched along their flight) and splats (ragged
// polygons on their surfaces), as plain triangles.
void AppendSpatter(const SpatterSet& spatter, const glm::vec3& cameraRight, const glm::vec3& cameraUp,
                   std::vector<BillboardVertex>& out);

// Whether `camera` draws things on `layer` by its culling mask; a layer outside 0..31 is always drawn.
bool CameraDrawsLayer(const Camera& camera, int layer);
// The triangles of every enabled effect and trail that `camera` draws (their object's layer in its culling
// mask), facing it; additive particles go to `additive`, everything else to `blended`. Both are cleared.
void CollectBillboards(const Camera& camera, const RenderWorld& render, std::vector<BillboardVertex>& blended,
                       std::vector<BillboardVertex>& additive);

}  // namespace engine
