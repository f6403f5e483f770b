/*
 * Declares an ad provider that is at once a scene component and an implementation of
 * IAdvertisingProvider, so game code can call it through the interface. Interstitial, rewarded and
 * banner ads each have their own initialise and show entry points and their own group of private
 * handlers, whose parameters carry what the ad network reports. Interstitial and rewarded loads
 * keep separate retry counts, so failures of one kind need not lengthen the wait of the other.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/sdk/AdTypes.h"
#include "game/services/AnalyticsData.h"
#include "game/services/IAdvertisingProvider.h"

namespace engine {
// A forward declaration is enough because the header uses AdNetwork only as a reference; code that
// calls it needs the full header.
class AdNetwork;
}

namespace game {

class AdvertisingKeysStorage;
class AnalyticsManager;

// Keeps one interstitial loaded on the ad network, retries failed loads with a doubling back-off (2, 4,
// … 64 s of real time), tracks whether an interstitial is on screen and reports ad availability, starts
// and views to analytics. Banner and rewarded operations are complete but nothing in the game starts them.
class MediationAdvertisingProvider : public engine::Component, public IAdvertisingProvider {
public:
    static constexpr const char* TypeName = "MediationAdvertisingProvider";

    AdvertisingKeysStorage* advertisingKeysStorage = nullptr;
    float interstitialShowDelay = 0.0f;
    int startShowInterstitialLevel = 0;

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

    // IAdvertisingProvider.
    void Initialize() override;
    void ShowInterstitial() override;
    bool CanShowInterstitial(int level, GameResultType gameResult) override;
    bool IsInterstitialActive() const override { return _isInterstitialActive; }

    void InitializeInterstitialAds();
    void LoadInterstitial();
    bool TryShowInterstitial();

    void InitializeRewardedAds();
    void LoadRewardedAd();
    bool TryShowRewardedAd();
    void ShowRewardedAd();
    void SetRewardedCallbacks(std::function<void()> successful, std::function<void()> failed);

    void InitializeBannerAds();
    void ShowBanner();
    void HideBanner();

    std::string InterstitialAdUnitId() const;
    std::string RewardedAdUnitId() const;
    std::string BannerAdUnitId() const;
    bool IsInterstitialReady() const;
    bool IsRewardedAdReady() const;
    float InterstitialRetryAttempt() const { return _interstitialRetryAttempt; }
    int RewardedRetryAttempt() const { return _rewardedRetryAttempt; }

    // The delay before the retry that follows `attempts` consecutive failed loads.
    static double RetryDelay(double attempts);

protected:
    void OnDisable() override;

private:
    // Returns a reference, so callers have no null case to test, and is const so that const
    // queries can use it too.
    engine::AdNetwork& Network() const;
    // Takes the tracking method as a member pointer, so one helper can serve different analytics
    // calls; a method passed here must be non-const and take exactly one const AdData&.
    void Report(void (AnalyticsManager::*track)(const AdData&), AdType adType, const std::string& placement,
                const char* result);
    // The load to repeat is passed as a member pointer; LoadInterstitial and LoadRewardedAd both
    // fit. Both arguments are taken by value, so the caller's variables need not outlive the call.
    engine::Routine RetryAfter(double delay, void (MediationAdvertisingProvider::*load)());

    void OnSdkInitialized();
    void OnInterstitialLoaded(const engine::AdInfo& info);
    // A failed load comes with the ad unit id and the error but no AdInfo, whereas a failed
    // display has both an AdInfo and an error.
    void OnInterstitialLoadFailed(const std::string& adUnitId, const engine::AdError& error);
    void OnInterstitialDisplayFailed(const engine::AdInfo& info, const engine::AdError& error);
    void OnInterstitialHidden(const engine::AdInfo& info);
    void OnInterstitialRevenuePaid(const engine::AdInfo& info);
    void OnRewardedLoaded(const engine::AdInfo& info);
    void OnRewardedLoadFailed(const std::string& adUnitId, const engine::AdError& error);
    void OnRewardedDisplayFailed(const engine::AdInfo& info, const engine::AdError& error);
    void OnRewardedDisplayed(const engine::AdInfo& info);
    void OnRewardedClicked(const engine::AdInfo& info);
    void OnRewardedHidden(const engine::AdInfo& info);
    void OnRewardedReceivedReward(const engine::AdInfo& info, const engine::AdReward& reward);
    void OnRewardedRevenuePaid(const engine::AdInfo& info);
    void OnBannerLoaded(const engine::AdInfo& info);
    void OnBannerLoadFailed(const std::string& adUnitId, const engine::AdError& error);
    void OnBannerClicked(const engine::AdInfo& info);
    void OnBannerRevenuePaid(const engine::AdInfo& info);

    AnalyticsManager* _analyticsManager = nullptr;
    bool _isBannerShowing = false;
    float _interstitialRetryAttempt = 0.0f;
    float _interstitialShownTime = 0.0f;
    // IsInterstitialActive returns this flag as it is, so each path that ends an interstitial, a
    // failed display as well as a normal close, has to clear it.
    bool _isInterstitialActive = false;
    // Both callbacks start empty, and calling an empty std::function throws, so test them before
    // use. There is one slot per outcome, not a list of listeners.
    std::function<void()> _rewardedSuccessfulCallback;
    std::function<void()> _rewardedFailedCallback;
    int _rewardedRetryAttempt = 0;
};

}  // namespace game
