/*
 * Loads, changes and publishes the player's settings. Every change goes through Set, which checks
 * the record, saves it and then raises Changed; Step only works out the next record and hands it
 * over. Describe is static and reads the record it is given, so it can label one that is not
 * current.
 */
#include "game/services/GameSettings.h"

#include <fmt/format.h>

#include "engine/core/Container.h"
#include "engine/core/World.h"
#include "game/common/DataSaver.h"

namespace game {

void GameSettings::Inject(engine::Container& container) {
    _saver = container.Resolve<DataSaver>();
    if (_saver != nullptr) {
        // Loading does not raise Changed, so whoever depends on the settings must read Data() for
        // the starting values. Without a saver the defaults stay.
        _data = _saver->Get(PlayerSettingsData{}).Checked(GetWorld().GetLog());
    }
}

void GameSettings::Set(const PlayerSettingsData& data) {
    // The store and the subscribers get the checked record, not the one passed in. Changed is
    // raised even when nothing differs from before, and without a saver the change lasts only as
    // long as this object.
    _data = data.Checked(GetWorld().GetLog());
    if (_saver != nullptr) {
        _saver->Save(_data);
    }
    _changed.Raise(_data);
}

void GameSettings::Step(PlayerSetting setting) {
    // Works on a copy, so _data changes only inside Set.
    PlayerSettingsData next = _data;
    switch (setting) {
        case PlayerSetting::Sound:
            next.sound = !next.sound;
            break;
        case PlayerSetting::Music:
            next.music = !next.music;
            break;
        case PlayerSetting::Haptics:
            next.haptics = !next.haptics;
            break;
        case PlayerSetting::AimSensitivity:
            next.aimSensitivity = PlayerSettingsData::NextStep(next.aimSensitivity);
            break;
        case PlayerSetting::ScopeSensitivity:
            next.scopeSensitivity = PlayerSettingsData::NextStep(next.scopeSensitivity);
            break;
        case PlayerSetting::LeftHanded:
            next.leftHanded = !next.leftHanded;
            break;
        case PlayerSetting::ReducedMotion:
            next.reducedMotion = !next.reducedMotion;
            break;
        case PlayerSetting::ColourSafeReticle:
            next.colourSafeReticle = !next.colourSafeReticle;
            break;
        case PlayerSetting::LargerText:
            next.largerText = !next.largerText;
            break;
    }
    Set(next);
}

std::string GameSettings::Describe(PlayerSetting setting, const PlayerSettingsData& data) {
    const auto onOff = [](const char* name, bool on) {
        return fmt::format("{}: {}", name, on ? "ON" : "OFF");
    };
    switch (setting) {
        case PlayerSetting::Sound:
            return onOff("SOUND", data.sound);
        case PlayerSetting::Music:
            return onOff("MUSIC", data.music);
        case PlayerSetting::Haptics:
            return onOff("VIBRATION", data.haptics);
        case PlayerSetting::AimSensitivity:
            // The g format drops trailing zeros: 1.0 reads "1x" and 1.5 reads "1.5x".
            return fmt::format("AIM SPEED: {:g}x", data.aimSensitivity);
        case PlayerSetting::ScopeSensitivity:
            return fmt::format("SCOPE SPEED: {:g}x", data.scopeSensitivity);
        case PlayerSetting::LeftHanded:
            return onOff("LEFT-HANDED", data.leftHanded);
        case PlayerSetting::ReducedMotion:
            return onOff("REDUCED MOTION", data.reducedMotion);
        case PlayerSetting::ColourSafeReticle:
            return onOff("CLEAR RETICLE", data.colourSafeReticle);
        case PlayerSetting::LargerText:
            return onOff("LARGER TEXT", data.largerText);
    }
    // Reached only by a value outside the enum, since every setting has its case.
    return {};
}

}  // namespace game
