/*
 * Links two components on the same object: the barrel's explosion event is wired to Stop, which
 * deactivates the mover. Both are looked up once in OnCreate, and the subscription lasts only
 * while this component is enabled.
 */
#include "game/props/ExplosionChick.h"

#include "engine/core/SceneObject.h"
#include "game/props/ExplosionBarrel.h"
#include "game/units/MoveBetweenPoints.h"

namespace game {

void ExplosionChick::CheckContent(std::vector<std::string>& outProblems) const {
    if (Object().GetComponent<ExplosionBarrel>() == nullptr ||
        Object().GetComponent<MoveBetweenPoints>() == nullptr) {
        outProblems.emplace_back("an explosion chick sits beside an ExplosionBarrel and a MoveBetweenPoints");
    }
}

void ExplosionChick::OnCreate() {
    _barrel = Object().GetComponent<ExplosionBarrel>();
    _mover = Object().GetComponent<MoveBetweenPoints>();
}

void ExplosionChick::OnEnable() {
    if (ExplosionBarrel* barrel = _barrel.Get()) {
        barrel->Exploded().Subscribe(this, &ExplosionChick::Stop);
    }
}

// Unsubscribes with the same object and method that OnEnable passed, so a disabled chick no longer
// hears the barrel and enabling it again does not leave two subscriptions.
void ExplosionChick::OnDisable() {
    if (ExplosionBarrel* barrel = _barrel.Get()) {
        barrel->Exploded().Unsubscribe(this, &ExplosionChick::Stop);
    }
}

void ExplosionChick::Stop() {
    if (MoveBetweenPoints* mover = _mover.Get()) {
        mover->Deactivate();
    }
}

}  // namespace game
