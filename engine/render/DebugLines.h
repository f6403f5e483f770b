#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"

namespace engine {

class World;

struct DebugLine {
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    Color color;
};

// World-space lines drawn over every screen camera's picture (developer views: colliders, the navmesh).
// Lines added with Add* last one frame: they are dropped at the start of the next one, so a view simply
// adds its lines every frame. Persistent() holds lines that stay until replaced (a baked navmesh). Holds
// no GL: headless the lines are kept and never drawn.
class DebugLines {
public:
    // Segments around a circle or a capsule's cap.
    static constexpr int CircleSegments = 24;

    explicit DebugLines(World& world);
    DebugLines(const DebugLines&) = delete;
    DebugLines& operator=(const DebugLines&) = delete;

    void Add(const glm::vec3& from, const glm::vec3& to, Color color);
    // A box of full edge lengths `size` around `center`, turned by `rotation`.
    void AddBox(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& size, Color color);
    // Three great circles, one per axis of `rotation`.
    void AddSphere(const glm::vec3& center, const glm::quat& rotation, float radius, Color color);
    // A capsule along `rotation`'s axis `axis` (0 x, 1 y, 2 z), `height` end to end with the caps.
    void AddCapsule(const glm::vec3& center, const glm::quat& rotation, int axis, float radius, float height,
                    Color color);

    const std::vector<DebugLine>& FrameLines() const { return frame_; }
    std::vector<DebugLine>& Persistent() { return persistent_; }
    const std::vector<DebugLine>& Persistent() const { return persistent_; }
    std::size_t Count() const { return frame_.size() + persistent_.size(); }
    void ClearFrame() { frame_.clear(); }

private:
    void AddCircle(const glm::vec3& center, const glm::vec3& u, const glm::vec3& v, float radius, Color color,
                   float fromAngle = 0.0f, float toAngle = 6.28318531f);

    std::vector<DebugLine> frame_;
    std::vector<DebugLine> persistent_;
    ScopedConnection phase_;
};

}  // namespace engine
