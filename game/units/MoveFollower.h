#pragma once

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/FloatRange.h"
#include "game/foundation/Vector3Bool.h"

namespace game {

// Copies a target's position axis by axis. A target below the ground (height under -0.01) is not
// followed at all, and one just under it (between -0.01 and 0) is followed along the ground only, so
// the follower never sinks with something falling through the floor.
class MoveFollower : public engine::Component {
public:
    static constexpr const char* TypeName = "MoveFollower";
    // After ordinary components, so it copies where the target ended up this frame.
    static constexpr int ExecutionOrder = 90;
    static constexpr float LowestHeight = -0.01f;

    // When it copies: every frame (None), after all per-frame updates, or every physics step.
    enum class UpdateType { None = 0, Late = 1, Fixed = 2 };

    // Designer.
    bool isActive = false;
    engine::Ref<engine::Transform> target;
    UpdateType updateType = UpdateType::None;
    Vector3Bool freezeAxis;
    bool hasBounds = false;
    // Limits the copied x.
    FloatRange bounds;

    void Reflect(engine::Fields& fields) override;

    void Activate() { isActive = true; }
    void Stop() { isActive = false; }
    // One follow step, whatever the update type.
    void Follow();

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;
};

}  // namespace game

template <>
struct engine::EnumNames<game::MoveFollower::UpdateType> {
    using E = game::MoveFollower::UpdateType;
    static constexpr std::pair<E, const char*> values[] = {
        {E::None, "None"}, {E::Late, "Late"}, {E::Fixed, "Fixed"}};
};
