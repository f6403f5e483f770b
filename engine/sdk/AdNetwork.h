#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/sdk/AdNetworkSettings.h"
#include "engine/sdk/AdPanel.h"
#include "engine/sdk/AdTypes.h"

namespace engine {

class World;

// The local ad network that stands in for an ad-mediation SDK. Requests are answered after the
// configured latency (real time), on the main thread at the start of a frame, never inside the call
// that made them. Loads fail at the configured rate with one of the configured error codes; a unit id
// the network cannot serve (empty) and any load before initialisation fail as well. Interstitials and
// rewarded adverts are house adverts shown on an AdPanel; banners are a coloured strip.
class AdNetwork {
public:
    explicit AdNetwork(World& world);
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    void Configure(const AdNetworkConfig& config) { config_ = config; }
    AdNetworkConfig& Config() { return config_; }

    // Initialisation.
    void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
    const std::string& SdkKey() const { return sdkKey_; }
    void InitializeSdk();
    bool IsInitialized() const { return initialized_; }
    Event<>& Initialized() { return initializedSignal_; }

    // Interstitials.
    void LoadInterstitial(const std::string& adUnitId);
    bool IsInterstitialReady(const std::string& adUnitId) const;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {});
    Event<const AdInfo&>& InterstitialLoaded() { return interstitial_.loaded; }
    Event<const std::string&, const AdError&>& InterstitialLoadFailed() { return interstitial_.loadFailed; }
    Event<const AdInfo&>& InterstitialDisplayed() { return interstitial_.displayed; }
    Event<const AdInfo&, const AdError&>& InterstitialDisplayFailed() { return interstitial_.displayFailed; }
    Event<const AdInfo&>& InterstitialClicked() { return interstitial_.clicked; }
    Event<const AdInfo&>& InterstitialHidden() { return interstitial_.hidden; }
    Event<const AdInfo&>& InterstitialRevenuePaid() { return interstitial_.revenuePaid; }

    // Rewarded adverts.
    void LoadRewardedAd(const std::string& adUnitId);
    bool IsRewardedAdReady(const std::string& adUnitId) const;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {});
    Event<const AdInfo&>& RewardedLoaded() { return rewarded_.loaded; }
    Event<const std::string&, const AdError&>& RewardedLoadFailed() { return rewarded_.loadFailed; }
    Event<const AdInfo&>& RewardedDisplayed() { return rewarded_.displayed; }
    Event<const AdInfo&, const AdError&>& RewardedDisplayFailed() { return rewarded_.displayFailed; }
    Event<const AdInfo&>& RewardedClicked() { return rewarded_.clicked; }
    Event<const AdInfo&>& RewardedHidden() { return rewarded_.hidden; }
    Event<const AdInfo&, const AdReward&>& RewardedReceivedReward() { return rewardReceived_; }
    Event<const AdInfo&>& RewardedRevenuePaid() { return rewarded_.revenuePaid; }

    // Banners: made (and loaded) by CreateBanner, hidden until ShowBanner, shown and hidden by unit id; a
    // banner that is showing stays up when the scene is replaced.
    void CreateBanner(const std::string& adUnitId, BannerPosition position, Color background);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    bool IsBannerShowing(const std::string& adUnitId) const;
    Event<const AdInfo&>& BannerLoaded() { return banner_.loaded; }
    Event<const std::string&, const AdError&>& BannerLoadFailed() { return banner_.loadFailed; }
    Event<const AdInfo&>& BannerClicked() { return banner_.clicked; }
    Event<const AdInfo&>& BannerRevenuePaid() { return banner_.revenuePaid; }

    // The full-screen advert on screen, if any.
    AdPanel* ShownPanel() const;
    // True from a show until the advert is closed (or went with its scene): gameplay input should not
    // see presses meant for the advert.
    bool IsFullScreenAdShowing() const { return !panelUnit_.empty() && ShownPanel() != nullptr; }

private:
    enum class Format { Interstitial, Rewarded, Banner };
    enum class UnitState { Idle, Loading, Ready, Showing };
    struct Notifications {
        Signal<const AdInfo&> loaded;
        Signal<const std::string&, const AdError&> loadFailed;
        Signal<const AdInfo&> displayed;
        Signal<const AdInfo&, const AdError&> displayFailed;
        Signal<const AdInfo&> clicked;
        Signal<const AdInfo&> hidden;
        Signal<const AdInfo&> revenuePaid;
    };
    struct Unit {
        UnitState state = UnitState::Idle;
        std::string placement;
    };
    struct BannerView {
        Ref<SceneObject> object;
        BannerPosition position = BannerPosition::BottomCenter;
        Color background;
        bool loaded = false;
        bool showing = false;
    };
    struct Pending {
        double due = 0.0;
        std::function<void()> action;
    };

    void Tick();
    void After(double seconds, std::function<void()> action);
    Notifications& NotificationsOf(Format format);
    Unit& UnitOf(Format format, const std::string& adUnitId);
    const Unit* FindUnit(Format format, const std::string& adUnitId) const;
    void Load(Format format, const std::string& adUnitId);
    void Show(Format format, const std::string& adUnitId, const std::string& placement);
    void FinishShow(Format format, const std::string& adUnitId);
    // Empty when the load succeeds; otherwise the error code.
    std::string LoadOutcome(const std::string& adUnitId);
    AdInfo InfoOf(const std::string& adUnitId, const std::string& placement) const;
    std::string Code(const std::string& configured) const;
    void BuildBanner(BannerView& view);

    World& world_;
    AdNetworkConfig config_;
    std::string sdkKey_;
    bool initialized_ = false;
    bool initializing_ = false;
    Signal<> initializedSignal_;
    Notifications interstitial_;
    Notifications rewarded_;
    Notifications banner_;
    Signal<const AdInfo&, const AdReward&> rewardReceived_;
    std::map<std::pair<Format, std::string>, Unit> units_;
    std::map<std::string, BannerView> banners_;
    std::vector<Pending> pending_;
    Ref<AdPanel> panel_;
    Format panelFormat_ = Format::Interstitial;
    std::string panelUnit_;
    ScopedConnection tick_;
    ScopedConnection panelFinished_;
    ScopedConnection panelClosed_;
};

}  // namespace engine
