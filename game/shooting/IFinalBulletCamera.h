#pragma once

#include <functional>

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

// The camera that rides the last bullet.
class IFinalBulletCamera {
public:
    virtual ~IFinalBulletCamera() = default;
    virtual void Reset() = 0;
    // Takes over `bullet` on its way to `target`; `onHit`, when set, runs at the hit.
    virtual void Activate(engine::Transform& bullet, engine::Rigidbody* target,
                          std::function<void()> onHit) = 0;
    // The player cut the replay short (it stays so until Reset).
    virtual bool Skipped() const = 0;
};

}  // namespace game
