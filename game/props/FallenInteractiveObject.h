#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/IActivatable.h"

namespace game {

// A load hanging over the fight. Let go (its support shot, or the boss walking under it), it drops with
// a shove; when its trigger touches something other than a landing zone it breaks, and each of its parts
// flies on as a body of its own: with the load's speed, or away from the boss at 10 when it met the boss.
class FallenInteractiveObject : public engine::Component, public IActivatable {
public:
    static constexpr const char* TypeName = "FallenInteractiveObject";
    static constexpr float BossBreakSpeed = 10.0f;

    // Designer.
    float force = 1.0f;
    std::vector<engine::Ref<engine::SceneObject>> parts;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Transform> addForcePoint;
    engine::Ref<engine::Transform> forceDirectionPoint;

    void Reflect(engine::Fields& fields) override;
    void CheckContent(std::vector<std::string>& outProblems) const override;

    void Activate() override;
    void Deactivate() override {}
    void Break(const glm::vec3& velocity);
    bool IsBroken() const { return _isBroken; }

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool _isBroken = false;
};

}  // namespace game
