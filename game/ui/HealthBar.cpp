/*
 * Drives a health bar of two layers and its multiplier labels. UpdateValue sets both layers at
 * once or, when smooth, starts CatchUp, which sets the health layer and walks the damage layer
 * after it frame by frame. A multiplier above 1 also goes to ShowMultiplier, which takes the label
 * at _currentIndex and moves it through SetLabelPose from a per-frame timer. The per-label vectors
 * run parallel to _damages and are sized in OnEnable.
 */
#include "game/ui/HealthBar.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace game {

void HealthBar::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, healthImage);
    LONGSHOT_FIELD(fields, damageImage);
    LONGSHOT_FIELD(fields, fillSpeed, {0, 1e6});
    LONGSHOT_FIELD(fields, _damages);
}

std::string HealthBar::MultiplierText(float multiplier) {
    // "x2", "x3"; a fractional factor keeps six significant digits, as a stream prints it, and the short
    // text needs no heap.
    char digits[32];
    // 2.0 gives "2" and 2.5 gives "2.5". No terminating zero is written, so the append below must
    // stop at written.ptr.
    const auto written =
        std::to_chars(std::begin(digits), std::end(digits), multiplier, std::chars_format::general, 6);
    std::string text(1, 'x');
    text.append(digits, written.ptr);
    return text;
}

// 1.5 is white, 2 up to but not including 3 is yellow, and 3 or more is red.
engine::Color HealthBar::MultiplierColor(float multiplier) {
    if (multiplier < 2.0f) {
        return engine::Color::White();
    }
    if (multiplier < 3.0f) {
        return engine::Color{1.0f, 0.92f, 0.016f, 1.0f};
    }
    return engine::Color::Red();
}

void HealthBar::OnEnable() {
    // A label cut short when the bar was hidden must not keep running from before.
    for (engine::TimerHandle& running : _disposables) {
        running.Dispose();
    }
    // One entry per label: these vectors are indexed with the same index as _damages, so their
    // sizes must match it.
    _disposables.assign(_damages.size(), engine::TimerHandle{});
    _disposablesTimer.assign(_damages.size(), 0.0f);
    _fadedColors.assign(_damages.size(), engine::Color::Clear());
    _damagesTransform.clear();
    for (const engine::Ref<engine::Text>& label : _damages) {
        if (engine::Text* text = label.Get()) {
            text->SetColor(engine::Color::Clear());
            _damagesTransform.emplace_back(&text->GetTransform());
        } else {
            // An empty entry keeps the later labels at their own index.
            _damagesTransform.emplace_back(nullptr);
        }
    }
    // The turn carries over between showings unless the label list has become too short for it.
    if (_currentIndex >= static_cast<int>(_damages.size())) {
        _currentIndex = 0;
    }
}

void HealthBar::UpdateValue(float percent, bool smooth, float multiplier) {
    if (smooth) {
        UpdateSmooth(percent);
    } else {
        UpdateInstant(percent);
    }
    // A multiplier of 1 or less shows no label. The check for an empty list also keeps
    // ShowMultiplier from indexing nothing and dividing by zero when it advances the turn.
    if (multiplier > 1.0f && !_damages.empty()) {
        ShowMultiplier(multiplier);
    }
}

void HealthBar::UpdateInstant(float percent) {
    if (engine::Image* image = healthImage.Get()) {
        image->SetFillAmount(percent);
    }
    if (engine::Image* image = damageImage.Get()) {
        image->SetFillAmount(percent);
    }
}

void HealthBar::UpdateSmooth(float percent) {
    // Ends an earlier catch-up first, so two routines never pull the damage layer towards
    // different targets.
    StopAllRoutines();
    if (Object().ActiveInHierarchy()) {
        _catchUp = StartRoutine(CatchUp(percent));
    }
}

void HealthBar::Hide() {
    Object().SetActive(false);
}

engine::Routine HealthBar::CatchUp(float target) {
    // A fill outside 0..1 cannot be shown, so it would never be reached.
    target = std::clamp(target, 0.0f, 1.0f);
    if (engine::Image* image = healthImage.Get()) {
        image->SetFillAmount(target);
    }
    while (true) {
        engine::Image* damage = damageImage.Get();
        // Exact equality is reached because the last step below assigns the target itself.
        if (damage == nullptr || damage->FillAmount() == target) {
            co_return;
        }
        co_await engine::NextFrame{};
        // Looked up again because the image may have gone away during the wait.
        damage = damageImage.Get();
        if (damage == nullptr) {
            co_return;
        }
        const float current = damage->FillAmount();
        const float step = fillSpeed * GetWorld().GetTime().DeltaTime();
        // At 0.02 per frame, a damage fill of 1.0 with a target of 0.97 goes to 0.98 and then
        // straight to 0.97.
        damage->SetFillAmount(
            std::abs(target - current) <= step ? target : current + std::copysign(step, target - current));
    }
}

void HealthBar::SetLabelPose(size_t index, float progress) {
    engine::Transform* transform = _damagesTransform[index].Get();
    if (transform == nullptr) {
        return;
    }
    // At progress 0.25 the label is halfway up its first ease: height 50 and scale 1.25. It peaks
    // at 0.5 with 100 and 1.5, then settles at 30 and 1.15; progress past 1 keeps that last pose.
    const glm::vec2 rise(0.0f, _heightCurve.Evaluate(progress));
    // UI labels rise in canvas units from their rest point; anything else in local units.
    if (auto* rect = transform->Object().GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition = rise;
    } else {
        transform->SetLocalPosition(glm::vec3(rise, 0.0f));
    }
    transform->SetLocalScale(glm::vec3(_scaleCurve.Evaluate(progress)));
}

void HealthBar::ShowMultiplier(float multiplier) {
    if (_disposables.size() != _damages.size()) {
        OnEnable();  // shown before it was ever enabled: set the labels up first
    }
    const size_t index = static_cast<size_t>(_currentIndex);
    // When the turn comes round again this label may still be moving from an earlier hit; its old
    // timer must stop, or two callbacks would advance the same progress.
    _disposables[index].Dispose();
    _disposablesTimer[index] = 0.0f;

    engine::Text* label = _damages[index].Get();
    if (label != nullptr) {
        label->SetText(MultiplierText(multiplier));
        label->SetColor(MultiplierColor(multiplier));
        // Puts the label at its start pose now, so it does not show at the height and scale where
        // it last stopped.
        SetLabelPose(index, 0.0f);
        engine::Color& fadedColor = _fadedColors[index];
        fadedColor = MultiplierColor(multiplier);
        fadedColor.a = 0.0f;
        // Two words of capture, small enough for the callback to hold without the heap.
        _disposables[index] = GetWorld()
                                  .Get<engine::Timers>()
                                  .EveryFrame([this, index] {
                                      const engine::Color faded = _fadedColors[index];
                                      float& progress = _disposablesTimer[index];
                                      progress += GetWorld().GetTime().DeltaTime() * LabelSpeed;
                                      SetLabelPose(index, progress);
                                      // The label keeps its full colour until progress passes 1,
                                      // then turns transparent in a single step and its timer
                                      // ends.
                                      if (progress > 1.0f) {
                                          if (engine::Text* text = _damages[index].Get()) {
                                              text->SetColor(faded);
                                          }
                                          _disposables[index].Dispose();
                                      }
                                  })
                                  .BindTo(*this);
    }
    // With three labels the turn runs 0, 1, 2, 0. It advances even when the label is missing, so
    // an empty slot does not block the next hit.
    _currentIndex = (_currentIndex + 1) % static_cast<int>(_damages.size());
}

}  // namespace game
