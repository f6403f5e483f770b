#pragma once

#include <string>
#include <vector>

namespace engine {
class Log;
}

namespace game {

// The player's own settings, stored as one record. Sensitivities multiply the scene's own values.
struct PlayerSettingsData {
    static constexpr const char* TypeName = "PlayerSettingsData";
    static constexpr float MinSensitivity = 0.5f;
    static constexpr float MaxSensitivity = 2.0f;

    bool sound = true;
    bool music = true;
    bool haptics = true;
    float aimSensitivity = 1.0f;
    float scopeSensitivity = 1.0f;
    bool leftHanded = false;
    bool reducedMotion = false;
    bool colourSafeReticle = false;
    bool largerText = false;

    template <class Fields>
    void Reflect(Fields& fields) {
        fields("sound", sound);
        fields("music", music);
        fields("haptics", haptics);
        fields("aimSensitivity", aimSensitivity);
        fields("scopeSensitivity", scopeSensitivity);
        fields("leftHanded", leftHanded);
        fields("reducedMotion", reducedMotion);
        fields("colourSafeReticle", colourSafeReticle);
        fields("largerText", largerText);
    }
    bool operator==(const PlayerSettingsData&) const = default;

    // The values out of range put back to their defaults, each with a warning in `log`.
    PlayerSettingsData Checked(engine::Log& log) const;
    // The sensitivity steps a settings button walks through.
    static const std::vector<float>& SensitivitySteps();
    static float NextStep(float value);
};

}  // namespace game
