/*
 * Gives bounds-checked access to the listed points. Count includes entries whose object is gone,
 * so an index below it can still yield nullptr.
 */
#include "game/units/PointsArray.h"

#include "engine/core/Fields.h"

namespace game {

void PointsArray::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, points);
}

int PointsArray::Count() const {
    return static_cast<int>(points.size());
}

engine::Transform* PointsArray::operator[](int index) const {
    if (index < 0 || index >= static_cast<int>(points.size())) {
        return nullptr;
    }
    return points[static_cast<std::size_t>(index)].Get();
}

}  // namespace game
