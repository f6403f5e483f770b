#pragma once

#include "engine/core/Component.h"
#include "engine/core/Container.h"
#include "engine/core/Ref.h"
#include "game/services/AdvertisingManager.h"
#include "game/services/AnalyticsManager.h"

namespace game {

// Binds the services: the level progression holder (made here), analytics and advertising.
class ServicesInstaller : public engine::Component, public engine::IInstaller {
public:
    static constexpr const char* TypeName = "ServicesInstaller";

    engine::Ref<AnalyticsManager> analyticsManager;
    engine::Ref<AdvertisingManager> advertisingManager;

    void Reflect(engine::Fields& fields) override;
    void InstallBindings(engine::Container& container) override;
};

}  // namespace game
