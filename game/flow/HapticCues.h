#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/common/EnemyEventChannel.h"
#include "game/common/PlayerEventsChannel.h"
#include "game/levels/GameResult.h"
#include "game/services/HapticFeedbackEventChannel.h"
#include "game/shooting/ShootControllerBase.h"

namespace game {

class Unit;

// Asks for a vibration where a player feels one: a shot, a hit taken, a head shot, a kill, the last
// shot's impact (the boss it rides to dies) and a press on any button under `buttonsRoot`. The kinds are
// designer data; the haptics manager plays them (or not, by the player's switch).
class HapticCues : public engine::Component {
public:
    static constexpr const char* TypeName = "HapticCues";

    HapticFeedbackEventChannel* eventChannel = nullptr;
    EnemyEventChannel* enemyEventChannel = nullptr;
    PlayerEventsChannel* playerEventsChannel = nullptr;
    engine::Ref<ShootControllerBase> shootController;
    engine::Ref<GameResult> gameResult;
    engine::Ref<engine::SceneObject> buttonsRoot;
    HapticTypes shot = HapticTypes::MediumImpact;
    HapticTypes hitTaken = HapticTypes::Failure;
    HapticTypes headShot = HapticTypes::RigidImpact;
    HapticTypes kill = HapticTypes::Success;
    HapticTypes lastShotImpact = HapticTypes::HeavyImpact;
    HapticTypes buttonPress = HapticTypes::Selection;

    void Reflect(engine::Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Raise(HapticTypes kind);
    void EnemyHurt(Unit* enemy, TakeDamageInfo info, bool isHead);
    void EnemyDead(Unit* enemy);

    bool _lastShotFlying = false;
    std::vector<engine::ScopedConnection> _connections;
};

}  // namespace game
