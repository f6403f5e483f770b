#pragma once

#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/SphereOverlapFinder.h"
#include "game/props/Blast.h"
#include "game/shooting/IDamageable.h"
#include "game/units/IExplodable.h"

namespace game {

// A barrel that blows up when a bullet touches it, whatever the damage: every unit in its sphere is hit
// with 1 (an enemy dies of it, a boss shrugs it off) and thrown, its body hides and its effect plays. A blast
// that reaches a barrel still standing sets it off too; a barrel already going off ignores the blast, so a
// row of barrels that reach each other ends with each exploding once.
class ExplosionBarrel : public engine::Component, public IDamageable, public IExplodable {
public:
    static constexpr const char* TypeName = "ExplosionBarrel";
    static constexpr float BlastDamage = 1.0f;

    // Designer.
    float force = 0.0f;
    float upwardsModifier = 0.0f;
    SphereOverlapFinder* finder = nullptr;
    // The visible body with the collider bullets hit; hidden when it explodes.
    engine::Ref<engine::SceneObject> barrel;
    engine::Ref<engine::ParticleSystem> effect;

    void Reflect(engine::Fields& fields) override;
    void CheckContent(std::vector<std::string>& outProblems) const override;

    int Multiplier() const override { return 1; }
    void TakeDamage(TakeDamageInfo info) override;
    void Explode();
    // Shows the body again and puts the effect away.
    void Reset();
    // Still standing: its body shows.
    bool IsStanding() const;

    // IExplodable: another blast sets it off while it stands.
    engine::Rigidbody* Rigidbody() const override { return nullptr; }
    void Explode(const glm::vec3& force, float damage) override;

    engine::Event<>& Exploded() { return _exploded; }
    const std::unordered_set<IExplodable*>& FoundExplodables() const { return _foundExplodables; }

private:
    std::unordered_set<IExplodable*> _foundExplodables;
    engine::Signal<> _exploded{"ExplosionBarrel.Exploded"};
    bool _exploding = false;
};

}  // namespace game
