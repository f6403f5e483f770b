#pragma once

#include <vector>

#include "app/bot/BotTargets.h"

namespace app {

class GameView;

// Explosive barrels worth a bullet, as a player judges them: one standing with at least two living
// enemies inside its blast becomes a target, more pressing than any single opponent and the more so the
// more it would bring down. `out` already holds the opponents.
void AddPropTargets(const GameView& view, std::vector<BotTarget>& out);

}  // namespace app
