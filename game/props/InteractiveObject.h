#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/props/ExplodableObject.h"
#include "game/shooting/IDamageable.h"
#include "game/units/APath.h"
#include "game/units/PathFollower.h"

namespace game {

// Something that rides a path until the first bullet: then it explodes, leaves the path and tumbles
// about the shot's direction under gravity. Later hits do nothing.
class InteractiveObject : public engine::Component, public IDamageable {
public:
    static constexpr const char* TypeName = "InteractiveObject";

    // Designer.
    float forcePower = 0.0f;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<PathFollower> pathFollower;
    // The route it rides, handed to its follower when it is made; optional.
    engine::Ref<APath> path;
    engine::Ref<ExplodableObject> explodableObject;
    engine::Ref<engine::SceneObject> hideObject;

    void Reflect(engine::Fields& fields) override;
    void CheckContent(std::vector<std::string>& outProblems) const override;

    int Multiplier() const override { return 1; }
    void TakeDamage(TakeDamageInfo info) override;
    bool IsActive() const { return _isActive; }

protected:
    void OnCreate() override;

private:
    bool _isActive = true;
};

}  // namespace game
