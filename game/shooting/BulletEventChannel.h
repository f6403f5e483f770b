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

    engine::Event<Bullet*, HitInfo>& Hit() { return _hit; }
    void CallHit(Bullet* bullet, HitInfo info) {
        if (_hit.HasSubscribers()) {
            _hit.Raise(bullet, info);
        }
    }

private:
    engine::Signal<Bullet*, HitInfo> _hit{"BulletEventChannel.Hit"};
};

}  // namespace game
