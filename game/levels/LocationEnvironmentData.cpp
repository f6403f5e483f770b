/*
 * Maps the environment assets to their stored field names: a location nests its fog under fogInfo,
 * while a fog override lists its values directly.
 */
#include "game/levels/LocationEnvironmentData.h"

#include "engine/render/Material.h"

namespace game {

void LocationEnvironmentData::Reflect(engine::Fields& fields) {
    fields("skyBoxMaterial", skyBoxMaterial)("fogInfo", fogInfo);
}

void FogStaticData::Reflect(engine::Fields& fields) {
    fields("Active", Active)("Color", Color)("CanChangeDistance", CanChangeDistance)("DistanceRange",
                                                                                     DistanceRange);
}

}  // namespace game
