#include "game/services/SettingsButton.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace game {

void SettingsButton::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, button);
    LONGSHOT_FIELD(fields, settings);
}

void SettingsButton::OnEnable() {
    if (!settings) {
        settings = Object().GetComponentInParent<SettingsUi>();
    }
    if (Button* target = button.Get()) {
        _click = target->UpHandler().Connect([this] {
            // A second tap while the card still moves is the same tap again, not a change of mind.
            if (SettingsUi* panel = settings.Get(); panel != nullptr && !panel->IsMoving()) {
                panel->SettingsClick();
            }
        });
    }
}

void SettingsButton::OnDisable() {
    _click.Disconnect();
}

}  // namespace game
