/*
 * Ties one button and label to one player setting: a tap steps the setting, and the change notice
 * redraws the label and the panel's icon.
 */
#include "game/services/SettingsRow.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/services/SettingsUi.h"

namespace game {

void SettingsRow::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, setting);
    LONGSHOT_FIELD(fields, button);
    LONGSHOT_FIELD(fields, label);
}

void SettingsRow::OnEnable() {
    _settings = Object().GetComponentInParent<GameSettings>();
    _panel = Object().GetComponentInParent<SettingsUi>();
    // Without settings there is nothing to step or show, so the row stays unconnected. A missing
    // panel is tolerated and costs only the icon.
    if (_settings == nullptr) {
        GetWorld().GetLog().Warning("SettingsRow on '{}' finds no GameSettings above it", Object().Name());
        return;
    }
    if (Button* target = button.Get()) {
        _click = target->UpHandler().Connect(this, [this] { _settings->Step(setting); });
    }
    _changed = _settings->Changed().Connect(this, [this](const PlayerSettingsData& data) { Show(data); });
    // Changed reports later changes only, so the current value is drawn once by hand.
    Show(_settings->Data());
}

void SettingsRow::OnDisable() {
    _click.Disconnect();
    _changed.Disconnect();
}

void SettingsRow::Show(const PlayerSettingsData& data) {
    if (engine::Text* text = label.Get()) {
        text->SetText(GameSettings::Describe(setting, data));
    }
    if (_panel == nullptr) {
        return;
    }
    // Only these three settings have an icon on the panel; others show in the label alone.
    if (setting == PlayerSetting::Sound) {
        _panel->UpdateSound(data.sound);
    } else if (setting == PlayerSetting::Haptics) {
        _panel->UpdateTaptic(data.haptics);
    } else if (setting == PlayerSetting::Music) {
        _panel->UpdateMusic(data.music);
    }
}

}  // namespace game
