/*
 * Lists the fields of each gun part kind for the engine's reflection. The three derived kinds
 * first run the base version and then add their own fields, so a field added to a class must be
 * added to its Reflect as well.
 */
#include "game/common/GunPartData.h"

#include "engine/core/Fields.h"
#include "engine/ui/VectorSprite.h"
#include "game/foundation/PoolEffect.h"

namespace game {

void UnlockItemPresentation::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, fill);
    LONGSHOT_FIELD(fields, background);
}

void GunPartData::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, lobbyPart);
}

void BaseGunPartData::Reflect(engine::Fields& fields) {
    // The override replaces the base version, so without this call lobbyPart would be left out.
    GunPartData::Reflect(fields);
    LONGSHOT_FIELD(fields, gameplayGun);
    LONGSHOT_FIELD(fields, unlockItemPresentation);
}

void AimGunPartData::Reflect(engine::Fields& fields) {
    GunPartData::Reflect(fields);
    LONGSHOT_FIELD(fields, gameplayAim);
    LONGSHOT_FIELD(fields, aimSprite);
    LONGSHOT_FIELD(fields, shopIcon);
    LONGSHOT_FIELD(fields, shopPreviewSprite);
}

void PowerGunPartData::Reflect(engine::Fields& fields) {
    GunPartData::Reflect(fields);
    LONGSHOT_FIELD(fields, bullet);
    LONGSHOT_FIELD(fields, muzzle);
    LONGSHOT_FIELD(fields, cellIcon);
    LONGSHOT_FIELD(fields, shopPreviewSprite);
}

}  // namespace game
