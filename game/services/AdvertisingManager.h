#pragma once

#include "engine/core/Component.h"
#include "engine/core/Container.h"

namespace game {

class IAdvertisingProvider;
class IGameResult;
class ILevelsManager;

// The service the game states ask for interstitials. The provider is the IAdvertisingProvider component
// on the same object.
class AdvertisingManager : public engine::Component, public engine::IInitializable {
public:
    static constexpr const char* TypeName = "AdvertisingManager";

    void Inject(engine::Container& container) override;
    void Initialize() override;

    // Shows an interstitial when the provider allows one for the current level and result.
    bool TryShowInterstitial();
    bool IsAdActive() const;

private:
    ILevelsManager* _levelsManager = nullptr;
    IGameResult* _gameResult = nullptr;
    IAdvertisingProvider* _advertisingProvider = nullptr;
};

}  // namespace game
