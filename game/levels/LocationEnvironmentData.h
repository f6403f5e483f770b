#pragma once

#include <glm/vec3.hpp>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/render/RenderSettings.h"
#include "game/foundation/FloatRange.h"

namespace engine {
class Material;
}

namespace game {

// A location's fog: on/off, colour and, when allowed, the linear distances.
struct FogInfo {
    bool active = false;
    engine::Color color = engine::Color::White();
    bool CanChangeDistance = false;
    FloatRange distanceRange;

    void Reflect(engine::Fields& fields) {
        LONGSHOT_FIELD(fields, active);
        LONGSHOT_FIELD(fields, color);
        LONGSHOT_FIELD(fields, CanChangeDistance);
        LONGSHOT_FIELD(fields, distanceRange);
    }
};

// A location's sun and ambient light. Inactive, the scene's own sun and ambient stand, so a location
// that names no light never keeps the one the location before it set.
struct LightInfo {
    bool active = false;
    // The way the light travels, from the sun down to the ground: a unit vector.
    glm::vec3 direction{0.0f, -1.0f, 0.0f};
    engine::Color color = engine::Color::White();
    float intensity = 1.0f;
    float shadowStrength = 1.0f;
    engine::AmbientMode ambientMode = engine::AmbientMode::Flat;
    // The flat ambient, or with SkyGround the light from above.
    engine::Color ambientColor = engine::Color::FromBytes(90, 96, 112);
    // With SkyGround, the light from below.
    engine::Color ambientGroundColor = engine::Color::FromBytes(90, 96, 112);

    void Reflect(engine::Fields& fields) {
        LONGSHOT_FIELD(fields, active);
        LONGSHOT_FIELD(fields, direction);
        LONGSHOT_FIELD(fields, color);
        LONGSHOT_FIELD(fields, intensity);
        LONGSHOT_FIELD(fields, shadowStrength);
        LONGSHOT_FIELD(fields, ambientMode);
        LONGSHOT_FIELD(fields, ambientColor);
        LONGSHOT_FIELD(fields, ambientGroundColor);
    }
};

// The sky, fog and light every level of a location starts from.
class LocationEnvironmentData : public engine::Asset {
public:
    static constexpr const char* TypeName = "LocationEnvironmentData";

    // A GradientSky material; nothing keeps the cameras' background.
    engine::Material* skyBoxMaterial = nullptr;
    FogInfo fogInfo;
    LightInfo lightInfo;

    void Reflect(engine::Fields& fields) override;
    // A light that points nowhere or shines less than nothing is a designer's slip the renderer would
    // only show as a black or flipped level.
    void CheckContent(std::vector<engine::AssetProblem>& outProblems) const override;
};

enum class EnvironmentDataType { Undefined = 0, Fog = 1 };

// A per-level override applied on top of its location's environment.
class EnvironmentStaticData : public engine::Asset {
public:
    virtual EnvironmentDataType Type() const = 0;
};

class FogStaticData : public EnvironmentStaticData {
public:
    static constexpr const char* TypeName = "FogStaticData";

    bool Active = false;
    engine::Color Color = engine::Color::White();
    bool CanChangeDistance = false;
    FloatRange DistanceRange;

    EnvironmentDataType Type() const override { return EnvironmentDataType::Fog; }
    void Reflect(engine::Fields& fields) override;
};

}  // namespace game

namespace engine {

template <>
struct EnumNames<game::EnvironmentDataType> {
    static constexpr std::pair<game::EnvironmentDataType, const char*> values[] = {
        {game::EnvironmentDataType::Undefined, "Undefined"},
        {game::EnvironmentDataType::Fog, "Fog"},
    };
};

}  // namespace engine
