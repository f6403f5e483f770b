#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/services/GameSettings.h"
#include "game/ui/Button.h"

namespace game {

class SettingsUi;

// One button of the settings panel: a tap steps its setting, and its label always reads the current value.
// The settings and the panel are found on its parents.
class SettingsRow : public engine::Component {
public:
    static constexpr const char* TypeName = "SettingsRow";

    PlayerSetting setting = PlayerSetting::Sound;
    engine::Ref<Button> button;
    engine::Ref<engine::Text> label;

    void Reflect(engine::Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(const PlayerSettingsData& data);

    GameSettings* _settings = nullptr;
    SettingsUi* _panel = nullptr;
    engine::ScopedConnection _click;
    engine::ScopedConnection _changed;
};

}  // namespace game
