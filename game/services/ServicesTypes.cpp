/*
 * Makes the services' classes known to the type registry in one call, data assets by RegisterAsset
 * and components by Register. Each class is named as a template argument, so its header is
 * included above, and a new class needs a line in both places.
 */
#include "game/services/ServicesTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/services/AdvertisingKeysStorage.h"
#include "game/services/AdvertisingManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AttributionController.h"
#include "game/services/EventsAnalyticsProvider.h"
#include "game/services/GameSettings.h"
#include "game/services/HapticFeedbackEventChannel.h"
#include "game/services/HapticsManager.h"
#include "game/services/MediationAdvertisingProvider.h"
#include "game/services/ServicesInstaller.h"
#include "game/services/SettingsButton.h"
#include "game/services/SettingsRow.h"
#include "game/services/SettingsUi.h"
#include "game/services/SocialEventsManager.h"

namespace game {

void RegisterServicesTypes(engine::TypeRegistry& types) {
    types.RegisterAsset<AdvertisingKeysStorage>();
    types.RegisterAsset<HapticFeedbackEventChannel>();
    types.RegisterAsset<HapticFeedbackSO>();
    types.RegisterAsset<HapticFeedbackTypeSO>();
    // Components start here. ServicesInstaller merely refers to the analytics and advertising
    // managers, so registering it does not stand in for registering them; each has its own entry.
    types.Register<AdvertisingManager>();
    types.Register<MediationAdvertisingProvider>();
    types.Register<AnalyticsManager>();
    types.Register<EventsAnalyticsProvider>();
    types.Register<HapticsManager>();
    types.Register<HapticFeedback>();
    types.Register<HapticContinuousFeedback>();
    types.Register<SettingsUi>();
    types.Register<GameSettings>();
    types.Register<SettingsRow>();
    types.Register<SettingsButton>();
    types.Register<ServicesInstaller>();
    types.Register<SocialEventsManager>();
    types.Register<AttributionController>();
}

}  // namespace game
