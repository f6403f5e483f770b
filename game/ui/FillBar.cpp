/*
 * Moves an image's fill towards a target over several frames or sets it at once. UpdateFill only
 * stores the target and raises _isActive; OnUpdate then does the moving and lowers the flag on
 * arrival. Reset and UpdateFillInstant lower the flag themselves and write the fill directly.
 */
#include "game/ui/FillBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace game {

// The image's fill stays within [0, 1]; a target outside it would never be reached.
namespace {
float ClampFill(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
}  // namespace

void FillBar::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, defaultFillValue);
    LONGSHOT_FIELD(fields, fillSpeed, {0.0, 1e6});
    LONGSHOT_FIELD(fields, fill);
}

glm::vec2 FillBar::FillSize() const {
    if (engine::Image* image = fill.Get()) {
        if (auto* rect = image->Object().GetComponent<engine::RectTransform>()) {
            return rect->Size();
        }
    }
    return glm::vec2(0.0f);
}

void FillBar::OnCreate() {
    Reset();
}

void FillBar::Reset() {
    _isActive = false;
    _targetFillValue = ClampFill(defaultFillValue);
    SetFill(_targetFillValue);
}

void FillBar::UpdateFill(float value) {
    _targetFillValue = ClampFill(value);
    _isActive = true;
}

void FillBar::UpdateFillInstant(float value) {
    _targetFillValue = ClampFill(value);
    _isActive = false;
    SetFill(_targetFillValue);
}

void FillBar::UpdateFillColor(const engine::Color& color) {
    if (engine::Image* image = fill.Get()) {
        image->SetColor(color);
    }
}

void FillBar::SetFill(float value) {
    if (engine::Image* image = fill.Get()) {
        image->SetFillAmount(value);
    }
}

void FillBar::OnUpdate() {
    if (!_isActive) {
        return;
    }
    engine::Image* image = fill.Get();
    // Without an image there is nothing to move, so the glide ends and IsMoving() turns false.
    if (image == nullptr) {
        _isActive = false;
        return;
    }
    // The position is read back from the image, so a new target set mid-glide continues from the
    // fill on show.
    const float current = image->FillAmount();
    const float step = fillSpeed * GetWorld().GetTime().DeltaTime();
    // The last step lands on the target instead of passing it. With a step of 0.1, a fill of 0.25
    // heading for 0.5 goes to 0.35, 0.45 and then 0.5.
    const float next = std::abs(_targetFillValue - current) <= step
                           ? _targetFillValue
                           : current + std::copysign(step, _targetFillValue - current);
    SetFill(next);
    // Exact comparison works because the last step assigns the target itself.
    if (next == _targetFillValue) {
        _isActive = false;
    }
}

}  // namespace game
