#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "app/bot/BotFinger.h"
#include "app/bot/BotMode.h"
#include "app/bot/BotTargets.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace app {

class GameView;

// Plays the game like a person with one finger: presses, drags and lifts through the input queue and
// looks only at what a player sees (the screen, the buttons that are up, where the opponents stand).
// Between levels it closes adverts, claims unlocked items, presses the next-level or restart button and
// assembles the gun in the lobby.
class Bot {
public:
    Bot(GameView& view, BotMode mode);

    // Once a frame, before the world's frame: what the finger does this frame.
    void BeforeFrame();

private:
    enum class Gesture { None, Tap, Turn, Scope, Part };

    // The finger lifts where it is; the shot fires if the scope was up.
    void Lift();
    void Tap(glm::vec2 at);
    void Play(const engine::Camera& camera);
    // In the lobby: drags the newest owned part of the step onto the gun.
    void Assemble();
    // In the lobby, before the first part: opens the shop when the wallet covers the price last seen there,
    // buys the next part and goes back. True while the shop has the finger.
    bool Shop();
    void Turn(const engine::Camera& camera, const BotTarget& target);
    void Scope(const engine::Camera& camera, const BotTarget& target);
    // Drags so that `point` comes to the middle of the screen; false when the screen's edge stops the finger.
    bool DragTowards(const engine::Camera& camera, const glm::vec3& point);
    const BotTarget* ChooseTarget(const engine::Camera& camera);
    glm::vec3 Predicted(const engine::Camera& camera, const BotTarget& target) const;
    void TrackMotion(const BotTarget* target);
    // The shot now would reach `target` without scenery in the way.
    bool ClearShot(const engine::Camera& camera, const BotTarget& target) const;
    glm::vec2 ScreenCentre() const;
    glm::vec2 CentreOf(const engine::SceneObject& object) const;
    double Now() const;

    GameView& view_;
    BotMode mode_;
    BotFinger finger_;
    Gesture gesture_ = Gesture::None;
    std::vector<BotTarget> targets_;
    BotTarget target_;
    // Screen pixels the view moves per pixel of drag, learnt as the finger moves; the sign is learnt too.
    glm::vec2 wideGain_{-4.0f, -4.0f};
    glm::vec2 scopeGain_{-4.0f, -4.0f};
    std::optional<glm::vec2> lastError_;
    glm::vec2 lastDrag_{0.0f};
    glm::vec3 lastAim_{0.0f};
    glm::vec3 velocity_{0.0f};
    engine::Ref<engine::Transform> trackedRoot_;
    double lastAimTime_ = -1.0;
    double gestureStart_ = 0.0;
    double stuckSince_ = -1.0;
    // The lobby's next press waits for the step's parts to settle.
    double lobbyPressAfter_ = 0.0;
    // This lobby visit has opened the shop, and has bought in it.
    bool shopVisited_ = false;
    bool boughtThisVisit_ = false;
    double shopOpenedAt_ = -1.0;
    // The unlock price the shop showed last time, per tab; -1 before the first look.
    std::vector<int> seenPrices_;
};

}  // namespace app
