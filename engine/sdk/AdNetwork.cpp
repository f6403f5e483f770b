/*
 * Simulates an ad service with timers: requests change the state of a unit or banner, queue a
 * closure through After, and Tick runs it once its real-time delay has passed. A full-screen unit
 * goes from Idle through Loading and Ready to Showing, and FinishShow returns it to Idle, so each
 * show needs a fresh load. One panel can be up at a time, tracked by `panel_` together with
 * `panelUnit_`. Banners keep their own records, apart from the units, and their scene objects are
 * rebuilt when a scene change takes them away.
 */
#include "engine/sdk/AdNetwork.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/sdk/AdPanel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr const char* NetworkName = "HouseAds";
// Reported when the settings leave an error code unnamed.
constexpr const char* UnnamedCode = "Unspecified";

// The result serves as both anchor and pivot of the strip, so TopRight pins the strip's own top
// right corner to that corner of its parent.
glm::vec2 AnchorOf(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopLeft:
            return {0.0f, 1.0f};
        case BannerPosition::TopCenter:
            return {0.5f, 1.0f};
        case BannerPosition::TopRight:
            return {1.0f, 1.0f};
        case BannerPosition::Centered:
            return {0.5f, 0.5f};
        case BannerPosition::BottomLeft:
            return {0.0f, 0.0f};
        case BannerPosition::BottomCenter:
            return {0.5f, 0.0f};
        case BannerPosition::BottomRight:
            return {1.0f, 0.0f};
    }
    return {0.5f, 0.0f};
}

}  // namespace

AdNetwork::AdNetwork(World& world) : world_(world) {
    tick_ = world.Phase(FramePhase::Ads).Connect([this] { Tick(); });
}

AdNetwork::~AdNetwork() = default;

// A delay of 0 still waits for a Tick, so callers return before their listeners hear anything.
void AdNetwork::After(double seconds, std::function<void()> action) {
    pending_.push_back(Pending{world_.GetTime().RealTime() + seconds, std::move(action)});
}

void AdNetwork::Tick() {
    // A panel that went with its scene counts as closed.
    if (!panel_ && !panelUnit_.empty()) {
        // `panelUnit_` is still set only if the closed handler never ran. Finishing here, ahead of
        // the sweep below, lets the queued hidden notification go out in this same Tick.
        FinishShow(panelFormat_, panelUnit_);
    }
    // A banner lives above the scenes: one asked to show comes back in the next scene.
    for (auto& [unit, view] : banners_) {
        if (view.showing && view.loaded && !view.object) {
            BuildBanner(view);
        }
    }
    const double now = world_.GetTime().RealTime();
    // Due items are moved out before any runs, because an action may call After and grow
    // `pending_`, which would invalidate the iterators. Whatever an action queues waits for the
    // next Tick. Items due together run in the order they were queued, not by due time.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= now + 1e-9) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& item : due) {
        item.action();
    }
}

AdNetwork::Notifications& AdNetwork::NotificationsOf(Format format) {
    switch (format) {
        case Format::Interstitial:
            return interstitial_;
        case Format::Rewarded:
            return rewarded_;
        case Format::Banner:
            break;
    }
    return banner_;
}

// Creates an Idle unit on first use. FindUnit is the lookup that adds nothing, which lets the
// const readiness queries use it.
AdNetwork::Unit& AdNetwork::UnitOf(Format format, const std::string& adUnitId) {
    return units_[{format, adUnitId}];
}

const AdNetwork::Unit* AdNetwork::FindUnit(Format format, const std::string& adUnitId) const {
    auto it = units_.find({format, adUnitId});
    return it == units_.end() ? nullptr : &it->second;
}

// An unnamed code must not come back empty, since Load and CreateBanner read an empty outcome as
// success.
std::string AdNetwork::Code(const std::string& configured) const {
    return configured.empty() ? UnnamedCode : configured;
}

AdInfo AdNetwork::InfoOf(const std::string& adUnitId, const std::string& placement) const {
    return AdInfo{adUnitId, placement, NetworkName, config_.revenuePerAdvert};
}

void AdNetwork::InitializeSdk() {
    // A repeated call, whether during the wait or after it, does nothing and raises no second
    // signal.
    if (initialized_ || initializing_) {
        return;
    }
    if (sdkKey_.empty()) {
        world_.GetLog().Warning("ad network: initialising without an SDK key");
    }
    initializing_ = true;
    After(config_.initializeLatency, [this] {
        initializing_ = false;
        initialized_ = true;
        initializedSignal_.Raise();
    });
}

// Runs when the answer is due, not when the request is made. With the default latencies of 0.2 and
// 1.0, a load requested right after InitializeSdk therefore finds the network initialised.
std::string AdNetwork::LoadOutcome(const std::string& adUnitId) {
    if (!initialized_) {
        return Code(config_.notInitializedCode);
    }
    if (adUnitId.empty()) {
        return Code(config_.invalidAdUnitCode);
    }
    // At a rate of 0 no random number is drawn, so loads leave the world's random sequence
    // untouched.
    if (config_.failRate > 0.0f && world_.GetRandom().Value() < config_.failRate) {
        if (config_.loadErrorCodes.empty()) {
            return UnnamedCode;
        }
        const int pick = world_.GetRandom().Range(0, static_cast<int>(config_.loadErrorCodes.size()));
        return Code(config_.loadErrorCodes[static_cast<std::size_t>(pick)]);
    }
    return {};
}

void AdNetwork::Load(Format format, const std::string& adUnitId) {
    Unit& unit = UnitOf(format, adUnitId);
    if (unit.state != UnitState::Idle) {
        return;  // already loading, waiting or on screen
    }
    unit.state = UnitState::Loading;
    After(config_.loadLatency, [this, format, adUnitId] {
        Unit& loading = UnitOf(format, adUnitId);
        const std::string code = LoadOutcome(adUnitId);
        if (!code.empty()) {
            // Back to Idle before the signal is raised, so a listener may call Load again at once.
            loading.state = UnitState::Idle;
            NotificationsOf(format).loadFailed.Raise(adUnitId, AdError{code, "the ad could not be loaded"});
            return;
        }
        // The state is set before the signal, so a listener can show the advert from inside its
        // handler.
        loading.state = UnitState::Ready;
        NotificationsOf(format).loaded.Raise(InfoOf(adUnitId, {}));
    });
}

void AdNetwork::Show(Format format, const std::string& adUnitId, const std::string& placement) {
    Unit& unit = UnitOf(format, adUnitId);
    const AdInfo info = InfoOf(adUnitId, placement);
    // A panel still present blocks a show of any unit, even one that is Ready; that unit keeps its
    // state and can be shown later.
    if (unit.state != UnitState::Ready || panel_) {
        const std::string code = Code(config_.notReadyCode);
        After(0.0, [this, format, info, code] {
            NotificationsOf(format).displayFailed.Raise(info, AdError{code, "no ad is ready to show"});
        });
        return;
    }
    unit.state = UnitState::Showing;
    // Kept for FinishShow, which rebuilds the advert's info from the unit when it closes.
    unit.placement = placement;
    std::string advert;
    if (!config_.houseAdverts.empty()) {
        const int pick = world_.GetRandom().Range(0, static_cast<int>(config_.houseAdverts.size()));
        advert = config_.houseAdverts[static_cast<std::size_t>(pick)];
    }
    AdPanel& panel = AdPanel::Create(world_, config_, advert);
    panel_ = &panel;
    panelFormat_ = format;
    panelUnit_ = adUnitId;
    if (format == Format::Rewarded) {
        // Only rewarded adverts listen for the panel finishing. The reward is raised directly from
        // that signal rather than queued, so it does not wait for a Tick.
        panelFinished_ = panel.Finished().Connect([this, info] {
            rewardReceived_.Raise(info, AdReward{config_.rewardLabel, config_.rewardAmount});
        });
    }
    panelClosed_ = panel.Closed().Connect([this, format, adUnitId] { FinishShow(format, adUnitId); });
    // Queued before FinishShow can queue its own notifications, so displayed is raised ahead of
    // hidden even when the panel closes quickly.
    After(0.0, [this, format, info] { NotificationsOf(format).displayed.Raise(info); });
}

// Reached from the panel's closed signal or from Tick when the panel vanished. Clearing
// `panelUnit_` is what stops Tick from finishing the same show twice.
void AdNetwork::FinishShow(Format format, const std::string& adUnitId) {
    Unit& unit = UnitOf(format, adUnitId);
    // Built before `panelUnit_` is cleared, because Tick passes that very string as `adUnitId`;
    // clearing first would leave the info with an empty id.
    const AdInfo info = InfoOf(adUnitId, unit.placement);
    unit.state = UnitState::Idle;
    panelUnit_.clear();
    panelFinished_.Disconnect();
    panelClosed_.Disconnect();
    After(0.0, [this, format, info] {
        Notifications& notifications = NotificationsOf(format);
        notifications.hidden.Raise(info);
        notifications.revenuePaid.Raise(info);
    });
}

void AdNetwork::LoadInterstitial(const std::string& adUnitId) {
    Load(Format::Interstitial, adUnitId);
}

bool AdNetwork::IsInterstitialReady(const std::string& adUnitId) const {
    const Unit* unit = FindUnit(Format::Interstitial, adUnitId);
    return unit != nullptr && unit->state == UnitState::Ready;
}

void AdNetwork::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
    Show(Format::Interstitial, adUnitId, placement);
}

void AdNetwork::LoadRewardedAd(const std::string& adUnitId) {
    Load(Format::Rewarded, adUnitId);
}

bool AdNetwork::IsRewardedAdReady(const std::string& adUnitId) const {
    const Unit* unit = FindUnit(Format::Rewarded, adUnitId);
    return unit != nullptr && unit->state == UnitState::Ready;
}

void AdNetwork::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    Show(Format::Rewarded, adUnitId, placement);
}

AdPanel* AdNetwork::ShownPanel() const {
    return panel_.Get();
}

// Calling this again for the same unit discards the old strip and starts over with a new load,
// hidden until the next ShowBanner.
void AdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition position, Color background) {
    BannerView& view = banners_[adUnitId];
    view.position = position;
    view.background = background;
    if (SceneObject* object = view.object.Get()) {
        object->Destroy();
    }
    view.object = nullptr;
    view.loaded = false;
    view.showing = false;  // a new banner waits for ShowBanner
    After(config_.loadLatency, [this, adUnitId] {
        BannerView& loading = banners_[adUnitId];
        const std::string code = LoadOutcome(adUnitId);
        if (!code.empty()) {
            banner_.loadFailed.Raise(adUnitId, AdError{code, "the banner could not be loaded"});
            return;
        }
        loading.loaded = true;
        // The strip is built even when it is not yet wanted, but inactive; if ShowBanner came
        // during the load, it appears now.
        BuildBanner(loading);
        banner_.loaded.Raise(InfoOf(adUnitId, {}));
    });
}

void AdNetwork::BuildBanner(BannerView& view) {
    // An existing strip is only switched on or off. Position and background are read at building
    // time, so changing them takes a new CreateBanner.
    if (view.object) {
        view.object->SetActive(view.showing);
        return;
    }
    SceneObject& root = world_.ActiveScene().CreateObject("HouseBanner");
    // One below the advert panel's order, so a full-screen advert covers the banner.
    root.AddComponent<Canvas>()->sortOrder = AdPanel::SortOrder - 1;
    auto* rootRect = root.AddComponent<RectTransform>();
    rootRect->anchorMin = glm::vec2(0.0f);
    rootRect->anchorMax = glm::vec2(1.0f);
    rootRect->sizeDelta = glm::vec2(0.0f);
    SceneObject& strip = world_.ActiveScene().CreateObject("Banner", &root.GetTransform());
    auto* rect = strip.AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = AnchorOf(view.position);
    rect->sizeDelta = {1080.0f, 170.0f};
    strip.AddComponent<Image>()->color = view.background;
    auto* text = strip.AddComponent<Text>();
    text->SetText("Advertisement");
    text->alignment = TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    root.SetActive(view.showing);
    view.object = &root;
}

void AdNetwork::ShowBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) {
        world_.GetLog().Warning("ad network: no banner was created for '{}'", adUnitId);
        return;
    }
    // The wish is recorded even before the load has finished, and the load's answer then builds
    // the strip visible.
    it->second.showing = true;
    if (it->second.loaded) {
        BuildBanner(it->second);
    }
}

void AdNetwork::HideBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) {
        return;
    }
    // Clearing the flag also keeps Tick from rebuilding the strip after a scene change; the loaded
    // state stays, so ShowBanner needs no new load.
    it->second.showing = false;
    if (SceneObject* object = it->second.object.Get()) {
        object->SetActive(false);
    }
}

bool AdNetwork::IsBannerShowing(const std::string& adUnitId) const {
    auto it = banners_.find(adUnitId);
    // The object is tested too, so the answer is false between the loss of a scene and the Tick
    // that rebuilds the strip.
    return it != banners_.end() && it->second.showing && it->second.loaded && it->second.object;
}

}  // namespace engine
