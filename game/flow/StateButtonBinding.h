#pragma once

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/ui/Button.h"

namespace game {

// What a flow control does when it is pressed or released over.
enum class StateButtonAction { StartGame, ToLobby, NextLevel, Restart, ShowShop };

// Ties an on-screen control to the game state it drives, so scene content can say "this button starts
// the game" without code: start (from the menu), the lobby, the victory's next level, the defeat's
// restart and the lobby's shop. Acts on the release over the button, or on the press when `onPress` is set:
// the zoom button starts play with the same touch that raises the scope, and that finger must still be down
// when play begins so its lift fires the first shot. Listens while enabled; a press on a locked or hidden
// button never reaches it.
class StateButtonBinding : public engine::Component {
public:
    static constexpr const char* TypeName = "StateButtonBinding";

    engine::Ref<Button> button;
    StateButtonAction action = StateButtonAction::StartGame;
    bool onPress = false;

    void Reflect(engine::Fields& fields) override;
    // Runs the action now, as the button does.
    void Perform();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ScopedConnection _connection;
};

}  // namespace game

namespace engine {

template <>
struct EnumNames<game::StateButtonAction> {
    static constexpr std::pair<game::StateButtonAction, const char*> values[] = {
        {game::StateButtonAction::StartGame, "StartGame"}, {game::StateButtonAction::ToLobby, "ToLobby"},
        {game::StateButtonAction::NextLevel, "NextLevel"}, {game::StateButtonAction::Restart, "Restart"},
        {game::StateButtonAction::ShowShop, "ShowShop"},
    };
};

}  // namespace engine
