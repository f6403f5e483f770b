#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/shooting/IDamageable.h"

namespace game {

// The support of a hanging object (a rope, a hook): shot, it lets the object go and disappears.
class DestructivePart : public engine::Component, public IDamageable {
public:
    static constexpr const char* TypeName = "DestructivePart";

    // Designer.
    engine::Ref<engine::Transform> ForcePoint;

    void Reflect(engine::Fields& fields) override;
    void CheckContent(std::vector<std::string>& outProblems) const override;

    int Multiplier() const override { return 1; }
    void TakeDamage(TakeDamageInfo info) override;
};

}  // namespace game
