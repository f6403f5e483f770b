/*
 * Turns typed text into live aim and zoom settings. Enabling the panel fills the two sensitivity
 * texts from the aim controller; after that each change is parsed and passed on at once. Text that
 * fails to parse, or an unset controller, leaves the setting as it was.
 */
#include "game/shooting/DeveloperPanel.h"

#include <charconv>
#include <cmath>

#include "engine/core/Fields.h"

namespace game {

void DeveloperPanel::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, aimController);
    LONGSHOT_FIELD(fields, zoomController);
}

// The whole text must be used up: "0.25" gives 0.25, while "1e3" stops at the e and "2x" at the x,
// so both give nothing. The finite check is needed because from_chars also reads "inf" and "nan".
std::optional<float> DeveloperPanel::ParseNumber(std::string_view text) {
    float value = 0.0f;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [last, error] = std::from_chars(begin, end, value, std::chars_format::fixed);
    if (error != std::errc() || last != end || text.empty() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The largest float has 39 digits before the point, so the buffer has room for it.
std::string DeveloperPanel::FormatNumber(float value) {
    char buffer[64];
    const auto [last, error] =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
    return error == std::errc() ? std::string(buffer, last) : std::string();
}

void DeveloperPanel::OnEnable() {
    if (AimController* aim = aimController.Get()) {
        sensitivityInputField = FormatNumber(aim->DefaultSensitivity());
        zoomSensitivityField = FormatNumber(aim->ZoomSensitivity());
    }
}

void DeveloperPanel::SensitivityValueChanged(std::string_view text) {
    AimController* aim = aimController.Get();
    if (const auto value = ParseNumber(text); value && aim != nullptr) {
        aim->SetSensitivity(*value);
    }
}

void DeveloperPanel::ZoomSensitivityValueChanged(std::string_view text) {
    AimController* aim = aimController.Get();
    if (const auto value = ParseNumber(text); value && aim != nullptr) {
        aim->SetZoomSensitivity(*value);
    }
}

void DeveloperPanel::ZoomValueChanged(std::string_view text) {
    ZoomController* zoom = zoomController.Get();
    if (const auto value = ParseNumber(text); value && zoom != nullptr) {
        zoom->SetZoomValue(*value);
    }
}

}  // namespace game
