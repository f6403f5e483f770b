#pragma once

#include "game/common/GameResultType.h"

namespace game {

// An advertising back end the advertising manager drives.
class IAdvertisingProvider {
public:
    virtual ~IAdvertisingProvider() = default;
    virtual void Initialize() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool CanShowInterstitial(int level, GameResultType gameResult) = 0;
    // An interstitial was asked to show and has not yet been reported closed, failed or paid.
    virtual bool IsInterstitialActive() const = 0;
};

}  // namespace game
