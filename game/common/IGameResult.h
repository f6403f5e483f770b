#pragma once

#include "game/common/GameResultType.h"

namespace game {

// The outcome of the last level as the services see it (the game result answers for it).
class IGameResult {
public:
    virtual ~IGameResult() = default;
    virtual GameResultType ResultType() const = 0;
};

}  // namespace game
