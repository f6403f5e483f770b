#pragma once

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// A bar whose fill image glides towards its target at `fillSpeed` fill units per second of game time.
class FillBar : public engine::Component {
public:
    static constexpr const char* TypeName = "FillBar";

    // Designer.
    float defaultFillValue = 0.0f;
    float fillSpeed = 1.0f;
    engine::Ref<engine::Image> fill;

    void Reflect(engine::Fields& fields) override;

    // The fill image's rectangle size.
    glm::vec2 FillSize() const;
    float TargetFillValue() const { return _targetFillValue; }
    bool IsMoving() const { return _isActive; }

    void UpdateFill(float value);
    // Jumps there: a glide under way stops at once.
    void UpdateFillInstant(float value);
    void UpdateFillColor(const engine::Color& color);
    // Stops and puts both the fill and the target back to the default.
    virtual void Reset();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetFill(float value);

    bool _isActive = false;
    float _targetFillValue = 0.0f;
};

}  // namespace game
