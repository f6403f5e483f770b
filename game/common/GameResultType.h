#pragma once

#include <utility>

#include "engine/core/Fields.h"

namespace game {

// The outcome of the last level (the game result's ResultType).
enum class GameResultType { None = 0, Victory = 1, GameOver = 2 };

}  // namespace game

namespace engine {

template <>
struct EnumNames<game::GameResultType> {
    static constexpr std::pair<game::GameResultType, const char*> values[] = {
        {game::GameResultType::None, "None"},
        {game::GameResultType::Victory, "Victory"},
        {game::GameResultType::GameOver, "GameOver"},
    };
};

}  // namespace engine
