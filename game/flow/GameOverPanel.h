#pragma once

#include "game/flow/ResultPanel.h"

namespace game {

// The defeat screen: the level lost and the restart button.
class GameOverPanel : public ResultPanel {
public:
    static constexpr const char* TypeName = "GameOverPanel";

    engine::Ref<Button> restartButton;

    void Reflect(engine::Fields& fields) override;
    void ShowRestartButton() { ShowButton(restartButton.Get()); }

protected:
    Button* ResultButton() const override { return restartButton.Get(); }
};

}  // namespace game
