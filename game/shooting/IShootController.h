#pragma once

#include "engine/core/Event.h"
#include "game/flow/FlowSeams.h"
#include "game/levels/ILastShotSource.h"
#include "game/shooting/ShootingCameras.h"

namespace game {

class Gun;

// The player's shooting. Over a level: menu entry → SetGun, Reset; level load → Load(cameras);
// gameplay entry → TryActivate; gameplay exit → Deactivate; game over → HideGun.
// LastShot is raised once when the shot that kills the last boss starts.
class IShootController : public IFlowShootController, public ILastShotSource {
public:
    virtual void SetIsLastShot(bool value) = 0;
    virtual void SetGun(Gun* gun) = 0;
    virtual void Load(const ShootingCameras& cameras) = 0;
};

}  // namespace game
