#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "game/shooting/HitInfo.h"

namespace game {

class Bullet;

// Hits reported by the lobby's test shots (gameplay bullets report through Bullet::OnHit).
class BulletEventChannel : public engine::Asset {
public:
    static constexpr const char* TypeName = "BulletEventChannel";

    engine::Event<Bullet*, HitInfo>& Hit() { return hit_; }
    void CallHit(Bullet* bullet, HitInfo info) {
        if (hit_.HasSubscribers()) {
            hit_.Raise(bullet, info);
        }
    }

private:
    engine::Signal<Bullet*, HitInfo> hit_;
};

}  // namespace game
