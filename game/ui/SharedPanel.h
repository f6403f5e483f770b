#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/Panel.h"

namespace game {

// Carries the level caption shown over the menu and play.
class SharedPanel : public Panel {
public:
    static constexpr const char* TypeName = "SharedPanel";

    engine::Ref<engine::Text> levelText;

    void Reflect(engine::Fields& fields) override;
    void UpdateLevel(int level);
};

}  // namespace game
