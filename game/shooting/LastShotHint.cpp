/*
 * Polls the enemies and the shoot controller each update and switches the hint card to match.
 * Nothing is remembered between frames, so the card follows whatever the two report.
 */
#include "game/shooting/LastShotHint.h"

#include "engine/core/Container.h"
#include "engine/core/Fields.h"
#include "game/foundation/InterfaceOn.h"
#include "game/shooting/IShootController.h"
#include "game/shooting/IShootEnemies.h"

namespace game {

void LastShotHint::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, enemiesManager);
    LONGSHOT_FIELD(fields, hint);
}

void LastShotHint::Inject(engine::Container& container) {
    // May stay null; the hint then depends on the enemies alone.
    _shootController = container.TryResolve<IShootController>();
}

void LastShotHint::OnDisable() {
    // Updates stop while disabled, so a card left showing would stay up.
    if (engine::SceneObject* card = hint.Get()) {
        card->SetActive(false);
    }
}

void LastShotHint::OnUpdate() {
    const IShootEnemies* enemies = InterfaceOn<IShootEnemies>(enemiesManager);
    const bool show = enemies != nullptr && enemies->IsLastBoss() && !enemies->HasEnemies() &&
                      !(_shootController != nullptr && _shootController->IsLastShot());
    // Touches the card only when its state differs from the wanted one.
    if (engine::SceneObject* card = hint.Get(); card != nullptr && card->ActiveSelf() != show) {
        card->SetActive(show);
    }
}

}  // namespace game
