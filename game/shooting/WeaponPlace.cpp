/*
 * Places up to two points once at creation, then moves its own object by copying a point's
 * position.
 */
#include "game/shooting/WeaponPlace.h"

#include "engine/core/Fields.h"

namespace game {

void WeaponPlace::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, points);
}

void WeaponPlace::OnCreate() {
    engine::Transform& own = GetTransform();
    if (!points.empty() && points[0]) {
        points[0]->SetPosition(own.Position());
    }
    // A carrier at the origin facing along +z puts this point at z = -5.
    if (points.size() > 1 && points[1]) {
        points[1]->SetPosition(own.Position() - own.Forward() * ZoomedBackDistance);
    }
    ZoomOut();
}

void WeaponPlace::Zoom() {
    // Keeps size() - 1 from wrapping round on an empty list.
    if (!points.empty()) {
        MoveTo(points.size() - 1);
    }
}

void WeaponPlace::ZoomOut() {
    MoveTo(0);
}

void WeaponPlace::MoveTo(std::size_t index) {
    if (index < points.size()) {
        if (engine::Transform* point = points[index].Get()) {
            GetTransform().SetPosition(point->Position());
        }
    }
}

}  // namespace game
