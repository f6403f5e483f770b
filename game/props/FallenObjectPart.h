#pragma once

#include "engine/core/Component.h"

namespace game {

// A piece of a broken hanging load: until it comes to rest in a landing zone, every enemy it strikes
// takes a blow.
class FallenObjectPart : public engine::Component {
public:
    static constexpr const char* TypeName = "FallenObjectPart";
    static constexpr int BlowDamage = 5;

    bool IsLanded() const { return _isLanded; }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    bool _isLanded = false;
};

}  // namespace game
