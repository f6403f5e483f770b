/*
 * Copies the designer's list into a map when the component is created. Lookups read only that map,
 * so later edits to the list go unseen and a lookup made before OnCreate returns null.
 */
#include "game/units/CharacterPoints.h"

namespace game {

void CharacterPoint::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, Name);
    LONGSHOT_FIELD(fields, Transform);
}

void CharacterPoints::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, points);
}

void CharacterPoints::OnCreate() {
    _pointsDictionary.clear();
    for (const CharacterPoint& point : points) {
        // A name listed twice keeps its first transform.
        _pointsDictionary.emplace(point.Name, point.Transform);
    }
}

engine::Transform* CharacterPoints::operator[](CharacterPointName name) const {
    auto it = _pointsDictionary.find(name);
    return it != _pointsDictionary.end() ? it->second.Get() : nullptr;
}

}  // namespace game
