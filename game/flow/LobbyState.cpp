#include "game/flow/LobbyState.h"

#include "engine/core/Container.h"
#include "engine/core/Fields.h"
#include "game/flow/GameStatesManager.h"
#include "game/foundation/InterfaceOn.h"

namespace game {

void LobbyState::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, lobby);
}

void LobbyState::Inject(engine::Container& container) {
    _levelsLoader = container.Resolve<ILevelsLoader>();
}

void LobbyState::Enter(GameState* /*from*/) {
    if (ILobby* live = InterfaceOn<ILobby>(lobby); live != nullptr && Manager() != nullptr) {
        live->Finished().Subscribe(Manager(), &GameStatesManager::ToMenu);
    }
    if (_levelsLoader != nullptr) {
        _levelsLoader->Unload();
    }
}

void LobbyState::Exit(GameState* /*to*/) {
    if (ILobby* live = InterfaceOn<ILobby>(lobby); live != nullptr && Manager() != nullptr) {
        live->Finished().Unsubscribe(Manager(), &GameStatesManager::ToMenu);
    }
}

}  // namespace game
