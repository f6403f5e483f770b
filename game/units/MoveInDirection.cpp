/*
 * Shifts the object each frame by direction times speed times frame time. The direction is not
 * normalized, so (0, 0, 2) at speed 1 covers 2 units per second.
 */
#include "game/units/MoveInDirection.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void MoveInDirection::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, speed);
    LONGSHOT_FIELD(fields, direction);
}

void MoveInDirection::OnUpdate() {
    GetTransform().Translate(direction * speed * GetWorld().GetTime().DeltaTime());
}

}  // namespace game
