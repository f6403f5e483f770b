#pragma once

#include <vector>

#include "app/bot/BotTargets.h"

namespace app {

class GameView;

// Explosive props worth a bullet, as a player judges them: a barrel still standing or a powder cart not yet
// shot, with at least two living enemies inside its blast, becomes a target, more pressing than any single
// opponent and the more so the more it would bring down. `out` already holds the opponents.
void AddPropTargets(const GameView& view, std::vector<BotTarget>& out);

}  // namespace app
