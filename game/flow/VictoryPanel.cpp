#include "game/flow/VictoryPanel.h"

#include <string>

#include "engine/core/Fields.h"

namespace game {

void VictoryPanel::Reflect(engine::Fields& fields) {
    ReflectShared(fields);
    LONGSHOT_FIELD(fields, nextLevelButton);
    LONGSHOT_FIELD(fields, coinsRewardText);
}

void VictoryPanel::LoadRewardValue(int value) {
    if (engine::Text* text = coinsRewardText.Get()) {
        // Appended in steps: GCC 12 sees a false overlap in "+" + a temporary at -O2 (-Wrestrict).
        std::string reward = "+";
        reward += std::to_string(value);
        text->SetText(reward);
    }
}

}  // namespace game
