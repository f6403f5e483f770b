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
        text->SetText("+" + std::to_string(value));
    }
}

}  // namespace game
