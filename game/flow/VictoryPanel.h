#pragma once

#include "game/flow/ResultPanel.h"

namespace game {

// The win screen: level just won, coins earned and the next-level button.
class VictoryPanel : public ResultPanel {
public:
    static constexpr const char* TypeName = "VictoryPanel";

    engine::Ref<Button> nextLevelButton;
    engine::Ref<engine::Text> coinsRewardText;

    void Reflect(engine::Fields& fields) override;
    void LoadRewardValue(int value);
    void ShowNextLevelButton() { ShowButton(nextLevelButton.Get()); }

protected:
    Button* ResultButton() const override { return nextLevelButton.Get(); }
};

}  // namespace game
