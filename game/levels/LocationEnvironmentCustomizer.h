#pragma once

#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/LocationEnvironmentData.h"

namespace engine {
struct RenderSettings;
}

namespace game {

// Puts a location's sky, fog and light, then a level's own fog overrides, into the scene's render
// settings and its sun. They keep the last applied values until the next level is built.
class LocationEnvironmentCustomizer : public engine::Component {
public:
    static constexpr const char* TypeName = "LocationEnvironmentCustomizer";

    // The scene's sun, which a location's light turns and colours.
    engine::Ref<engine::DirectionalLight> sun;

    void Reflect(engine::Fields& fields) override;

    // The location's sky, fog and light; a location without environment data changes nothing. A location
    // whose light is inactive gets the scene's own sun and ambient back.
    void Customize(const LocationEnvironmentData* data);
    // Each fog override in order, so the last one wins; other kinds are skipped.
    void Customize(const std::vector<EnvironmentStaticData*>& data);

    // The scene's own sun and ambient again: a location's light is its levels', so with no level built
    // (the lobby's workshop) the scene is lit as it was designed.
    void RestoreSceneLight();

    static void Apply(const FogInfo& fog, engine::RenderSettings& settings);
    static void Apply(const FogStaticData& fog, engine::RenderSettings& settings);
    static void Apply(const LightInfo& light, engine::DirectionalLight* target,
                      engine::RenderSettings& settings);

private:
    // The sun and ambient as the scene was designed, taken before the first location changes them.
    struct SceneLight {
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        engine::Color color;
        float intensity = 1.0f;
        float shadowStrength = 1.0f;
        engine::AmbientMode ambientMode = engine::AmbientMode::Flat;
        engine::Color ambient;
        engine::Color ambientGround;
    };
    void ApplyLight(const LightInfo& light, engine::RenderSettings& settings);
    void TakeSceneLight(const engine::RenderSettings& settings);

    std::optional<SceneLight> _sceneLight;
    bool _warnedNoSun = false;
};

}  // namespace game
