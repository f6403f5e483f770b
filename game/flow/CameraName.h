#pragma once

#include <utility>

#include "engine/core/Fields.h"

namespace game {

// The named views the states switch between; stored as int in content.
enum class CameraName { Menu = 0, Game = 1, Finish = 2 };

}  // namespace game

namespace engine {

template <>
struct EnumNames<game::CameraName> {
    static constexpr std::pair<game::CameraName, const char*> values[] = {
        {game::CameraName::Menu, "Menu"},
        {game::CameraName::Game, "Game"},
        {game::CameraName::Finish, "Finish"}};
};

}  // namespace engine
