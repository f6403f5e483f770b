#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace game {

class LevelInfo;

// What the game flow needs of collaborators that live in other subsystems. Each is implemented by the
// real component when its subsystem lands; until then a binding or reference may be empty and the flow
// simply skips that call.

// The player's shooting controller (shooting subsystem).
class IFlowShootController {
public:
    virtual ~IFlowShootController() = default;
    // True from the start of the level's last shot until Reset.
    virtual bool IsLastShot() const = 0;
    virtual void HideGun() = 0;
    virtual void TryActivate() = 0;
    virtual void Deactivate() = 0;
    virtual void Reset() = 0;
};

// The level's enemies manager (units subsystem).
class IFlowEnemiesManager {
public:
    virtual ~IFlowEnemiesManager() = default;
    virtual void LoadLevel(LevelInfo& level) = 0;
    virtual void StartGame() = 0;
    virtual void Stop() = 0;
    virtual void Reset() = 0;
    // Developer action: every living enemy and boss dies the way a shot would kill it.
    virtual void KillAll() = 0;
    // The boss the lose camera shows, or null.
    virtual engine::Component* Boss() const = 0;
};

// Builds and removes the selected level (levels subsystem).
class IFlowLevelsLoader {
public:
    virtual ~IFlowLevelsLoader() = default;
    virtual void LoadLevel() = 0;
    virtual void Unload() = 0;
};

// Equips the assembled gun (shooting subsystem).
class IFlowGunConfigurator {
public:
    virtual ~IFlowGunConfigurator() = default;
    virtual void LoadGun() = 0;
};

// The camera that shows the boss after a defeat (units subsystem).
class IFlowLoseCamera {
public:
    virtual ~IFlowLoseCamera() = default;
    virtual void Activate(engine::Component* boss) = 0;
};

// The full-screen dimming image behind the result panels (shooting feedback).
class IFlowFadeBackground {
public:
    virtual ~IFlowFadeBackground() = default;
    virtual engine::Tween Show() = 0;
};

// The unlock-item step of the victory sequence (levels subsystem).
class IFlowUnlockItemController {
public:
    virtual ~IFlowUnlockItemController() = default;
    virtual bool HasItems() const = 0;
    virtual void CompleteStep() = 0;
    virtual engine::Routine Show() = 0;
    virtual engine::Routine ActivateFilling() = 0;
    virtual bool ItemUnlocked() const = 0;
    virtual void ShowClaimButton() = 0;
    // True once the player has claimed the item and the panel has gone.
    virtual bool IsHidden() const = 0;
    virtual engine::Routine HideAnimated() = 0;
};

// A tutorial hand (lobby subsystem).
class IFlowTutorialHand {
public:
    virtual ~IFlowTutorialHand() = default;
    virtual void PlayZoomButtonClick() = 0;
};

// The lobby scene component (lobby subsystem).
class IFlowLobby {
public:
    virtual ~IFlowLobby() = default;
    virtual engine::Event<>& Finished() = 0;
};

// The player's unit (units subsystem).
class IFlowPlayer {
public:
    virtual ~IFlowPlayer() = default;
    virtual void SetHealth(int health) = 0;
    virtual void Reset() = 0;
};

// A level's victims; their count is the player's health (units subsystem).
class IFlowVictimsHolder {
public:
    virtual ~IFlowVictimsHolder() = default;
    virtual int VictimCount() const = 0;
    virtual void Activate(IFlowPlayer* player) = 0;
};

// Designers reference a collaborator by its scene object; this is the component on it that implements
// the seam, or null.
template <class Seam>
Seam* SeamOn(const engine::Ref<engine::SceneObject>& object) {
    engine::SceneObject* live = object.Get();
    return live != nullptr ? live->GetComponent<Seam>() : nullptr;
}

// Activates or deactivates the scene object of a collaborator that is a component; nothing otherwise.
template <class Seam>
void SetSeamObjectActive(Seam* seam, bool active) {
    if (auto* component = dynamic_cast<engine::Component*>(seam)) {
        component->Object().SetActive(active);
    }
}

}  // namespace game
