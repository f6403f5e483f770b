#include "game/units/BossAssistant.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "game/common/EnemyEventChannel.h"
#include "game/units/BossController.h"

namespace game {

void BossAssistant::Reflect(engine::Fields& fields) {
    Unit::Reflect(fields);
    LONGSHOT_FIELD(fields, boss);
    LONGSHOT_FIELD(fields, eventChannel);
}

void BossAssistant::OnCreate() {
    Unit::OnCreate();
    engine::Transform& own = GetTransform();
    if (engine::Transform* parent = own.Parent()) {
        // To the grandparent (the scene root when there is none), keeping the world pose.
        own.SetParent(parent->Parent(), true);
    }
    _isAlive = true;
}

}  // namespace game
