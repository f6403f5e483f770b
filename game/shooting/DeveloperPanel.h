#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shooting/AimController.h"
#include "game/shooting/ZoomController.h"

namespace game {

// Tuning fields for aim feel: the two sensitivities and the scope's field of view. The developer
// window edits the texts and calls the matching ...ValueChanged; text that is not a finite number
// changes nothing.
class DeveloperPanel : public engine::Component {
public:
    static constexpr const char* TypeName = "DeveloperPanel";

    engine::Ref<AimController> aimController;
    engine::Ref<ZoomController> zoomController;

    // The input fields' texts.
    std::string sensitivityInputField;
    std::string zoomSensitivityField;
    std::string zoomDistance;

    void Reflect(engine::Fields& fields) override;

    void SensitivityValueChanged(std::string_view text);
    void ZoomSensitivityValueChanged(std::string_view text);
    void ZoomValueChanged(std::string_view text);

    // A whole finite decimal number, or nothing.
    static std::optional<float> ParseNumber(std::string_view text);
    // Plain decimal text, as short as reads back the same value.
    static std::string FormatNumber(float value);

protected:
    void OnEnable() override;
};

}  // namespace game
