#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// A parked car that the boss knocks away: the first time the boss runs into it, it is flung from the
// contact, away from the boss. It falls `gravityMultiplier` times as fast as the world's gravity.
class CarInteractiveObject : public engine::Component {
public:
    static constexpr const char* TypeName = "CarInteractiveObject";
    // The knock is given this high above the ground, under the car's middle, so it tips rather than slides.
    static constexpr float PushHeight = 0.2f;

    // Designer.
    float power = 0.0f;
    float gravityMultiplier = 1.0f;
    engine::Ref<engine::MeshRenderer> centerOfMassRenderer;

    void Reflect(engine::Fields& fields) override;
    void CheckContent(std::vector<std::string>& outProblems) const override;

    bool IsUsed() const { return _isUsed; }

protected:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Ref<engine::Rigidbody> _rigidbody;
    bool _isUsed = false;
};

}  // namespace game
