/*
 * Copies environment data into the world's one RenderSettings, which both layers write to. The
 * location's data has to be applied before the level's overrides, because the later write wins.
 * Fields that a layer leaves alone keep what was there before.
 */
#include "game/levels/LocationEnvironmentCustomizer.h"

#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"

namespace game {

void LocationEnvironmentCustomizer::Customize(const LocationEnvironmentData* data) {
    if (data == nullptr) {
        GetWorld().GetLog().Warning("LocationEnvironmentCustomizer: the location has no environment data");
        return;
    }
    auto& settings = GetWorld().Get<engine::RenderSettings>();
    // Written even when the material is null, so a previous location's sky does not linger.
    settings.skybox = data->skyBoxMaterial;
    Apply(data->fogInfo, settings);
}

void LocationEnvironmentCustomizer::Customize(const std::vector<EnvironmentStaticData*>& data) {
    auto& settings = GetWorld().Get<engine::RenderSettings>();
    for (const EnvironmentStaticData* item : data) {
        if (item == nullptr || item->Type() != EnvironmentDataType::Fog) {
            continue;
        }
        if (const auto* fog = dynamic_cast<const FogStaticData*>(item)) {
            Apply(*fog, settings);
        }
    }
}

void LocationEnvironmentCustomizer::Apply(const FogInfo& fog, engine::RenderSettings& settings) {
    settings.fog = fog.active;
    settings.fogColor = fog.color;
    // Without permission the earlier distances stay: after fog from 10 to 50, such data changes
    // the colour but still fades from 10 to 50.
    if (fog.CanChangeDistance) {
        settings.fogStartDistance = fog.distanceRange.min;
        settings.fogEndDistance = fog.distanceRange.max;
    }
}

void LocationEnvironmentCustomizer::Apply(const FogStaticData& fog, engine::RenderSettings& settings) {
    settings.fog = fog.Active;
    // Switching the fog off keeps the location's colour and distances for the next level.
    if (!fog.Active) {
        return;
    }
    settings.fogColor = fog.Color;
    if (fog.CanChangeDistance) {
        settings.fogStartDistance = fog.DistanceRange.min;
        settings.fogEndDistance = fog.DistanceRange.max;
    }
}

}  // namespace game
