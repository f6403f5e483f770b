/*
 * Breaks boxes, spheres and capsules into straight world-space segments and gathers them in the
 * frame list. Each shape ends in Add, the round ones by way of AddCircle, and the list is emptied
 * whenever the world runs its DebugLines phase. Lines added earlier in a frame than that phase are
 * dropped with it.
 */
#include "engine/render/DebugLines.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace engine {

DebugLines::DebugLines(World& world) {
    // The callback captures this, so the connection kept in phase_ must not outlive the object.
    phase_ = world.Phase(FramePhase::DebugLines).Connect([this] { ClearFrame(); });
}

void DebugLines::Add(const glm::vec3& from, const glm::vec3& to, Color color) {
    frame_.push_back(DebugLine{from, to, color});
}

void DebugLines::AddBox(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& size,
                        Color color) {
    const glm::vec3 h = size * 0.5f;
    glm::vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs: corner 5 (binary 101) is +x, -y, +z.
        const glm::vec3 local((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        corners[i] = center + rotation * local;
    }
    // Each edge joins two corners that differ in one axis bit.
    for (int i = 0; i < 8; ++i) {
        for (const int bit : {1, 2, 4}) {
            // Taking an edge only from the corner whose bit is clear gives 12 lines instead of
            // each edge twice.
            if ((i & bit) == 0) {
                Add(corners[i], corners[i | bit], color);
            }
        }
    }
}

void DebugLines::AddCircle(const glm::vec3& center, const glm::vec3& u, const glm::vec3& v, float radius,
                           Color color, float fromAngle, float toAngle) {
    // u and v must be perpendicular unit vectors, or the curve is not a circle. A full turn steps
    // by 15 degrees, a half by 7.5.
    const float step = (toAngle - fromAngle) / static_cast<float>(CircleSegments);
    glm::vec3 previous = center + radius * (std::cos(fromAngle) * u + std::sin(fromAngle) * v);
    for (int i = 1; i <= CircleSegments; ++i) {
        const float a = fromAngle + step * static_cast<float>(i);
        const glm::vec3 next = center + radius * (std::cos(a) * u + std::sin(a) * v);
        Add(previous, next, color);
        previous = next;
    }
}

void DebugLines::AddSphere(const glm::vec3& center, const glm::quat& rotation, float radius, Color color) {
    const glm::vec3 x = rotation * glm::vec3(1, 0, 0);
    const glm::vec3 y = rotation * glm::vec3(0, 1, 0);
    const glm::vec3 z = rotation * glm::vec3(0, 0, 1);
    AddCircle(center, x, y, radius, color);
    AddCircle(center, y, z, radius, color);
    AddCircle(center, z, x, radius, color);
}

void DebugLines::AddCapsule(const glm::vec3& center, const glm::quat& rotation, int axis, float radius,
                            float height, Color color) {
    axis = std::clamp(axis, 0, 2);
    glm::vec3 axes[3] = {rotation * glm::vec3(1, 0, 0), rotation * glm::vec3(0, 1, 0),
                         rotation * glm::vec3(0, 0, 1)};
    const glm::vec3 along = axes[axis];
    const glm::vec3 u = axes[(axis + 1) % 3];
    const glm::vec3 v = axes[(axis + 2) % 3];
    // A capsule shorter than its diameter is a sphere.
    const float half = std::max(0.0f, height * 0.5f - radius);
    // For height 2 and radius 0.5, half is 0.5: the cap centres sit 0.5 from the middle and the
    // tips at 1.
    const glm::vec3 top = center + along * half;
    const glm::vec3 bottom = center - along * half;
    const float pi = 3.14159265f;
    AddCircle(top, u, v, radius, color);
    AddCircle(bottom, u, v, radius, color);
    // Half circles over each cap, in both planes through the axis.
    AddCircle(top, u, along, radius, color, 0.0f, pi);
    AddCircle(top, v, along, radius, color, 0.0f, pi);
    // From pi to 2 pi the sine is negative, so these arcs bulge against the axis, away from the
    // top cap.
    AddCircle(bottom, u, along, radius, color, pi, 2.0f * pi);
    AddCircle(bottom, v, along, radius, color, pi, 2.0f * pi);
    for (const glm::vec3& side : {u, -u, v, -v}) {
        Add(top + side * radius, bottom + side * radius, color);
    }
}

}  // namespace engine
