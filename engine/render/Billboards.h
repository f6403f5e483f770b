#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class ParticleSystem;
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

}  // namespace engine
