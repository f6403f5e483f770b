/*
 * Decides whether an interstitial is shown by passing the current level and the game result to a
 * provider on the same object. Inject supplies the two level services and Initialize finds and
 * starts the provider, so both must run before TryShowInterstitial can succeed.
 */
#include "game/services/AdvertisingManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/common/IGameResult.h"
#include "game/common/ILevelsManager.h"
#include "game/services/IAdvertisingProvider.h"

namespace game {

void AdvertisingManager::Inject(engine::Container& container) {
    _levelsManager = container.Resolve<ILevelsManager>();
    _gameResult = container.Resolve<IGameResult>();
}

void AdvertisingManager::Initialize() {
    _advertisingProvider = Object().GetComponent<IAdvertisingProvider>();
    if (_advertisingProvider != nullptr) {
        _advertisingProvider->Initialize();
    }
}

bool AdvertisingManager::TryShowInterstitial() {
    // A missing dependency is logged as an error, while a refusal by the provider returns false
    // silently.
    if (_advertisingProvider == nullptr || _levelsManager == nullptr || _gameResult == nullptr) {
        GetWorld().GetLog().Error("AdvertisingManager: no advertising provider or level services to ask");
        return false;
    }
    if (_advertisingProvider->CanShowInterstitial(_levelsManager->Level(), _gameResult->ResultType())) {
        _advertisingProvider->ShowInterstitial();
        return true;
    }
    return false;
}

bool AdvertisingManager::IsAdActive() const {
    // Without a provider the answer is simply no, so this may be asked before Initialize.
    return _advertisingProvider != nullptr && _advertisingProvider->IsInterstitialActive();
}

}  // namespace game
