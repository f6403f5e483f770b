/*
 * Registers clips and controllers as assets and the Animator as a component, so content can use
 * them.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

void RegisterAnimTypes(TypeRegistry& types) {
    types.RegisterAsset<AnimationClip>();
    types.RegisterAsset<AnimatorController>();
    types.Register<Animator>();
}

}  // namespace engine
