#pragma once

#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/foundation/IActivatable.h"
#include "game/foundation/PoolEffect.h"
#include "game/foundation/SphereOverlapFinder.h"
#include "game/props/Blast.h"
#include "game/units/IExplodable.h"

namespace game {

// The explosion another prop sets off (a plane on impact, a shot cart): it hides `hideObject`, plays its
// effect where it stands and hits every unit in its sphere with `damage`. It keeps no memory of having
// gone off: its owner decides when.
class ExplodableObject : public engine::Component, public IActivatable {
public:
    static constexpr const char* TypeName = "ExplodableObject";

    // Designer.
    float damage = 0.0f;
    float force = 0.0f;
    float upwardsModifier = 0.0f;
    engine::Ref<PoolEffect> effect;
    engine::Ref<engine::SceneObject> hideObject;
    SphereOverlapFinder* finder = nullptr;

    void Reflect(engine::Fields& fields) override;
    void CheckContent(std::vector<std::string>& outProblems) const override;

    void Explode();
    void Activate() override { Explode(); }
    void Deactivate() override {}

    engine::Event<>& Exploded() { return _exploded; }
    const std::unordered_set<IExplodable*>& FoundExplodables() const { return _foundExplodables; }

private:
    std::unordered_set<IExplodable*> _foundExplodables;
    engine::Signal<> _exploded{"ExplodableObject.Exploded"};
};

}  // namespace game
