#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "game/services/PlayerSettingsData.h"

namespace engine {
class Container;
}

namespace game {

class DataSaver;

// One line of the settings panel.
enum class PlayerSetting {
    Sound,
    Music,
    Haptics,
    AimSensitivity,
    ScopeSensitivity,
    LeftHanded,
    ReducedMotion,
    ColourSafeReticle,
    LargerText,
};

// The player's settings: read from the store when the scene is injected (values out of range or a record
// that cannot be read fall back to defaults with a warning), written back at every change, and announced
// on Changed so whatever they steer applies them at once.
class GameSettings : public engine::Component {
public:
    static constexpr const char* TypeName = "GameSettings";

    void Inject(engine::Container& container) override;

    const PlayerSettingsData& Data() const { return _data; }
    void Set(const PlayerSettingsData& data);
    // Flips a switch, or moves a sensitivity to its next step (round to the lowest after the highest).
    void Step(PlayerSetting setting);
    engine::Event<const PlayerSettingsData&>& Changed() { return _changed; }

    // What the setting's button reads, e.g. "SOUND: ON".
    static std::string Describe(PlayerSetting setting, const PlayerSettingsData& data);

private:
    DataSaver* _saver = nullptr;
    PlayerSettingsData _data;
    engine::Signal<const PlayerSettingsData&> _changed{"GameSettings.Changed"};
};

}  // namespace game

namespace engine {

template <>
struct EnumNames<game::PlayerSetting> {
    static constexpr std::pair<game::PlayerSetting, const char*> values[] = {
        {game::PlayerSetting::Sound, "Sound"},
        {game::PlayerSetting::Music, "Music"},
        {game::PlayerSetting::Haptics, "Haptics"},
        {game::PlayerSetting::AimSensitivity, "AimSensitivity"},
        {game::PlayerSetting::ScopeSensitivity, "ScopeSensitivity"},
        {game::PlayerSetting::LeftHanded, "LeftHanded"},
        {game::PlayerSetting::ReducedMotion, "ReducedMotion"},
        {game::PlayerSetting::ColourSafeReticle, "ColourSafeReticle"},
        {game::PlayerSetting::LargerText, "LargerText"},
    };
};

}  // namespace engine
