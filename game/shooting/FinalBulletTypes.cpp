/*
 * Registers the replay's two settings classes as assets and its scene classes as components, in
 * one call on the given registry. Bone is registered here too, not with the gun or health types.
 */
#include "game/shooting/FinalBulletTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/shooting/Bone.h"
#include "game/shooting/CameraTrackFollower.h"
#include "game/shooting/FinalBulletController.h"
#include "game/shooting/FinalBulletSettings.h"
#include "game/shooting/FinalBulletTrackConfigurator.h"
#include "game/shooting/FinalBulletTrackSettings.h"
#include "game/shooting/XRayMaskContentStabilizer.h"
#include "game/shooting/XRayView.h"

namespace game {

// The registry calls are templates over the concrete class, so a type added here also needs its
// header included above.
void RegisterFinalBulletTypes(engine::TypeRegistry& types) {
    types.RegisterAsset<FinalBulletSettings>();
    types.RegisterAsset<FinalBulletTrackSettings>();
    types.Register<FinalBulletController>();
    types.Register<FinalBulletTrackConfigurator>();
    types.Register<CameraTrackFollower>();
    types.Register<XRayView>();
    types.Register<XRayMaskContentStabilizer>();
    types.Register<Bone>();
}

}  // namespace game
