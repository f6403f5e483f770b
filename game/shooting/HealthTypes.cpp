/*
 * Registers health and damage points together with the interface components that display them, so
 * one call covers both the shooting and the UI side. All of them are components; this group has no
 * assets.
 */
#include "game/shooting/HealthTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/shooting/DamagePoint.h"
#include "game/shooting/DamagePointVisual.h"
#include "game/shooting/Health.h"
#include "game/ui/HealthBar.h"
#include "game/ui/HealthBarFollower.h"
#include "game/ui/HealthBarPresenter.h"
#include "game/ui/HelpPlate.h"
#include "game/ui/PlayerHealthPresenter.h"

namespace game {

void RegisterHealthTypes(engine::TypeRegistry& types) {
    types.Register<Health>();
    types.Register<DamagePoint>();
    types.Register<DamagePointVisual>();
    types.Register<HealthBar>();
    types.Register<HealthBarPresenter>();
    types.Register<HealthBarFollower>();
    types.Register<PlayerHealthPresenter>();
    types.Register<HelpPlate>();
}

}  // namespace game
