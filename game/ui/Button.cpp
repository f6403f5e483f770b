/*
 * Turns pointer events into press and release signals, and keeps one state that input and
 * animations share. A press or release changes the state and the animator first and raises its
 * handlers last, so they see the finished change. Showing and hiding run as routines that play an
 * animation, wait for its length and then set the resting state.
 */
#include "game/ui/Button.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

void Button::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, interactable);
    LONGSHOT_FIELD(fields, text);
    LONGSHOT_FIELD(fields, pressSound);
    LONGSHOT_FIELD(fields, pressVolume, {0.0, 1.0});
}

engine::Animator* Button::Animator() {
    // The flag also remembers a failed search, so a button without an animator looks only once.
    if (!_animatorLooked) {
        _animatorLooked = true;
        _animator = Object().GetComponent<engine::Animator>();
    }
    return _animator.Get();
}

float Button::NormalizedTime() {
    engine::Animator* animator = Animator();
    if (animator == nullptr) {
        return 0.0f;
    }
    // A state 0.3 of the way through makes the opposite one start at 0.7; one that has run past
    // its end counts as 1 and gives 0.
    return 1.0f - std::min(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

void Button::Show() {
    Object().SetActive(true);
}

void Button::Hide() {
    // ShowRoutine turns back while the state is Hiding, so hiding must end by clearing it.
    state = State::Idle;
    Object().SetActive(false);
}

void Button::SetText(std::string value) {
    if (engine::Text* label = text.Get()) {
        label->SetText(std::move(value));
    }
}

void Button::Play(int stateHash, float normalizedTime) {
    if (engine::Animator* animator = Animator()) {
        animator->Play(stateHash, 0, normalizedTime);
    }
}

void Button::OnPointerDown(const engine::PointerEventData&) {
    if (!interactable) {
        return;
    }
    state = State::Pressed;
    if (engine::Animator* animator = Animator()) {
        animator->SetBool(_isPressedHash, true);
    }
    Play(_down, NormalizedTime());
    if (engine::Audio* audio = GetWorld().Find<engine::Audio>(); audio != nullptr && !pressSound.empty()) {
        audio->Play(pressSound, pressVolume);
    }
    _downHandler.Raise();
}

void Button::Release() {
    state = State::Idle;
    if (engine::Animator* animator = Animator()) {
        animator->SetBool(_isPressedHash, false);
    }
    Play(_up, NormalizedTime());
}

void Button::OnPointerUp(const engine::PointerEventData&) {
    // Sliding off has already set Idle, so a later release raises nothing.
    if (state != State::Pressed || !interactable) {
        return;
    }
    Release();
    _upHandler.Raise();
}

void Button::OnPointerExit(const engine::PointerEventData&) {
    if (state != State::Pressed || !interactable) {
        return;
    }
    Release();
}

void Button::OnEnable() {
    if (state != State::Showing) {
        // Starting "Up" at its end skips the motion and shows its last pose.
        Play(_up, 1.0f);
    }
}

void Button::ShowAnimated(bool canLock) {
    if (Object().ActiveInHierarchy()) {
        StartRoutine(ShowRoutine(canLock));
    }
}

void Button::HideAnimated() {
    // A show routine still waiting would otherwise set Idle and unlock the button in the middle of
    // hiding.
    StopAllRoutines();
    if (Object().ActiveInHierarchy()) {
        StartRoutine(HideRoutine());
    }
}

engine::Routine Button::WaitCurrentState() {
    // Two frames, so the animator has settled into the state it was told to play.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    float length = 0.0f;
    if (engine::Animator* animator = Animator()) {
        length = animator->GetCurrentAnimatorStateInfo(0).length;
    }
    // Real time: menus animate at full speed during slow motion.
    co_await engine::WaitRealSeconds{length};
}

engine::Routine Button::ShowRoutine(bool canLock) {
    if (state == State::Hiding) {
        co_return;
    }
    Object().SetActive(true);
    state = State::Showing;
    // With canLock the button ignores presses until the animation ends; the Unlock below runs in
    // both cases.
    interactable = !canLock;
    Play(_show, 0.0f);
    co_await WaitCurrentState();
    state = State::Idle;
    Unlock();
}

engine::Routine Button::HideRoutine() {
    state = State::Hiding;
    Lock();
    Play(_hide, 0.0f);
    co_await WaitCurrentState();
    Hide();
}

}  // namespace game
