#pragma once

#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "game/foundation/PoolObject.h"

namespace game {

// A pooled mark on a surface that fades out and then goes back to the pool.
class BulletHole : public PoolObject {
public:
    static constexpr const char* TypeName = "BulletHole";

    float hideTime = 2.0f;
    engine::Ease ease = engine::Ease::Linear;

    void Reflect(engine::Fields& fields) override;

    void Activate() { FadeMesh(); }
    // The first mesh renderer below it, from alpha 1 to 0 over hideTime; then back to the pool.
    void FadeMesh();
    // The same for the first UI graphic below it (the flat picture variant).
    void FadeSprite();
    bool IsFading() const { return _animation.IsActive(); }

protected:
    void OnDisable() override;

private:
    engine::Tween _animation;
};

}  // namespace game
