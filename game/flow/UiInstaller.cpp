/*
 * Registers the scene's UI objects in the container so that other code can resolve them by type.
 */
#include "game/flow/UiInstaller.h"

#include "engine/core/Fields.h"

namespace game {

void UiInstaller::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, transitionPanel);
    LONGSHOT_FIELD(fields, panels);
    LONGSHOT_FIELD(fields, panelsHolder);
}

void UiInstaller::InstallBindings(engine::Container& container) {
    // A reference that yields nothing is skipped, so its type gets no binding here; the list below
    // is bound unconditionally.
    if (TransitionPanel* transition = transitionPanel.Get()) {
        container.BindInstance<TransitionPanel>(transition);
    }
    container.BindInstance<PanelsList>(&panels);
    if (PanelsHolder* holder = panelsHolder.Get()) {
        container.BindInstanceWithInterfaces<PanelsHolder>(holder);
    }
}

}  // namespace game
