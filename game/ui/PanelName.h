#pragma once

#include <utility>

#include "engine/core/Fields.h"

namespace game {

// The key of the panel registry; stored as int in content.
enum class PanelName {
    Menu = 0,
    Gameplay = 1,
    GameOver = 2,
    Victory = 3,
    Shared = 4,
    SharedGameplay = 5,
    Lobby = 6,
    // A page of the shop; the shop shows its own pages, the registry never does.
    Shop = 7
};

}  // namespace game

namespace engine {

template <>
struct EnumNames<game::PanelName> {
    static constexpr std::pair<game::PanelName, const char*> values[] = {
        {game::PanelName::Menu, "Menu"},         {game::PanelName::Gameplay, "Gameplay"},
        {game::PanelName::GameOver, "GameOver"}, {game::PanelName::Victory, "Victory"},
        {game::PanelName::Shared, "Shared"},     {game::PanelName::SharedGameplay, "SharedGameplay"},
        {game::PanelName::Lobby, "Lobby"},       {game::PanelName::Shop, "Shop"},
    };
};

}  // namespace engine
