/*
 * Binds the scene's UI objects into the container, skipping the transition or the holder when its
 * reference is empty.
 */
#include "game/flow/UiInstaller.h"

#include "engine/core/Fields.h"

namespace game {

void UiInstaller::Reflect(engine::Fields& fields) {
    fields("transitionPanel", transitionPanel)("panels", panels)("panelsHolder", panelsHolder);
}

void UiInstaller::InstallBindings(engine::Container& container) {
    if (TransitionPanel* transition = transitionPanel.Get()) {
        container.BindInstance<TransitionPanel>(transition);
    }
    // Passes the address of this component's own member, which is valid only while the component
    // exists.
    container.BindInstance<PanelsList>(&panels);
    if (PanelsHolder* holder = panelsHolder.Get()) {
        container.BindInstanceWithInterfaces<PanelsHolder>(holder);
    }
}

}  // namespace game
