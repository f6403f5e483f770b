/*
 * Turns level labels into fixed text; the returned strings are literals, so callers never free
 * them.
 */
#include "game/common/LevelLabels.h"

namespace game {

const char* NameOf(LevelDifficulty difficulty) {
    return difficulty == LevelDifficulty::Hard ? "Hard" : "Easy";
}

const char* NameOf(LevelType type) {
    switch (type) {
        case LevelType::Bonus:
            return "Bonus";
        case LevelType::Boss:
            return "Boss";
        // Leaves the switch to share the final return.
        case LevelType::Normal:
            break;
    }
    return "Normal";
}

}  // namespace game
