/*
 * Defines the keys that identify game states and the text for each, which the manager uses in its
 * log messages and as its current state name.
 */
#pragma once

#include <utility>

#include "engine/core/Fields.h"

namespace game {

// The key of every game state; stored as int in content.
enum class GameStateName {
    // Content stores these numbers, so existing values must stay as they are and a new state takes
    // an unused one.
    Menu = 0,
    Gameplay = 1,
    GameOver = 2,
    CompleteStep = 3,
    Victory = 4,
    StartGameTransition = 5,
    FinalShot = 6,
    Lobby = 7,
};

const char* NameOf(GameStateName name);

}  // namespace game

namespace engine {

template <>
struct EnumNames<game::GameStateName> {
    // NameOf searches this table; a key without an entry comes out as "Unknown".
    static constexpr std::pair<game::GameStateName, const char*> values[] = {
        {game::GameStateName::Menu, "Menu"},
        {game::GameStateName::Gameplay, "Gameplay"},
        {game::GameStateName::GameOver, "GameOver"},
        {game::GameStateName::CompleteStep, "CompleteStep"},
        {game::GameStateName::Victory, "Victory"},
        {game::GameStateName::StartGameTransition, "StartGameTransition"},
        {game::GameStateName::FinalShot, "FinalShot"},
        {game::GameStateName::Lobby, "Lobby"},
    };
};

}  // namespace engine
