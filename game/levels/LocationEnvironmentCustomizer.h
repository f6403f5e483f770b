#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/levels/LocationEnvironmentData.h"

namespace engine {
struct RenderSettings;
}

namespace game {

// Puts a location's sky and fog, then a level's own fog overrides, into the scene's render settings. The
// settings keep the last applied values until the next level is built.
class LocationEnvironmentCustomizer : public engine::Component {
public:
    static constexpr const char* TypeName = "LocationEnvironmentCustomizer";

    // The location's sky and fog; a location without environment data changes nothing.
    void Customize(const LocationEnvironmentData* data);
    // Each fog override in order, so the last one wins; other kinds are skipped.
    void Customize(const std::vector<EnvironmentStaticData*>& data);

    static void Apply(const FogInfo& fog, engine::RenderSettings& settings);
    static void Apply(const FogStaticData& fog, engine::RenderSettings& settings);
};

}  // namespace game
