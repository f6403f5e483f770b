#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/services/SettingsUi.h"
#include "game/ui/Button.h"

namespace game {

// A button that opens or closes the settings panel: the named one, or else the one it sits in. Taps while
// the panel is still opening or closing do nothing.
class SettingsButton : public engine::Component {
public:
    static constexpr const char* TypeName = "SettingsButton";

    engine::Ref<Button> button;
    engine::Ref<SettingsUi> settings;

    void Reflect(engine::Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ScopedConnection _click;
};

}  // namespace game
