/*
 * Writes a location's look into the world's shared RenderSettings and the bound sun. Customize
 * with the location's data comes first and sets sky, fog and light; Customize with a level's
 * overrides then touches only the fog, and in the reverse order the location's fog would overwrite
 * them. Before the first light change the scene's own sun and ambient are saved in _sceneLight,
 * from which RestoreSceneLight puts them back. Sky and fog are not part of that saved state.
 */
#include "game/levels/LocationEnvironmentCustomizer.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace game {

void LocationEnvironmentCustomizer::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, sun);
}

void LocationEnvironmentCustomizer::Customize(const LocationEnvironmentData* data) {
    if (data == nullptr) {
        GetWorld().GetLog().Warning("LocationEnvironmentCustomizer: the location has no environment data");
        return;
    }
    auto& settings = GetWorld().Get<engine::RenderSettings>();
    // Assigned even when null, so a location without a sky does not keep the previous location's
    // one.
    settings.skybox = data->skyBoxMaterial;
    Apply(data->fogInfo, settings);
    ApplyLight(data->lightInfo, settings);
}

void LocationEnvironmentCustomizer::TakeSceneLight(const engine::RenderSettings& settings) {
    // The snapshot is taken once per component; a second one would record an earlier location's
    // light as the scene's own.
    if (_sceneLight) {
        return;
    }
    SceneLight designed;
    if (const engine::DirectionalLight* target = sun.Get()) {
        designed.rotation = target->GetTransform().Rotation();
        designed.color = target->color;
        designed.intensity = target->intensity;
        designed.shadowStrength = target->shadowStrength;
    }
    designed.ambientMode = settings.ambientMode;
    designed.ambient = settings.ambientLight;
    designed.ambientGround = settings.ambientGroundLight;
    _sceneLight = designed;
}

void LocationEnvironmentCustomizer::ApplyLight(const LightInfo& light, engine::RenderSettings& settings) {
    // This has to precede both branches: Apply overwrites the very values it saves, and
    // RestoreSceneLight does nothing without them.
    TakeSceneLight(settings);
    if (!light.active) {
        RestoreSceneLight();
        return;
    }
    // The flag limits the warning to one per component, however many lit locations follow.
    if (!sun && !_warnedNoSun) {
        _warnedNoSun = true;
        GetWorld().GetLog().Warning(
            "LocationEnvironmentCustomizer: no sun to light, only the ambient changes");
    }
    Apply(light, sun.Get(), settings);
}

void LocationEnvironmentCustomizer::RestoreSceneLight() {
    // Nothing was changed before the first location's light.
    if (!_sceneLight) {
        return;
    }
    if (engine::DirectionalLight* target = sun.Get()) {
        target->GetTransform().SetRotation(_sceneLight->rotation);
        target->color = _sceneLight->color;
        target->intensity = _sceneLight->intensity;
        target->shadowStrength = _sceneLight->shadowStrength;
    }
    auto& settings = GetWorld().Get<engine::RenderSettings>();
    settings.ambientMode = _sceneLight->ambientMode;
    settings.ambientLight = _sceneLight->ambient;
    settings.ambientGroundLight = _sceneLight->ambientGround;
}

void LocationEnvironmentCustomizer::Apply(const LightInfo& light, engine::DirectionalLight* target,
                                          engine::RenderSettings& settings) {
    // Ambient is written before the sun is checked, so a scene without a sun still gets it.
    settings.ambientMode = light.ambientMode;
    settings.ambientLight = light.ambientColor;
    settings.ambientGroundLight = light.ambientGroundColor;
    if (target == nullptr) {
        return;
    }
    // The content check refuses a zero direction; should one get here all the same, the sun keeps its way.
    if (glm::length(light.direction) > 1e-6f) {
        target->GetTransform().SetForward(glm::normalize(light.direction));
    }
    target->color = light.color;
    // Out-of-range values are pulled in here: an intensity of -0.5 becomes 0 and a shadow strength
    // of 1.4 becomes 1.
    target->intensity = std::max(light.intensity, 0.0f);
    target->shadowStrength = std::clamp(light.shadowStrength, 0.0f, 1.0f);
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
    // Unlike the FogStaticData version, this writes the colour and permitted distances even with
    // the fog off, so an override that turns fog on without distances of its own uses the
    // location's.
    settings.fog = fog.active;
    settings.fogColor = fog.color;
    // Without this permission the distances already in the settings stay, even those left by an
    // earlier location.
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
