#include "app/bot/BotMoments.h"

#include <vector>

#include "app/bot/GameView.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/props/PropEvents.h"
#include "game/shooting/DamagePointVisual.h"
#include "game/shooting/FinalBulletController.h"
#include "game/shooting/ShootControllerSniper.h"
#include "game/shooting/VignetteChangeAnimation.h"
#include "game/shooting/XRayView.h"
#include "game/shooting/ZoomController.h"

namespace app {
namespace {

constexpr const char* Names[] = {"menu",  "aim",   "ride",    "xray",     "final",    "victory",
                                 "blast", "lobby", "volley",  "nextmenu", "weakspot", "flash",
                                 "hand",  "shop",  "newpart", "play",     "defeat"};
// Real seconds into the ride, the X-ray and the final view: each has settled by then.
// The scope cuts in, so a fifth of a second shows it settled before the bot fires.
constexpr double AimSeconds = 0.2;
constexpr double RideSeconds = 0.35;
constexpr double XRaySeconds = 0.4;
constexpr double FinalSeconds = 0.5;
// The bits of "ride", "xray" and "final".
constexpr unsigned ReplayBits = (1u << 2) | (1u << 3) | (1u << 4);
// Real seconds after a prop is shot: the fireball is at its fullest.
constexpr double BlastSeconds = 0.15;
// The lobby's camera has settled on the laid-out step; the volley's first bullets have landed.
constexpr double LobbySeconds = 0.6;
constexpr double VolleySeconds = 1.5;
// The red flash of a hit is at its strongest this long after it starts.
constexpr double FlashSeconds = 0.12;
// The hand has pressed in and let go once; the shop's page has come up; the bought part has settled on
// the gun.
constexpr double HandSeconds = 0.4;
constexpr double ShopSeconds = 0.6;
constexpr double NewPartSeconds = 0.25;
// The scope has been down this long in play: the view has glided back and the HUD is all there.
constexpr double PlaySeconds = 0.8;

// A boss's weak-spot marker lit by the crosshair (green) while the scope is up.
bool WeakSpotLit(const engine::Scene& scene) {
    std::vector<game::DamagePointVisual*> markers;
    scene.FindComponents(markers);
    for (const game::DamagePointVisual* marker : markers) {
        if (marker->IsRevertPending()) {
            return true;
        }
    }
    return false;
}

}  // namespace

BotMoments::BotMoments(GameView& view) : view_(view) {
    propShot_ = view.World().ClassWide<game::PropEvents>().Shot().Connect([this](engine::Component*) {
        if (propShotAt_ < 0.0) {
            propShotAt_ = view_.World().GetTime().RealTime();
        }
    });
}

// Fills `out` only the first time `now` holds for a name, and otherwise leaves it untouched. The
// name must be in Names, because nothing else ends the search. For example, "ride" has index 2 and
// so sets the value 4 in taken_.
bool BotMoments::Once(const char* name, bool now, std::string& out) {
    unsigned bit = 0;
    while (std::string_view(Names[bit]) != name) {
        ++bit;
    }
    if (!now || (taken_ & (1u << bit)) != 0) {
        return false;
    }
    taken_ |= 1u << bit;
    out = name;
    return true;
}

bool BotMoments::OncePerLevel(const char* name, bool now, std::string& out) {
    // Every level's replay is kept, named after the level, so that each track can be looked at.
    const int level = view_.StoredLevel();
    if (level != replayLevel_) {
        replayLevel_ = level;
        taken_ &= ~ReplayBits;
        // What the last level's replay left behind must not stand for this one's.
        flyingSince_ = xRaySince_ = xRayGoneAt_ = -1.0;
    }
    if (!Once(name, now, out)) {
        return false;
    }
    // Appended in two steps: g++ 12 at -O3 warns (-Wrestrict) on a "-" + string temporary here.
    out += '-';
    out += std::to_string(level);
    return true;
}

std::string BotMoments::AfterFrame() {
    if (game::ShopController* live = view_.Shop(); live != attachedShop_.Get()) {
        attachedShop_ = live;
        purchased_ = live != nullptr ? live->ItemPurchased().Connect([this] { bought_ = true; })
                                     : engine::ScopedConnection();
    }
    std::string moment;
    const double now = view_.World().GetTime().RealTime();
    const std::optional<game::GameStateName> top = view_.TopState();
    if (Once("menu", top == game::GameStateName::Menu && view_.ZoomButton() != nullptr, moment)) {
        return moment;
    }
    // The first level's hand on the AIM button: it stays on through the first level's play.
    const game::TutorialHand* hand = view_.Hand();
    const bool handShown = hand != nullptr && view_.StoredLevel() == 1 &&
                           hand->Object().ActiveInHierarchy() && hand->CurrentAnimation() != nullptr;
    handSince_ = handShown ? (handSince_ < 0.0 ? now : handSince_) : -1.0;
    if (Once("hand", handShown && now - handSince_ > HandSeconds, moment)) {
        return moment;
    }
    const game::ShopController* shop = view_.Shop();
    const bool shopOpen = shop != nullptr && shop->IsOpen();
    shopSince_ = shopOpen ? (shopSince_ < 0.0 ? now : shopSince_) : -1.0;
    if (Once("shop", shopOpen && now - shopSince_ > ShopSeconds, moment)) {
        return moment;
    }
    if (Once("blast", propShotAt_ >= 0.0 && now - propShotAt_ > BlastSeconds, moment)) {
        return moment;
    }
    // The scope is up and the gun ready: the bot is about to fire the first shot.
    const game::ShootControllerSniper* shooter = view_.Shooter();
    const game::ZoomController* zoom = view_.Zoom();
    const bool aiming = top == game::GameStateName::Gameplay && zoom != nullptr && zoom->IsZoomed() &&
                        shooter != nullptr && shooter->IsActive() && shooter->ElapsedTime() <= 0.0f &&
                        view_.World().GetTime().GameTime() > 0.0;
    if (Once("aim", aiming && aimSince_ >= 0.0 && now - aimSince_ > AimSeconds, moment)) {
        return moment;
    }
    aimSince_ = aiming ? (aimSince_ < 0.0 ? now : aimSince_) : -1.0;

    // Play with the scope down after it has been up once: the bars, the wallet and the marks over the scene.
    const bool inPlay = top == game::GameStateName::Gameplay && zoom != nullptr;
    scopedInPlay_ = scopedInPlay_ || (inPlay && zoom->IsZoomed());
    const bool playing =
        inPlay && !zoom->IsZoomed() && scopedInPlay_ && shooter != nullptr && shooter->IsActive();
    playSince_ = playing ? (playSince_ < 0.0 ? now : playSince_) : -1.0;
    if (Once("play", playing && now - playSince_ > PlaySeconds, moment)) {
        return moment;
    }

    const engine::Scene& scene = view_.World().ActiveScene();
    const bool zoomed = top == game::GameStateName::Gameplay && zoom != nullptr && zoom->IsZoomed();
    if (Once("weakspot", zoomed && WeakSpotLit(scene), moment)) {
        return moment;
    }
    const game::VignetteChangeAnimation* flash = scene.FindComponent<game::VignetteChangeAnimation>();
    const bool flashing = top == game::GameStateName::Gameplay && flash != nullptr && flash->IsPlaying();
    flashSince_ = flashing ? (flashSince_ < 0.0 ? now : flashSince_) : -1.0;
    if (Once("flash", flashSince_ >= 0.0 && now - flashSince_ >= FlashSeconds, moment)) {
        return moment;
    }

    if (const game::FinalBulletController* bullet = view_.FinalBullet()) {
        flyingSince_ = bullet->IsFlying() ? (flyingSince_ < 0.0 ? now : flyingSince_) : -1.0;
        if (OncePerLevel("ride", flyingSince_ >= 0.0 && now - flyingSince_ > RideSeconds, moment)) {
            return moment;
        }
        const game::XRayView* xRay = bullet->xRayView.Get();
        const bool xRayShown = xRay != nullptr && xRay->Object().ActiveInHierarchy();
        if (xRayShown) {
            xRaySince_ = xRaySince_ < 0.0 ? now : xRaySince_;
            xRayGoneAt_ = -1.0;
        } else if (xRaySince_ >= 0.0) {
            xRaySince_ = -1.0;
            xRayGoneAt_ = now;
        }
        if (OncePerLevel("xray", xRaySince_ >= 0.0 && now - xRaySince_ > XRaySeconds, moment)) {
            return moment;
        }
        if (OncePerLevel("final", xRayGoneAt_ >= 0.0 && now - xRayGoneAt_ > FinalSeconds, moment)) {
            return moment;
        }
    }
    if (Once("victory", top == game::GameStateName::Victory && view_.ResultButton() != nullptr, moment)) {
        return moment;
    }
    if (Once(
            "defeat",
            top == game::GameStateName::GameOver && view_.ResultButton() != nullptr && !view_.AdvertShowing(),
            moment)) {
        return moment;
    }

    const game::Lobby* lobby = view_.Lobby();
    const bool inLobby = top == game::GameStateName::Lobby && lobby != nullptr;
    lobbyVisited_ = lobbyVisited_ || inLobby;
    lobbySince_ = inLobby ? (lobbySince_ < 0.0 ? now : lobbySince_) : -1.0;
    if (Once("lobby", inLobby && !shopOpen && !lobby->IsShooting() && now - lobbySince_ > LobbySeconds,
             moment)) {
        return moment;
    }
    // After a purchase: the step after the scope's, the bought scope on the gun.
    const game::GunPartsLoader* loader = view_.PartsLoader();
    const bool placed = bought_ && inLobby && !shopOpen && !lobby->IsShooting() && loader != nullptr &&
                        loader->CurrentStepIndex() >= 2;
    newPartSince_ = placed ? (newPartSince_ < 0.0 ? now : newPartSince_) : -1.0;
    if (Once("newpart", placed && now - newPartSince_ > NewPartSeconds, moment)) {
        return moment;
    }
    const bool shooting = inLobby && lobby->IsShooting();
    volleySince_ = shooting ? (volleySince_ < 0.0 ? now : volleySince_) : -1.0;
    if (Once("volley", shooting && now - volleySince_ > VolleySeconds, moment)) {
        return moment;
    }
    Once("nextmenu", lobbyVisited_ && top == game::GameStateName::Menu && view_.ZoomButton() != nullptr,
         moment);
    return moment;
}

}  // namespace app
