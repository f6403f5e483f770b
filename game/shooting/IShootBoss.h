#pragma once

namespace game {

// A boss as the last-shot test sees it. Found on the hit collider or its ancestors.
class IShootBoss {
public:
    virtual ~IShootBoss() = default;
    virtual float HealthValue() const = 0;
    virtual bool IsAlive() const = 0;
    // The killing bullet is on its way: wait for it with the bar hidden.
    virtual void WaitForDeath() = 0;
};

}  // namespace game
