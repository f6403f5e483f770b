/*
 * Samples the object's position in each late update into a list ordered by time, which RenderWorld
 * can reach while the component is enabled. Record expires old points first and then adds a new
 * one if the object has moved far enough.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void TrailRenderer::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, time, {0, 1e6});
    LONGSHOT_FIELD(fields, width, {0, 1e6});
    LONGSHOT_FIELD(fields, color);
    LONGSHOT_FIELD(fields, endWidth, {0, 1e6});
    LONGSHOT_FIELD(fields, endAlpha, {0, 1});
    LONGSHOT_FIELD(fields, minVertexDistance, {0, 1e6});
    LONGSHOT_FIELD(fields, emitting);
}

void TrailRenderer::Clear() {
    points_.clear();
}

double TrailRenderer::Now() const {
    return GetWorld().GetTime().GameTime();
}

void TrailRenderer::Record(const glm::vec3& position, double now) {
    // Expiry runs before the emitting test, so a trail that stops emitting still shrinks away.
    std::erase_if(points_, [&](const Point& p) { return now - p.time > static_cast<double>(time); });
    if (!emitting) {
        return;
    }
    // An empty list takes the position at any distance, so a resting object keeps at least one
    // point while emitting.
    if (points_.empty() || glm::distance(points_.back().position, position) >= minVertexDistance) {
        points_.push_back({position, now});
    }
}

// A time of 0.5 asks for 62 points; a time of 10 asks for 1202 and is held to 1024.
void TrailRenderer::ReservePoints() {
    // A point a frame at up to 120 frames a second over the trail's time.
    const double wanted = std::clamp(std::ceil(static_cast<double>(time) * 120.0) + 2.0, 16.0, 1024.0);
    if (points_.capacity() < static_cast<std::size_t>(wanted)) {
        points_.reserve(static_cast<std::size_t>(wanted));
    }
}

void TrailRenderer::OnEnable() {
    ReservePoints();
    RenderWorld::Add(GetWorld().Get<RenderWorld>().trails, this);
}

void TrailRenderer::OnDisable() {
    RenderWorld::Remove(GetWorld().Get<RenderWorld>().trails, this);
}

void TrailRenderer::OnLateUpdate() {
    Record(GetTransform().Position(), Now());
}

}  // namespace engine
