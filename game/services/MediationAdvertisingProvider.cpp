/*
 * Drives interstitial, rewarded and banner adverts through the shared ad network and passes their
 * milestones to analytics. Initialize brings the network up, or goes straight on if it is up
 * already, then subscribes the interstitial handlers and requests the first interstitial; rewarded
 * adverts and banners have set-up methods of their own, which Initialize does not call. From then
 * on the network's events keep adverts in stock: hiding one, or failing to display it, requests
 * the next, and a failed load is tried again after a growing delay. OnDisable takes the handlers
 * of all three formats off the network again.
 */
#include "game/services/MediationAdvertisingProvider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Container.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/sdk/AdNetwork.h"
#include "game/services/AdvertisingKeysStorage.h"
#include "game/services/AnalyticsManager.h"

namespace game {

void MediationAdvertisingProvider::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, advertisingKeysStorage);
    // The delay is compared with differences of the world's RealTime in CanShowInterstitial, so it
    // is in that clock's unit.
    LONGSHOT_FIELD(fields, interstitialShowDelay, {0, 100000});
    LONGSHOT_FIELD(fields, startShowInterstitialLevel);
}

void MediationAdvertisingProvider::Inject(engine::Container& container) {
    // May be null; Report tests for that, so adverts still run where no analytics manager is
    // bound.
    _analyticsManager = container.Resolve<AnalyticsManager>();
}

engine::AdNetwork& MediationAdvertisingProvider::Network() const {
    return GetWorld().Get<engine::AdNetwork>();
}

// Doubles the wait with each failure in a row and stops growing at the sixth: attempt 1 gives 2,
// attempt 2 gives 4, attempt 6 gives 64, and attempt 7 or later still gives 64. The result is used
// as seconds by RetryAfter.
double MediationAdvertisingProvider::RetryDelay(double attempts) {
    return std::pow(2.0, std::min(6.0, attempts));
}

// `track` picks which AnalyticsManager method receives the record, so the null test lives here
// once and the event handlers need none of their own.
void MediationAdvertisingProvider::Report(void (AnalyticsManager::*track)(const AdData&), AdType adType,
                                          const std::string& placement, const char* result) {
    if (_analyticsManager != nullptr) {
        (_analyticsManager->*track)(AdData(adType, placement, result));
    }
}

// A coroutine shared by both retry paths, with `load` choosing which advert to request. Its
// parameters are passed by value because the handler that starts it has returned long before the
// wait ends; a reference to that handler's locals would dangle.
engine::Routine MediationAdvertisingProvider::RetryAfter(double delay,
                                                         void (MediationAdvertisingProvider::*load)()) {
    co_await engine::WaitRealSeconds{delay};
    (this->*load)();
}

// Looked up afresh on each call. Loading, the readiness test and showing all go through here, so
// they name the same unit to the network.
std::string MediationAdvertisingProvider::InterstitialAdUnitId() const {
    return advertisingKeysStorage != nullptr ? advertisingKeysStorage->GetKey(AdvertisingType::Interstitial)
                                             : "";
}

std::string MediationAdvertisingProvider::RewardedAdUnitId() const {
    return advertisingKeysStorage != nullptr ? advertisingKeysStorage->GetKey(AdvertisingType::Rewarded) : "";
}

std::string MediationAdvertisingProvider::BannerAdUnitId() const {
    return advertisingKeysStorage != nullptr ? advertisingKeysStorage->GetKey(AdvertisingType::Banner) : "";
}

// Asks the network itself and keeps no flag here, so the answer follows the network's state and
// not the order in which the event handlers ran.
bool MediationAdvertisingProvider::IsInterstitialReady() const {
    return Network().IsInterstitialReady(InterstitialAdUnitId());
}

bool MediationAdvertisingProvider::IsRewardedAdReady() const {
    return Network().IsRewardedAdReady(RewardedAdUnitId());
}

// ---- initialisation ----

void MediationAdvertisingProvider::Initialize() {
    engine::AdNetwork& network = Network();
    if (network.IsInitialized()) {
        // Another user already brought the network up; its notification will not come again.
        InitializeInterstitialAds();
        return;
    }
    // Subscribing comes before InitializeSdk, so the notification is caught even if it is raised
    // during that call. The key is also set first, so it is in place when the network starts.
    network.Initialized().Subscribe(this, &MediationAdvertisingProvider::OnSdkInitialized);
    network.SetSdkKey(advertisingKeysStorage != nullptr ? advertisingKeysStorage->SdkKey : "");
    network.InitializeSdk();
}

void MediationAdvertisingProvider::OnSdkInitialized() {
    // One notification is enough. Staying subscribed would let a repeated one run the interstitial
    // set-up again, adding its handlers a second time and resetting the pacing clock.
    Network().Initialized().Unsubscribe(this, &MediationAdvertisingProvider::OnSdkInitialized);
    InitializeInterstitialAds();
}

// ---- interstitials ----

void MediationAdvertisingProvider::InitializeInterstitialAds() {
    // A full delay in the past, so the first interstitial is held back by the level test alone.
    _interstitialShownTime = static_cast<float>(GetWorld().GetTime().RealTime()) - interstitialShowDelay;
    engine::AdNetwork& network = Network();
    // All handlers are in place before the first request at the end, so its outcome cannot slip
    // past them. Each subscription here has its counterpart in OnDisable; a handler added to one
    // belongs in the other too.
    network.InterstitialLoaded().Subscribe(this, &MediationAdvertisingProvider::OnInterstitialLoaded);
    network.InterstitialLoadFailed().Subscribe(this, &MediationAdvertisingProvider::OnInterstitialLoadFailed);
    network.InterstitialDisplayFailed().Subscribe(this,
                                                  &MediationAdvertisingProvider::OnInterstitialDisplayFailed);
    network.InterstitialHidden().Subscribe(this, &MediationAdvertisingProvider::OnInterstitialHidden);
    network.InterstitialRevenuePaid().Subscribe(this,
                                                &MediationAdvertisingProvider::OnInterstitialRevenuePaid);
    LoadInterstitial();
}

void MediationAdvertisingProvider::LoadInterstitial() {
    // A missing key is the empty string and goes to the network as it is; the network refuses it.
    Network().LoadInterstitial(InterstitialAdUnitId());
}

// Applies three tests in turn: level, loaded advert, and time since the last one. It changes
// nothing, so it can be asked as often as needed.
bool MediationAdvertisingProvider::CanShowInterstitial(int level, GameResultType gameResult) {
    // A victory is counted one level lower than other results. With startShowInterstitialLevel at
    // 5, a victory passed with level 5 counts as 4 and is refused, one with level 6 counts as 5
    // and passes, and a loss on level 5 passes as well.
    const int reached = gameResult == GameResultType::Victory ? level - 1 : level;
    if (reached < startShowInterstitialLevel) {
        return false;
    }
    if (!IsInterstitialReady()) {
        return false;
    }
    const float now = static_cast<float>(GetWorld().GetTime().RealTime());
    // The comparison is strict: with the last advert at 100 and a delay of 30, the answer is still
    // false at 130 and turns true just after it.
    return now - _interstitialShownTime > interstitialShowDelay;
}

// Tests neither readiness nor pacing, so a caller that wants those rules has to ask
// CanShowInterstitial first.
void MediationAdvertisingProvider::ShowInterstitial() {
    _isInterstitialActive = true;
    // Pacing counts from the last advert shown, so two never come closer than the delay.
    _interstitialShownTime = static_cast<float>(GetWorld().GetTime().RealTime());
    // No AdInfo exists at this point, as the network has not yet answered, so a fixed text stands
    // in for the placement. The start is reported on request, before the advert is known to have
    // appeared.
    Report(&AnalyticsManager::TrackAdsStarted, AdType::INTERSTITIAL, "UNKNOWN", "START");
    Network().ShowInterstitial(InterstitialAdUnitId());
}

// Needs only a loaded advert; the level is not consulted. True means that the show was requested,
// not that the advert appeared: a failure to display arrives later, in
// OnInterstitialDisplayFailed.
bool MediationAdvertisingProvider::TryShowInterstitial() {
    if (!IsInterstitialReady()) {
        return false;
    }
    Network().ShowInterstitial(InterstitialAdUnitId());
    return true;
}

void MediationAdvertisingProvider::OnInterstitialLoaded(const engine::AdInfo& info) {
    engine::Log& log = GetWorld().GetLog();
    log.Info("Interstitial loaded");
    _isInterstitialActive = false;
    // A success ends the run of failures, so the next failed load waits 2 seconds again instead of
    // carrying on from the longest delay.
    _interstitialRetryAttempt = 0.0f;
    Report(&AnalyticsManager::TrackAdsAvailable, AdType::INTERSTITIAL, info.placement, "SUCCESS");
}

void MediationAdvertisingProvider::OnInterstitialLoadFailed(const std::string&,
                                                            const engine::AdError& error) {
    engine::Log& log = GetWorld().GetLog();
    _isInterstitialActive = false;
    // Raised before the delay is worked out, so the first failure waits 2 seconds and not 1.
    _interstitialRetryAttempt += 1.0f;
    const double delay = RetryDelay(_interstitialRetryAttempt);
    log.Info("Load failed: {}\nRetrying in {}s...", error.code, delay);
    log.Info("Interstitial failed to load with error code: {}", error.code);
    // The retry calls LoadInterstitial, whose failure leads back here, so requests go on without a
    // limit on their number, at most 64 seconds of waiting apart.
    StartRoutine(RetryAfter(delay, &MediationAdvertisingProvider::LoadInterstitial));
}

// Requests another advert at once: the back-off applies to failed loads only, and the retry count
// is left as it was.
void MediationAdvertisingProvider::OnInterstitialDisplayFailed(const engine::AdInfo&,
                                                               const engine::AdError& error) {
    GetWorld().GetLog().Info("Interstitial failed to display with error code: {}", error.code);
    _isInterstitialActive = false;
    LoadInterstitial();
}

void MediationAdvertisingProvider::OnInterstitialHidden(const engine::AdInfo& info) {
    GetWorld().GetLog().Info("Interstitial dismissed");
    _isInterstitialActive = false;
    Report(&AnalyticsManager::TrackAdsWatch, AdType::INTERSTITIAL, info.placement, "DISMISSED");
    // The advert just closed is used up, so the next is requested right away to have time to load
    // before it is wanted.
    LoadInterstitial();
}

void MediationAdvertisingProvider::OnInterstitialRevenuePaid(const engine::AdInfo& info) {
    GetWorld().GetLog().Info("Interstitial revenue paid");
    _isInterstitialActive = false;
    // Goes through the same analytics method as a dismissal; the result text is what tells the two
    // records apart.
    Report(&AnalyticsManager::TrackAdsWatch, AdType::INTERSTITIAL, info.placement, "REVENUE");
}

// ---- rewarded adverts ----

void MediationAdvertisingProvider::InitializeRewardedAds() {
    engine::AdNetwork& network = Network();
    // The same order as for interstitials: handlers first, then the first request. Until this
    // method has run, the rewarded handlers below receive nothing from the network.
    network.RewardedLoaded().Subscribe(this, &MediationAdvertisingProvider::OnRewardedLoaded);
    network.RewardedLoadFailed().Subscribe(this, &MediationAdvertisingProvider::OnRewardedLoadFailed);
    network.RewardedDisplayFailed().Subscribe(this, &MediationAdvertisingProvider::OnRewardedDisplayFailed);
    network.RewardedDisplayed().Subscribe(this, &MediationAdvertisingProvider::OnRewardedDisplayed);
    network.RewardedClicked().Subscribe(this, &MediationAdvertisingProvider::OnRewardedClicked);
    network.RewardedHidden().Subscribe(this, &MediationAdvertisingProvider::OnRewardedHidden);
    network.RewardedReceivedReward().Subscribe(this, &MediationAdvertisingProvider::OnRewardedReceivedReward);
    network.RewardedRevenuePaid().Subscribe(this, &MediationAdvertisingProvider::OnRewardedRevenuePaid);
    LoadRewardedAd();
}

void MediationAdvertisingProvider::LoadRewardedAd() {
    Network().LoadRewardedAd(RewardedAdUnitId());
}

// The checked way to show a rewarded advert. False tells the caller that nothing was requested, so
// it can respond at once without waiting for an event.
bool MediationAdvertisingProvider::TryShowRewardedAd() {
    if (!IsRewardedAdReady()) {
        return false;
    }
    ShowRewardedAd();
    return true;
}

void MediationAdvertisingProvider::ShowRewardedAd() {
    Network().ShowRewardedAd(RewardedAdUnitId());
}

void MediationAdvertisingProvider::SetRewardedCallbacks(std::function<void()> successful,
                                                        std::function<void()> failed) {
    _rewardedSuccessfulCallback = std::move(successful);
    _rewardedFailedCallback = std::move(failed);
}

void MediationAdvertisingProvider::OnRewardedLoaded(const engine::AdInfo& info) {
    GetWorld().GetLog().Info("Rewarded ad loaded");
    _rewardedRetryAttempt = 0;
    Report(&AnalyticsManager::TrackAdsAvailable, AdType::REWARDED, info.placement, "SUCCESS");
}

void MediationAdvertisingProvider::OnRewardedLoadFailed(const std::string&, const engine::AdError& error) {
    engine::Log& log = GetWorld().GetLog();
    // Counted apart from the interstitial failures, so trouble with one format does not lengthen
    // the waits of the other.
    _rewardedRetryAttempt += 1;
    const double delay = RetryDelay(_rewardedRetryAttempt);
    log.Info("Load failed: {}\nRetrying in {}s...", error.code, delay);
    log.Info("Rewarded ad failed to load with error code: {}", error.code);
    StartRoutine(RetryAfter(delay, &MediationAdvertisingProvider::LoadRewardedAd));
}

void MediationAdvertisingProvider::OnRewardedDisplayFailed(const engine::AdInfo&,
                                                           const engine::AdError& error) {
    GetWorld().GetLog().Info("Rewarded ad failed to display with error code: {}", error.code);
    LoadRewardedAd();
}

void MediationAdvertisingProvider::OnRewardedDisplayed(const engine::AdInfo& info) {
    GetWorld().GetLog().Info("Rewarded ad displayed");
    // Reported from the display event and not from the request, so the real placement is known and
    // an advert that never appeared is not counted as started.
    Report(&AnalyticsManager::TrackAdsStarted, AdType::REWARDED, info.placement, "DISPLAYER");
}

void MediationAdvertisingProvider::OnRewardedClicked(const engine::AdInfo&) {
    GetWorld().GetLog().Info("Rewarded ad clicked");
}

void MediationAdvertisingProvider::OnRewardedHidden(const engine::AdInfo&) {
    GetWorld().GetLog().Info("Rewarded ad dismissed");
    // Only restocks. Closing the advert says nothing about whether a reward was earned; that comes
    // as a separate event, in OnRewardedReceivedReward.
    LoadRewardedAd();
}

void MediationAdvertisingProvider::OnRewardedReceivedReward(const engine::AdInfo& info,
                                                            const engine::AdReward&) {
    GetWorld().GetLog().Info("Rewarded ad received reward");
    // The watch is recorded when the network grants the reward, so an advert closed without one
    // leaves no such record. The reward's own contents are not read.
    Report(&AnalyticsManager::TrackAdsWatch, AdType::REWARDED, info.placement, "REWARDED");
}

void MediationAdvertisingProvider::OnRewardedRevenuePaid(const engine::AdInfo&) {
    GetWorld().GetLog().Info("Rewarded ad revenue paid");
}

// ---- banners ----

void MediationAdvertisingProvider::InitializeBannerAds() {
    engine::AdNetwork& network = Network();
    // Subscribed before CreateBanner, so the outcome of a load it sets off reaches the handlers.
    network.BannerLoaded().Subscribe(this, &MediationAdvertisingProvider::OnBannerLoaded);
    network.BannerLoadFailed().Subscribe(this, &MediationAdvertisingProvider::OnBannerLoadFailed);
    network.BannerClicked().Subscribe(this, &MediationAdvertisingProvider::OnBannerClicked);
    network.BannerRevenuePaid().Subscribe(this, &MediationAdvertisingProvider::OnBannerRevenuePaid);
    network.CreateBanner(BannerAdUnitId(), engine::BannerPosition::BottomCenter, engine::Color::Black());
}

void MediationAdvertisingProvider::ShowBanner() {
    // Repeated calls while the banner is up stop here, so callers may ask for it freely.
    // HideBanner has no such test and passes each call on to the network.
    if (_isBannerShowing) {
        return;
    }
    _isBannerShowing = true;
    Network().ShowBanner(BannerAdUnitId());
}

void MediationAdvertisingProvider::HideBanner() {
    _isBannerShowing = false;
    Network().HideBanner(BannerAdUnitId());
}

void MediationAdvertisingProvider::OnBannerLoaded(const engine::AdInfo&) {
    GetWorld().GetLog().Info("Banner ad loaded");
}

void MediationAdvertisingProvider::OnBannerLoadFailed(const std::string&, const engine::AdError& error) {
    // Only logged: no retry is scheduled here, unlike failed loads of the other two formats.
    GetWorld().GetLog().Info("Banner ad failed to load with error code: {}", error.code);
}

void MediationAdvertisingProvider::OnBannerClicked(const engine::AdInfo&) {
    GetWorld().GetLog().Info("Banner ad clicked");
}

void MediationAdvertisingProvider::OnBannerRevenuePaid(const engine::AdInfo&) {
    GetWorld().GetLog().Info("Banner ad revenue paid");
}

void MediationAdvertisingProvider::OnDisable() {
    // Find may return null, which the test below handles, so disabling still works in a world that
    // has no network. Elsewhere Network() uses Get and returns a reference.
    engine::AdNetwork* network = GetWorld().Find<engine::AdNetwork>();
    if (network == nullptr) {
        return;
    }
    // The network is shared and may outlive this component, so handlers left behind would be
    // called on an object no longer in use. The list covers all three formats, whichever of them
    // were set up.
    network->BannerLoaded().Unsubscribe(this, &MediationAdvertisingProvider::OnBannerLoaded);
    network->BannerLoadFailed().Unsubscribe(this, &MediationAdvertisingProvider::OnBannerLoadFailed);
    network->BannerClicked().Unsubscribe(this, &MediationAdvertisingProvider::OnBannerClicked);
    network->BannerRevenuePaid().Unsubscribe(this, &MediationAdvertisingProvider::OnBannerRevenuePaid);
    network->InterstitialLoaded().Unsubscribe(this, &MediationAdvertisingProvider::OnInterstitialLoaded);
    network->InterstitialLoadFailed().Unsubscribe(this,
                                                  &MediationAdvertisingProvider::OnInterstitialLoadFailed);
    network->InterstitialDisplayFailed().Unsubscribe(
        this, &MediationAdvertisingProvider::OnInterstitialDisplayFailed);
    network->InterstitialHidden().Unsubscribe(this, &MediationAdvertisingProvider::OnInterstitialHidden);
    network->InterstitialRevenuePaid().Unsubscribe(this,
                                                   &MediationAdvertisingProvider::OnInterstitialRevenuePaid);
    network->RewardedLoaded().Unsubscribe(this, &MediationAdvertisingProvider::OnRewardedLoaded);
    network->RewardedLoadFailed().Unsubscribe(this, &MediationAdvertisingProvider::OnRewardedLoadFailed);
    network->RewardedDisplayFailed().Unsubscribe(this,
                                                 &MediationAdvertisingProvider::OnRewardedDisplayFailed);
    network->RewardedDisplayed().Unsubscribe(this, &MediationAdvertisingProvider::OnRewardedDisplayed);
    network->RewardedClicked().Unsubscribe(this, &MediationAdvertisingProvider::OnRewardedClicked);
    network->RewardedHidden().Unsubscribe(this, &MediationAdvertisingProvider::OnRewardedHidden);
    network->RewardedReceivedReward().Unsubscribe(this,
                                                  &MediationAdvertisingProvider::OnRewardedReceivedReward);
    network->RewardedRevenuePaid().Unsubscribe(this, &MediationAdvertisingProvider::OnRewardedRevenuePaid);
}

}  // namespace game
