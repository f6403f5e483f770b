/*
 * Plays the settings panel's open and close animations and swaps the on and off icons.
 * SettingsClick flips the state and starts the matching animation, while IsMoving tells callers
 * whether it is still running.
 */
#include "game/services/SettingsUi.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

namespace game {

void SettingsUi::Reflect(engine::Fields& fields) {
    fields("soundButtonInfo", _soundButtonInfo);
    fields("vibrationButtonInfo", _vibrationButtonInfo);
    fields("musicButtonInfo", _musicButtonInfo);
    LONGSHOT_FIELD(fields, openClip);
    LONGSHOT_FIELD(fields, closeClip);
}

void SettingsUi::OnCreate() {
    Initialize();
}

void SettingsUi::Initialize() {
    _animator = Object().GetComponent<engine::Animator>();
    // Lets SettingsClick find the clip, and so its length, from the hash of the state being
    // played.
    hashToClip[openSettingsHash] = openClip;
    hashToClip[closeSettingsHash] = closeClip;
}

void SettingsUi::SettingsClick() {
    _isActive = !_isActive;
    if (_animator == nullptr) {
        return;
    }
    const int target = _isActive ? openSettingsHash : closeSettingsHash;
    const engine::AnimatorStateInfo current = _animator->GetCurrentAnimatorStateInfo(0);
    // Used when neither animation is current: opening plays from its start, while closing begins
    // at its end and so jumps straight to closed.
    float start = _isActive ? 0.0f : 1.0f;
    if (current.fullPathHash == openSettingsHash || current.fullPathHash == closeSettingsHash) {
        // Turn back from where the playing animation is: its elapsed seconds become the other one's
        // remaining share (exact for clips one second long).
        const engine::AnimationClip* clip = hashToClip[current.fullPathHash];
        const float elapsed = (clip != nullptr ? clip->length : 0.0f) * current.normalizedTime;
        // With a one-second clip, opening stopped at 0.3 makes closing start at 0.7. A finished
        // clip gives 0, and the clamp keeps that when normalizedTime has run past 1.
        start = std::clamp(1.0f - elapsed, 0.0f, 1.0f);
    }
    _animator->Play(target, 0, start);
}

bool SettingsUi::IsMoving() const {
    // A disabled animator does not advance, so a half-played state would otherwise count as moving
    // for good.
    if (_animator == nullptr || !_animator->IsActiveAndEnabled()) {
        return false;
    }
    const engine::AnimatorStateInfo current = _animator->GetCurrentAnimatorStateInfo(0);
    // The state stays current after its clip ends, so the time has to be tested as well.
    return (current.fullPathHash == openSettingsHash || current.fullPathHash == closeSettingsHash) &&
           current.normalizedTime < 1.0f;
}

void SettingsUi::ToMenu() {
    _isActive = false;
    for (const SettingsButtonInfo* button : {&_soundButtonInfo, &_vibrationButtonInfo, &_musicButtonInfo}) {
        if (engine::Image* image = button->Image.Get()) {
            image->Object().SetActive(false);
        }
    }
}

void SettingsUi::ShowIcon(const SettingsButtonInfo& button, bool active) {
    if (engine::Image* image = button.Image.Get()) {
        image->sprite = active ? button.Icons.On : button.Icons.Off;
    }
}

void SettingsUi::UpdateSound(bool active) {
    ShowIcon(_soundButtonInfo, active);
}

void SettingsUi::UpdateTaptic(bool active) {
    ShowIcon(_vibrationButtonInfo, active);
}

void SettingsUi::UpdateMusic(bool active) {
    ShowIcon(_musicButtonInfo, active);
}

}  // namespace game
