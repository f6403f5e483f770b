#pragma once

#include <utility>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Fields.h"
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

// The sky and fog every level of a location starts from.
class LocationEnvironmentData : public engine::Asset {
public:
    static constexpr const char* TypeName = "LocationEnvironmentData";

    // A GradientSky material; nothing keeps the cameras' background.
    engine::Material* skyBoxMaterial = nullptr;
    FogInfo fogInfo;

    void Reflect(engine::Fields& fields) override;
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
