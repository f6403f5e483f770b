#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/common/Health.h"
#include "game/ui/HealthBar.h"

namespace game {

// Shows a unit's bar while it is hurt: hidden at full health and once the health has ended or asks to
// hide it.
class HealthBarPresenter : public engine::Component {
public:
    static constexpr const char* TypeName = "HealthBarPresenter";

    engine::Ref<HealthBar> bar;
    engine::Ref<Health> health;

    void Reflect(engine::Fields& fields) override;

    void UpdateBar(float percent, bool smooth, float multiplier);
    void HideBar();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ScopedConnection _changed;
    engine::ScopedConnection _ended;
    engine::ScopedConnection _hide;
};

}  // namespace game
