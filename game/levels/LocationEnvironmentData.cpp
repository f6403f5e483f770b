#include "game/levels/LocationEnvironmentData.h"

#include "engine/render/Material.h"

namespace game {

void LocationEnvironmentData::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, skyBoxMaterial);
    LONGSHOT_FIELD(fields, fogInfo);
}

void FogStaticData::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, Active);
    LONGSHOT_FIELD(fields, Color);
    LONGSHOT_FIELD(fields, CanChangeDistance);
    LONGSHOT_FIELD(fields, DistanceRange);
}

}  // namespace game
