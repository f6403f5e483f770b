#include "app/bot/Bot.h"

#include <algorithm>
#include <cmath>

#include "app/bot/GameView.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/SphereCastFinder.h"
#include "game/lobby/GunPart.h"
#include "game/lobby/LobbyGunHolder.h"
#include "game/shooting/ShootControllerSniper.h"
#include "game/shooting/ZoomController.h"
#include "game/ui/Button.h"

namespace app {
namespace {

// The wide view turns until the target is this close to the crosshair; the scope does the rest.
constexpr float TurnUntilDegrees = 2.0f;
// The scope comes up a little before the gun is ready, so the aim is settled when it is.
constexpr float ScopeBeforeReadySeconds = 0.35f;
// The view blends into the scope; the picture moves by itself meanwhile.
constexpr double ScopeSettleSeconds = 0.2;
// The crosshair must be this close to the aim point, as a share of the head's radius on screen.
constexpr float AimTolerance = 0.4f;
constexpr float MinAimTolerancePixels = 1.5f;
// Each frame the drag covers this share of the distance left: less overshoot while the gain is learnt.
constexpr float DragShare = 0.6f;
constexpr float MaxDragPerFrame = 80.0f;
constexpr float MinGain = 0.3f;
constexpr float MaxGain = 80.0f;
// An edge has held the finger this long: lift and start again.
constexpr double StuckSeconds = 0.5;
// The time between pulling the trigger and the bullet leaving, roughly.
constexpr float ChargeLeadSeconds = 0.1f;
// Another target takes the finger only when it is this much more pressing.
constexpr float SwitchMarginSeconds = 1.0f;
// A press on the menu that has not started play by then missed.
constexpr double MissedPressSeconds = 0.5;
// A wide-view drag starts here (a share of the screen): away from the buttons at the bottom.
constexpr glm::vec2 TurnStart{0.5f, 0.62f};
// A lobby drag moves the finger this far a frame, towards the gun on the screen.
constexpr float PartDragPerFrame = 30.0f;
// Real seconds a newly laid-out step is left alone before the finger reaches for it.
constexpr double PartSettleSeconds = 0.3;
// What the bot remembers of a tab whose parts are all owned.
constexpr int SoldOut = -2;
// Real seconds the bot looks at the shop before it buys, and again before it goes back.
constexpr double ShopLookSeconds = 0.8;

}  // namespace

Bot::Bot(GameView& view, BotMode mode)
    : view_(view),
      mode_(mode),
      finger_(view.World().Get<engine::Input>().Events(),
              glm::vec2(view.World().Get<engine::Screen>().Size())) {}

double Bot::Now() const {
    return view_.World().GetTime().RealTime();
}

glm::vec2 Bot::ScreenCentre() const {
    return glm::vec2(view_.World().Get<engine::Screen>().Size()) * 0.5f;
}

glm::vec2 Bot::CentreOf(const engine::SceneObject& object) const {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    return rect != nullptr ? rect->ScreenRect().Center() : ScreenCentre();
}

void Bot::Lift() {
    finger_.Lift();
    gesture_ = Gesture::None;
    lastError_.reset();
    stuckSince_ = -1.0;
}

void Bot::Tap(glm::vec2 at) {
    finger_.Press(at);
    gesture_ = Gesture::Tap;
}

void Bot::BeforeFrame() {
    view_.Refresh();
    finger_.SetScreenSize(glm::vec2(view_.World().Get<engine::Screen>().Size()));
    if (gesture_ == Gesture::Tap) {
        // A tap lifts on the frame after its press, as a quick finger does.
        Lift();
        return;
    }
    if (view_.AdvertShowing()) {
        if (engine::SceneObject* close = view_.AdvertClose(); close != nullptr && !finger_.Down()) {
            Tap(CentreOf(*close));
        }
        return;
    }
    if (game::Button* button = view_.ResultButton()) {
        if (finger_.Down()) {
            Lift();
        } else if (!view_.TransitionShowing()) {
            // Once the screen starts to go, the tap has taken: a person waits for what comes next.
            Tap(CentreOf(button->Object()));
        }
        return;
    }
    const std::optional<game::GameStateName> top = view_.TopState();
    if (top == game::GameStateName::Lobby) {
        if (!Shop()) {
            Assemble();
        }
        return;
    }
    shopVisited_ = false;
    boughtThisVisit_ = false;
    if (top == game::GameStateName::Menu) {
        // Play starts with the finger down on the zoom button, the scope up.
        if (game::Button* zoom = view_.ZoomButton(); zoom != nullptr && !finger_.Down()) {
            finger_.Press(CentreOf(zoom->Object()));
            gesture_ = Gesture::Scope;
            gestureStart_ = Now();
            lastError_.reset();
        } else if (finger_.Down() && Now() - gestureStart_ > MissedPressSeconds) {
            Lift();  // the press found nothing to start: try again
        }
        return;
    }
    // Transitions, the last shot's ride and the result sequences need nothing; idling holds on.
    if (top != game::GameStateName::Gameplay || mode_ == BotMode::Idle) {
        return;
    }
    if (const engine::Camera* camera = engine::Camera::Main(view_.World())) {
        Play(*camera);
    }
}

void Bot::Play(const engine::Camera& camera) {
    const BotTarget* target = ChooseTarget(camera);
    TrackMotion(target);
    // While the view glides from one camera to another the picture moves by itself: wait for it.
    if (const auto* brain = camera.Object().GetComponent<engine::CameraBrain>();
        brain != nullptr && brain->IsBlending()) {
        lastError_.reset();
        return;
    }
    const game::ZoomController* zoom = view_.Zoom();
    const bool zoomed = zoom != nullptr && zoom->IsZoomed();
    if (gesture_ == Gesture::Scope && !zoomed && Now() - gestureStart_ > ScopeSettleSeconds) {
        Lift();  // the press did not raise the scope
    }
    if (target == nullptr) {
        // Nobody to shoot at: hold a raised scope rather than waste the shot.
        if (gesture_ == Gesture::Turn) {
            Lift();
        }
        return;
    }
    switch (gesture_) {
        case Gesture::None: {
            const glm::vec3 toTarget = Predicted(camera, *target) - camera.GetTransform().Position();
            const glm::vec3 aim = camera.ScreenPointToRay(ScreenCentre()).direction;
            const game::ShootControllerSniper* shooter = view_.Shooter();
            const float cooldown = shooter != nullptr ? shooter->ElapsedTime() : 0.0f;
            if (DegreesBetween(toTarget, aim) > TurnUntilDegrees) {
                finger_.Press(glm::vec2(view_.World().Get<engine::Screen>().Size()) * TurnStart);
                gesture_ = Gesture::Turn;
                gestureStart_ = Now();
                lastError_.reset();
            } else if (cooldown <= ScopeBeforeReadySeconds) {
                if (game::Button* button = view_.ZoomButton()) {
                    finger_.Press(CentreOf(button->Object()));
                    gesture_ = Gesture::Scope;
                    gestureStart_ = Now();
                    lastError_.reset();
                }
            }
            return;
        }
        case Gesture::Turn:
            Turn(camera, *target);
            return;
        case Gesture::Scope:
            Scope(camera, *target);
            return;
        case Gesture::Tap:
        case Gesture::Part:
            return;
    }
}

void Bot::Turn(const engine::Camera& camera, const BotTarget& target) {
    const glm::vec3 point = Predicted(camera, target);
    const glm::vec3 aim = camera.ScreenPointToRay(ScreenCentre()).direction;
    if (DegreesBetween(point - camera.GetTransform().Position(), aim) <= TurnUntilDegrees * 0.75f) {
        Lift();  // the wide view fires nothing
        return;
    }
    if (!DragTowards(camera, point)) {
        Lift();  // out of room: the next press starts from the middle again
    }
}

void Bot::Scope(const engine::Camera& camera, const BotTarget& target) {
    if (Now() - gestureStart_ < ScopeSettleSeconds) {
        lastError_.reset();
        return;
    }
    const glm::vec3 point = Predicted(camera, target);
    const glm::vec2 error = glm::vec2(camera.WorldToScreenPoint(point)) - ScreenCentre();
    const glm::vec3 side = camera.GetTransform().Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    const float radiusPixels =
        glm::length(glm::vec2(camera.WorldToScreenPoint(point + side * target.AimRadius())) -
                    glm::vec2(camera.WorldToScreenPoint(point)));
    const float tolerance = std::max(MinAimTolerancePixels, AimTolerance * radiusPixels);
    const game::ShootControllerSniper* shooter = view_.Shooter();
    const bool ready = shooter != nullptr && shooter->IsActive() && shooter->ElapsedTime() <= 0.0f;
    if (ready && glm::length(error) < tolerance && ClearShot(camera, target)) {
        Lift();  // the shot
        return;
    }
    if (DragTowards(camera, point)) {
        stuckSince_ = -1.0;
    } else if (stuckSince_ < 0.0) {
        stuckSince_ = Now();
    } else if (Now() - stuckSince_ > StuckSeconds) {
        Lift();  // the finger is at the edge: let this shot go and aim afresh
    }
}

bool Bot::DragTowards(const engine::Camera& camera, const glm::vec3& point) {
    const bool scoped = gesture_ == Gesture::Scope;
    glm::vec2& gain = scoped ? scopeGain_ : wideGain_;
    const glm::vec2 error = glm::vec2(camera.WorldToScreenPoint(point)) - ScreenCentre();
    // What the last drag did to the error teaches the gain, sign included; the target's own motion is
    // small next to a drag.
    if (lastError_) {
        for (int axis = 0; axis < 2; ++axis) {
            if (std::abs(lastDrag_[axis]) < 2.0f) {
                continue;
            }
            const float observed = (error[axis] - (*lastError_)[axis]) / lastDrag_[axis];
            if (observed * gain[axis] < 0.0f) {
                if (std::abs(observed) > MinGain) {
                    gain[axis] = observed;
                }
            } else {
                gain[axis] = 0.7f * gain[axis] + 0.3f * observed;
            }
            gain[axis] = std::copysign(std::clamp(std::abs(gain[axis]), MinGain, MaxGain), gain[axis]);
        }
    }
    const glm::vec2 wanted =
        glm::clamp(-DragShare * error / gain, glm::vec2(-MaxDragPerFrame), glm::vec2(MaxDragPerFrame));
    const glm::vec2 before = finger_.Position();
    const bool free = finger_.MoveBy(wanted);
    lastDrag_ = finger_.Position() - before;
    lastError_ = error;
    return free;
}

const BotTarget* Bot::ChooseTarget(const engine::Camera& camera) {
    CollectTargets(view_, targets_, mode_ == BotMode::WeakSpot);
    const BotTarget* best = nullptr;
    const BotTarget* current = nullptr;
    float bestScore = 0.0f;
    float currentScore = 0.0f;
    for (const BotTarget& candidate : targets_) {
        const float score = TargetScore(view_, camera, candidate);
        if (best == nullptr || score < bestScore) {
            best = &candidate;
            bestScore = score;
        }
        if (candidate.root.Get() != nullptr && candidate.root.Get() == target_.root.Get()) {
            current = &candidate;
            currentScore = score;
        }
    }
    // The one being aimed at keeps the finger unless another has become clearly more pressing.
    if (current != nullptr && currentScore <= bestScore + SwitchMarginSeconds) {
        best = current;
    }
    target_ = best != nullptr ? *best : BotTarget{};
    return best != nullptr ? &target_ : nullptr;
}

void Bot::TrackMotion(const BotTarget* target) {
    const double now = view_.World().GetTime().GameTime();
    if (target == nullptr) {
        lastAimTime_ = -1.0;
        velocity_ = glm::vec3(0.0f);
        return;
    }
    const glm::vec3 point = target->AimPoint();
    if (lastAimTime_ >= 0.0 && target->root.Get() == trackedRoot_.Get() && now > lastAimTime_) {
        const glm::vec3 measured = (point - lastAim_) / static_cast<float>(now - lastAimTime_);
        velocity_ = glm::mix(velocity_, measured, 0.3f);
    } else {
        velocity_ = glm::vec3(0.0f);
    }
    trackedRoot_ = target->root;
    lastAim_ = point;
    lastAimTime_ = now;
}

glm::vec3 Bot::Predicted(const engine::Camera& camera, const BotTarget& target) const {
    const glm::vec3 point = target.AimPoint();
    const game::ShootControllerSniper* shooter = view_.Shooter();
    const float speed = shooter != nullptr ? shooter->BulletSpeed() : 0.0f;
    const float flight = speed > 0.0f ? glm::distance(point, camera.GetTransform().Position()) / speed : 0.0f;
    return point + velocity_ * (ChargeLeadSeconds + flight);
}

bool Bot::ClearShot(const engine::Camera& camera, const BotTarget& target) const {
    const game::SphereCastFinder* finder = view_.AimFinder();
    if (finder == nullptr) {
        return true;
    }
    engine::RaycastHit hit;
    const engine::Ray ray = camera.ScreenPointToRay(ScreenCentre());
    if (!finder->Cast(view_.World().Get<engine::Physics>(), ray, hit)) {
        return true;
    }
    // The target itself, or nothing before it (the lead may aim past its body).
    const engine::Transform* root = target.root.Get();
    const engine::SceneObject* struck = hit.Object();
    if (root != nullptr && struck != nullptr && struck->GetTransform().IsChildOf(*root)) {
        return true;
    }
    const float distance = glm::distance(target.AimPoint(), ray.origin);
    return hit.distance > distance - 0.5f;
}

bool Bot::Shop() {
    game::ShopController* shop = view_.Shop();
    if (shop == nullptr || gesture_ == Gesture::Part) {
        return false;
    }
    if (shop->IsOpen()) {
        shopOpenedAt_ = shopOpenedAt_ < 0.0 ? Now() : shopOpenedAt_;
        // A look at the page before each tap, as a player reads the price.
        if (finger_.Down() || Now() - shopOpenedAt_ < ShopLookSeconds) {
            return true;
        }
        const game::ShopTab* tab = shop->CurrentTab();
        const auto index = static_cast<std::size_t>(shop->CurrentTabIndex());
        if (tab != nullptr) {
            seenPrices_.resize(std::max(seenPrices_.size(), index + 1), -1);
            seenPrices_[index] =
                tab->ButtonState() == game::ShopButtonState::Hidden ? SoldOut : tab->UnlockPrice();
        }
        if (game::Button* unlock = view_.UnlockButton(); unlock != nullptr && !boughtThisVisit_) {
            Tap(CentreOf(unlock->Object()));
            boughtThisVisit_ = true;
            shopOpenedAt_ = Now();
        } else if (game::Button* back = view_.ShopBackButton()) {
            Tap(CentreOf(back->Object()));
            lobbyPressAfter_ = Now() + PartSettleSeconds;
        }
        return true;
    }
    shopOpenedAt_ = -1.0;
    // Only before the first part goes on, as a player shops for the gun about to be built.
    const game::GunPartsLoader* loader = view_.PartsLoader();
    game::Button* button = view_.ShopButton();
    if (shopVisited_ || button == nullptr || finger_.Down() || loader == nullptr ||
        loader->CurrentStepIndex() != 0 || Now() < lobbyPressAfter_) {
        return false;
    }
    // The lobby's first step (the gun body) opens the first tab; a price not seen yet is looked up there.
    const int price = seenPrices_.empty() ? -1 : seenPrices_[0];
    if (price == SoldOut || (price >= 0 && view_.StoredWallet() < price)) {
        return false;
    }
    Tap(CentreOf(button->Object()));
    shopVisited_ = true;
    return true;
}

void Bot::Assemble() {
    const game::Lobby* lobby = view_.Lobby();
    game::GunPartMover* mover = view_.PartMover();
    const game::GunPartsLoader* loader = view_.PartsLoader();
    const engine::Camera* camera = mover != nullptr ? mover->camera.Get() : nullptr;
    const auto* brain = camera != nullptr ? camera->Object().GetComponent<engine::CameraBrain>() : nullptr;
    game::LobbyGunHolder* holder = mover != nullptr ? mover->gunHolder.Get() : nullptr;
    const bool busy = lobby == nullptr || loader == nullptr || camera == nullptr || holder == nullptr ||
                      lobby->IsShooting() || !mover->IsActive() || (brain != nullptr && brain->IsBlending());
    if (gesture_ == Gesture::Part) {
        const game::GunPart* part = mover != nullptr ? mover->CurrentPart() : nullptr;
        if (busy || part == nullptr) {
            // Attached (it flies on by itself) or never picked up: lift and look again.
            Lift();
            lobbyPressAfter_ = Now() + PartSettleSeconds;
            return;
        }
        const glm::vec2 gun =
            glm::vec2(camera->WorldToScreenPoint(holder->GetPlacePoint(part->Type).Position()));
        const glm::vec2 toGun = gun - finger_.Position();
        const float distance = glm::length(toGun);
        const glm::vec2 step = distance > PartDragPerFrame ? toGun * (PartDragPerFrame / distance) : toGun;
        if (!finger_.MoveBy(step) || distance < 1.0f) {
            Lift();  // the finger ran out of room short of the gun: the part slides back, try again
            lobbyPressAfter_ = Now() + PartSettleSeconds;
        }
        return;
    }
    if (busy || finger_.Down() || Now() < lobbyPressAfter_) {
        if (finger_.Down()) {
            Lift();
        }
        return;
    }
    // The newest part owned: a body, scope or power won last is the one the next level is played with.
    const game::GunPart* choice = nullptr;
    for (const engine::Ref<game::GunPart>& candidate : loader->Parts()) {
        const game::GunPart* part = candidate.Get();
        if (part != nullptr && part->IsUnlocked && (choice == nullptr || part->Id > choice->Id)) {
            choice = part;
        }
    }
    if (choice == nullptr) {
        return;
    }
    glm::vec3 centre = choice->GetTransform().Position();
    if (const auto* box = choice->Object().GetComponent<engine::BoxCollider>()) {
        centre = choice->GetTransform().TransformPoint(box->center);
    }
    finger_.Press(glm::vec2(camera->WorldToScreenPoint(centre)));
    gesture_ = Gesture::Part;
    gestureStart_ = Now();
}

}  // namespace app
