#pragma once

#include <string>

#include "game/levels/IndicesList.h"

namespace engine {
class Log;
}

namespace game {

class DataSaver;

namespace OwnedParts {

// The owned indices stored under `listKey` for a catalogue of `itemsCount` parts: indices outside the
// catalogue and repeats are dropped with a warning; nothing stored (or nothing left) gives {0}.
IndicesList Read(const DataSaver* saver, const std::string& listKey, int itemsCount, engine::Log& log);
// The first part in catalogue order not owned; -1 when all are.
int NextLocked(const IndicesList& owned, int itemsCount);

}  // namespace OwnedParts
}  // namespace game
