#pragma once

#include "engine/core/Ref.h"
#include "game/common/Unit.h"
#include "game/units/BossController.h"

namespace game {

class EnemyEventChannel;

// A helper character that comes inside a boss model. It leaves the model's hierarchy as soon as it is
// created (keeping where it stands), so the boss's animation and ragdoll do not carry it; it takes no
// part in damage.
class BossAssistant : public Unit {
public:
    static constexpr const char* TypeName = "BossAssistant";

    // Designer.
    engine::Ref<BossController> boss;
    EnemyEventChannel* eventChannel = nullptr;

    void Reflect(engine::Fields& fields) override;

    bool IsAlive() const { return _isAlive; }

protected:
    void OnCreate() override;

private:
    bool _isAlive = false;
};

}  // namespace game
