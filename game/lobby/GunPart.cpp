#include "game/lobby/GunPart.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"

namespace game {

void GunPart::Reflect(engine::Fields& fields) {
    PoolObject::Reflect(fields);
    LONGSHOT_FIELD(fields, IsUnlocked);
    LONGSHOT_FIELD(fields, Type);
    LONGSHOT_FIELD(fields, PlaceEffect);
}

void GunPart::OnStart() {
    // The loader seats the copy before its first frame, so this is the slot's resting place.
    _defaultLocalPosition = GetTransform().LocalPosition();
}

}  // namespace game
