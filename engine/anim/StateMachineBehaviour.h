#pragma once

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Asset.h"

namespace engine {

class Animator;

// Code attached to a state of a controller. The controller holds one read from content (with its designer
// fields); every animator gets its own copy per state, so behaviours may keep per-character data.
// For one animator, a state's behaviour gets OnStateEnter when the state is entered (by a transition, Play
// or CrossFade, or as the default state on the first update), OnStateUpdate on every later animator
// update while the state plays (also while it blends out), and OnStateExit when it is left. A cut (no
// blend) exits the old state before it enters the new one; a cross-fade enters the new state when it
// begins and exits the old one when it ends (a state fading into itself exits before it re-enters).
// Register types with RegisterStateBehaviour<T>(types) (engine/anim/AnimTypes.h).
class StateMachineBehaviour : public Asset {
public:
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer);
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer);
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer);
};

}  // namespace engine
