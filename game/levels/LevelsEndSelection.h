#pragma once

#include <utility>

#include "engine/core/Fields.h"

namespace game {

// How the next level is chosen once the player's counter has passed the whole catalogue.
enum class LevelsEndSelection { Loop = 0, RandomLevel = 1, RandomNotRepeatLevel = 2, RandomLocation = 3 };

}  // namespace game

namespace engine {

template <>
struct EnumNames<game::LevelsEndSelection> {
    static constexpr std::pair<game::LevelsEndSelection, const char*> values[] = {
        {game::LevelsEndSelection::Loop, "Loop"},
        {game::LevelsEndSelection::RandomLevel, "RandomLevel"},
        {game::LevelsEndSelection::RandomNotRepeatLevel, "RandomNotRepeatLevel"},
        {game::LevelsEndSelection::RandomLocation, "RandomLocation"},
    };
};

}  // namespace engine
