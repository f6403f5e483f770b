/*
 * Turns level labels into report text; a difficulty other than Hard reads "Easy", and a type other
 * than Bonus or Boss reads "Normal".
 */
#include "game/services/LevelServices.h"

namespace game {

const char* NameOf(LevelDifficult difficult) {
    return difficult == LevelDifficult::Hard ? "Hard" : "Easy";
}

const char* NameOf(LevelType type) {
    switch (type) {
        case LevelType::Bonus:
            return "Bonus";
        case LevelType::Boss:
            return "Boss";
        case LevelType::Normal:
            break;
    }
    return "Normal";
}

}  // namespace game
