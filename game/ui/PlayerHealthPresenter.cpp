/*
 * Mirrors a Health component into a fill bar and an animator flag while enabled. Changes arrive
 * through a connection made in OnEnable and dropped in OnDisable, so OnEnable also pushes the
 * current value to make up for what was missed.
 */
#include "game/ui/PlayerHealthPresenter.h"

#include "engine/core/Fields.h"

namespace game {

void PlayerHealthPresenter::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, startPulseValue, {0, 1});
    LONGSHOT_FIELD(fields, fillBar);
    LONGSHOT_FIELD(fields, animator);
    LONGSHOT_FIELD(fields, health);
}

void PlayerHealthPresenter::OnEnable() {
    if (Health* watched = health.Get()) {
        _changed = watched->Changed().Connect(this, [this](float percent, bool smooth, float multiplier) {
            OnHealthChanged(percent, smooth, multiplier);
        });
        // The panel comes up after play has set the health: show where it stands now.
        OnHealthChanged(watched->IsAlive() ? watched->Percent() : 0.0f, false, 0.0f);
    }
}

void PlayerHealthPresenter::OnDisable() {
    _changed.Disconnect();
}

void PlayerHealthPresenter::OnHealthChanged(float percent, bool smooth, float /*multiplier*/) {
    if (FillBar* bar = fillBar.Get()) {
        if (smooth) {
            bar->UpdateFill(percent);
        } else {
            bar->UpdateFillInstant(percent);
        }
    }
    if (engine::Animator* pulse = animator.Get()) {
        // The limit itself counts as low: with 0.34, a percent of 0.3 sets the flag and 0.5 clears
        // it, so healing ends the pulse.
        pulse->SetBool(_isPulsingHash, percent <= startPulseValue);
    }
}

}  // namespace game
