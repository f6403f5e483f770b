/*
 * Connects a unit's health events to its bar. OnEnable subscribes and draws the current health,
 * changes go through UpdateBar, and the ended and hide events both lead to HideBar.
 */
#include "game/ui/HealthBarPresenter.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace game {

void HealthBarPresenter::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, bar);
    LONGSHOT_FIELD(fields, health);
}

void HealthBarPresenter::OnEnable() {
    Health* watched = health.Get();
    if (watched == nullptr) {
        return;
    }
    _changed = watched->Changed().Connect(this, [this](float percent, bool smooth, float multiplier) {
        UpdateBar(percent, smooth, multiplier);
    });
    _ended = watched->Ended().Connect(this, [this] { HideBar(); });
    _hide = watched->Hide().Connect(this, [this] { HideBar(); });
    // Draws the health as it stands, without a glide; a multiplier of 0 shows no label.
    UpdateBar(watched->Percent(), false, 0.0f);
}

void HealthBarPresenter::OnDisable() {
    _changed.Disconnect();
    _ended.Disconnect();
    _hide.Disconnect();
}

void HealthBarPresenter::UpdateBar(float percent, bool smooth, float multiplier) {
    HealthBar* shown = bar.Get();
    if (shown == nullptr) {
        return;
    }
    // The bar is activated before its value is passed on, because a smooth update starts its
    // routine only on an active bar.
    shown->Object().SetActive(percent < 1.0f);
    shown->UpdateValue(percent, smooth, multiplier);
}

void HealthBarPresenter::HideBar() {
    if (HealthBar* shown = bar.Get()) {
        shown->Object().SetActive(false);
    }
}

}  // namespace game
