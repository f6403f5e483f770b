#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

namespace game {

// The push button behind every on-screen control. Press plays "Down", release or sliding off plays "Up"
// from where "Down" had got to, and only a release over the button runs the up handlers. ShowAnimated and
// HideAnimated play "Show" / "Hide" and keep the button in the Showing / Hiding state until they end.
class Button : public engine::Component, public engine::PointerHandler {
public:
    static constexpr const char* TypeName = "Button";

    enum class State : int { Idle = 0, Pressed = 1, Showing = 2, Hiding = 3 };

    // Designer.
    bool interactable = true;
    engine::Ref<engine::Text> text;
    // Played on press; empty for a silent button.
    std::string pressSound = "click";
    float pressVolume = 0.5f;
    // Current phase.
    State state = State::Idle;

    void Reflect(engine::Fields& fields) override;

    // Run on press, and on release over the button. Subscribers attach in code.
    engine::Event<>& DownHandler() { return _downHandler; }
    engine::Event<>& UpHandler() { return _upHandler; }

    // The button's own animator, found on first use.
    engine::Animator* Animator();
    // Where a reversed animation should start so it continues from the current pose.
    float NormalizedTime();

    void Show();
    void ShowAnimated(bool canLock);
    void HideAnimated();
    void Hide();
    void Lock() { interactable = false; }
    void Unlock() { interactable = true; }
    void SetText(std::string value);
    void ResetState() { state = State::Idle; }

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnPointerExit(const engine::PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    static constexpr int _up = engine::StringToHash("Up");
    static constexpr int _down = engine::StringToHash("Down");
    static constexpr int _show = engine::StringToHash("Show");
    static constexpr int _hide = engine::StringToHash("Hide");
    static constexpr int _isPressedHash = engine::StringToHash("IsPressed");

    void Release();
    void Play(int state, float normalizedTime);
    engine::Routine ShowRoutine(bool canLock);
    engine::Routine HideRoutine();
    engine::Routine WaitCurrentState();

    engine::Ref<engine::Animator> _animator;
    bool _animatorLooked = false;
    engine::Signal<> _downHandler{"Button.DownHandler"};
    engine::Signal<> _upHandler{"Button.UpHandler"};
};

}  // namespace game
