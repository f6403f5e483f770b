/*
 * Fills the container with the services that other classes resolve, creating the progression
 * holder and binding the two managers set in the scene.
 */
#include "game/services/ServicesInstaller.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/services/LevelProgressionHolder.h"

namespace game {

void ServicesInstaller::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, analyticsManager);
    LONGSHOT_FIELD(fields, advertisingManager);
}

void ServicesInstaller::InstallBindings(engine::Container& container) {
    LevelProgressionHolder* holder = container.BindConstructedWithInterfaces<LevelProgressionHolder>();
    // The container constructs the holder, so the world's clock is handed over separately.
    holder->SetClock(&GetWorld().GetTime());
    if (AnalyticsManager* analytics = analyticsManager.Get()) {
        container.BindInstanceWithInterfaces<AnalyticsManager>(analytics);
    }
    // An unset reference is skipped, leaving that service unbound.
    if (AdvertisingManager* advertising = advertisingManager.Get()) {
        container.BindInstanceWithInterfaces<AdvertisingManager, engine::IInitializable>(advertising);
    }
}

}  // namespace game
