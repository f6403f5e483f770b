#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Timers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/HealthBarCurve.h"

namespace game {

// A unit's floating bar: the health layer drops at once, the damage layer behind it catches up at
// `fillSpeed`, and hits on heads and extra-damage points pop up a short "x2" / "x3" label.
class HealthBar : public engine::Component {
public:
    static constexpr const char* TypeName = "HealthBar";
    // Label progress per second of game time: a label lives about 0.77 s.
    static constexpr float LabelSpeed = 1.3f;

    engine::Ref<engine::Image> healthImage;
    engine::Ref<engine::Image> damageImage;
    float fillSpeed = 1.0f;
    // The multiplier labels, used in turn.
    std::vector<engine::Ref<engine::Text>> _damages;

    void Reflect(engine::Fields& fields) override;

    void UpdateValue(float percent, bool smooth, float multiplier);
    void UpdateInstant(float percent);
    void UpdateSmooth(float percent);
    void Hide();

    // The label the next multiplier hit uses.
    int CurrentIndex() const { return _currentIndex; }
    bool IsLabelAnimating(size_t index) const {
        return index < _disposables.size() && _disposables[index].IsActive();
    }
    bool IsCatchingUp() const { return _catchUp.IsRunning(); }

    static std::string MultiplierText(float multiplier);
    static engine::Color MultiplierColor(float multiplier);

protected:
    void OnEnable() override;

private:
    void ShowMultiplier(float multiplier);
    engine::Routine CatchUp(float target);
    void SetLabelPose(size_t index, float progress);

    std::vector<engine::Ref<engine::Transform>> _damagesTransform;
    std::vector<engine::TimerHandle> _disposables;
    std::vector<float> _disposablesTimer;
    std::vector<engine::Color> _fadedColors;  // each label's colour once it has faded
    int _currentIndex = 0;
    // Made with the bar, not at every showing.
    HealthBarCurve _heightCurve{{0.0f, 0.0f}, {0.5f, 100.0f}, {1.0f, 30.0f}};
    HealthBarCurve _scaleCurve{{0.0f, 1.0f}, {0.5f, 1.5f}, {1.0f, 1.15f}};
    engine::RoutineHandle _catchUp;
};

}  // namespace game
