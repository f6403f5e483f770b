#pragma once

#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/render/Material.h"

namespace engine {

// Flat: the same ambient light from every side. SkyGround: `ambientLight` from above fading to
// `ambientGroundLight` from below, so faces turned to the ground take the ground's bounce.
enum class AmbientMode { Flat = 0, SkyGround = 1 };

// The scene-wide look the levels change: fog, ambient light and the sky. One per world; headless it is
// kept all the same, so game logic that sets it behaves the same with or without a window.
struct RenderSettings {
    bool fog = false;
    Color fogColor = Color::FromBytes(128, 128, 128);
    // Linear fog: none before fogStartDistance, full at fogEndDistance.
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    AmbientMode ambientMode = AmbientMode::Flat;
    Color ambientLight = Color::FromBytes(54, 58, 66);
    Color ambientGroundLight = Color::FromBytes(54, 58, 66);
    // A GradientSky material, or nothing for the cameras' background colour.
    Material* skybox = nullptr;

    void Reflect(Fields& fields) {
        LONGSHOT_FIELD(fields, fog);
        LONGSHOT_FIELD(fields, fogColor);
        LONGSHOT_FIELD(fields, fogStartDistance, {0, 1e7});
        LONGSHOT_FIELD(fields, fogEndDistance, {0, 1e7});
        LONGSHOT_FIELD(fields, ambientMode);
        LONGSHOT_FIELD(fields, ambientLight);
        LONGSHOT_FIELD(fields, ambientGroundLight);
        LONGSHOT_FIELD(fields, skybox);
    }
};

// Puts a scene's designed render settings in place when the scene starts.
class SceneEnvironment : public Component {
public:
    static constexpr const char* TypeName = "SceneEnvironment";

    RenderSettings settings;

    void Reflect(Fields& fields) override { settings.Reflect(fields); }

protected:
    void OnEnable() override;
};

template <>
struct EnumNames<AmbientMode> {
    static constexpr std::pair<AmbientMode, const char*> values[] = {
        {AmbientMode::Flat, "Flat"},
        {AmbientMode::SkyGround, "SkyGround"},
    };
};

}  // namespace engine
