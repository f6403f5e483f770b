#pragma once

#include "engine/core/Event.h"
#include "game/shooting/ILastShotSource.h"
#include "game/shooting/ShootingCameras.h"

namespace game {

class Gun;

// The player's shooting. Over a level: menu entry → SetGun, Reset; level load → Load(cameras);
// gameplay entry → TryActivate; gameplay exit → Deactivate; game over → HideGun.
// LastShot is raised once when the shot that kills the last boss starts.
class IShootController : public ILastShotSource {
public:
    // True from the start of the level's last shot until Reset.
    virtual bool IsLastShot() const = 0;
    virtual void SetIsLastShot(bool value) = 0;
    // The player skipped the last shot's replay.
    virtual bool LastShotSkipped() const = 0;
    virtual void HideGun() = 0;
    virtual void TryActivate() = 0;
    virtual void Deactivate() = 0;
    virtual void Reset() = 0;
    virtual void SetGun(Gun* gun) = 0;
    virtual void Load(const ShootingCameras& cameras) = 0;
};

}  // namespace game
