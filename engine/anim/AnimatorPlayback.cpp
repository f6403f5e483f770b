// The per-frame half of the animator: time, events, transitions, behaviour notices and the pose.
#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// A frame that skips more passes than this (a tiny looping clip at a huge speed) fires the events of
// the last ones only.
constexpr float MaxEventPasses = 64.0f;
// Enough for a behaviour that plays another state from its enter a few times over; the rest waits a frame.
constexpr int MaxNoticesPerStep = 16;

}  // namespace

// Steps the layers in order, then writes the pose once. The layers share the parameter values, so
// a trigger consumed by layer 0 is already reset when layer 1 checks its transitions in the same
// frame.
void Animator::Advance(float deltaTime) {
    Build();
    if (controller_.value == nullptr || layers_.empty()) {
        return;
    }
    // Taken after Build, so a difference later on means that a callback caused the change.
    const std::uint32_t generation = generation_;
    const float scaled = deltaTime * speed;
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        StepLayer(l, scaled);
        if (generation != generation_) {
            return;  // a callback swapped the controller; the new one starts next frame
        }
    }
    ApplyPose();
}

// The order matters: outstanding enter and exit notices, then time and events, then the blend or a
// new transition, then the notices those caused, and updates last.
void Animator::StepLayer(int layer, float deltaTime) {
    const std::uint32_t generation = generation_;
    enteredThisStep_.clear();
    // Delivers the enter of a state started since the last step before that state's time moves and
    // its events fire.
    Settle(layer);
    if (generation != generation_) {
        return;
    }
    // Fetched only after the notices, as a callback that swaps the controller may replace the
    // layers.
    LayerRuntime& runtime = layers_[static_cast<std::size_t>(layer)];
    // Remembers this particular run of the state. The state index would not do, since a callback
    // may start the same state again.
    const std::uint32_t entry = runtime.current.entry;
    const float from = runtime.current.normalizedTime;
    // False means the controller was swapped, so `runtime` must not be touched any more.
    if (!AdvancePlayback(layer, false, deltaTime)) {
        return;
    }
    const bool wasBlending = runtime.inTransition;
    if (wasBlending && !AdvancePlayback(layer, true, deltaTime)) {
        return;
    }
    // An event callback may have played another state: its time starts now, not at `from`.
    if (runtime.current.entry == entry) {
        if (wasBlending && runtime.inTransition) {
            // The absolute value lets a blend progress while time runs backwards. With a duration
            // of 0.25 and steps of 0.1 the blend ends on the third step, at 0.3.
            runtime.transitionElapsed += std::abs(deltaTime);
            if (runtime.transitionElapsed >= runtime.transitionDuration) {
                // The entry number moves along with the state, so Reconcile sees it as already
                // entered: the old state gets its exit and the new one no second enter.
                runtime.current = runtime.next;
                runtime.inTransition = false;
            }
        } else if (!runtime.inTransition) {
            // Reached only when no blend is running, so transitions do not interrupt a blend, and
            // the step that ends one leaves them for the next step.
            TryTransitions(layer, from, runtime.current.normalizedTime);
        }
    }
    Settle(layer);
    if (generation != generation_) {
        return;
    }
    // Every state that was already playing hears an update.
    const LayerRuntime snapshot = layers_[static_cast<std::size_t>(layer)];
    // Runs over the copy because an update may start another state and so change the live list.
    for (int i = 0; i < snapshot.notifiedCount; ++i) {
        const Notified& notified = snapshot.notified[i];
        // A state entered in this step has just had its enter and hears its first update in the
        // next one.
        if (std::find(enteredThisStep_.begin(), enteredThisStep_.end(), notified.entry) !=
            enteredThisStep_.end()) {
            continue;
        }
        if (!CallBehaviours(layer, notified.state, notified.normalizedTime, Notice::Update)) {
            return;
        }
    }
}

// `next` picks the incoming state of a blend instead of the current one. Returns false when an
// event callback swapped the controller.
bool Animator::AdvancePlayback(int layer, bool next, float deltaTime) {
    LayerRuntime& runtime = layers_[static_cast<std::size_t>(layer)];
    Playback& playback = next ? runtime.next : runtime.current;
    const AnimatorState& state = StateOf(layer, playback.state);
    const float from = playback.normalizedTime;
    // Normalised time counts passes and is not wrapped here: 0.5 seconds of a 2 second clip at
    // speed 1 moves 0.75 to 1.0, and the next step goes on beyond 1.
    const float to = from + deltaTime * StateSpeed(state) / state.ClipLength();
    const bool fromStart = playback.fromStart;
    // Stored before the events fire. A callback then sees the new time, and if it plays another
    // state, that state's time is not overwritten afterwards.
    playback.normalizedTime = to;
    playback.fromStart = false;
    // The notified copy is kept in step, so the update and exit notices carry the latest time.
    for (int i = 0; i < runtime.notifiedCount; ++i) {
        if (runtime.notified[i].entry == playback.entry) {
            runtime.notified[i].normalizedTime = to;
        }
    }
    // Without movement there is nothing to cross, except on the first step of a state, where an
    // event exactly at the start time is still due.
    if (state.clip == nullptr || state.clip->Events().empty() || (to == from && !fromStart)) {
        return true;
    }
    return FireEvents(state, from, to, fromStart);
}

// Fires the events between `from` and `to`, pass by pass. In a looping 2 second clip an event at
// 0.5 seconds sits at 0.25 of each pass: going from 0.9 to 1.3 visits passes 0 and 1 and fires it
// once, at 1.25.
bool Animator::FireEvents(const AnimatorState& state, float from, float to, bool fromStart) {
    const AnimationClip& clip = *state.clip;
    const std::vector<AnimationEvent>& events = clip.Events();
    const std::uint32_t generation = generation_;
    const bool forward = to >= from;
    // A clip that does not loop has pass 0 only, so its events do not repeat when the time runs on
    // beyond 1.
    float first = clip.loop ? std::floor(from) : 0.0f;
    float last = clip.loop ? std::floor(to) : 0.0f;
    if (std::abs(last - first) > MaxEventPasses) {
        // Keeps the passes nearest to `to`: a jump from pass 0 to pass 1000 starts at 936.
        first = forward ? last - MaxEventPasses : last + MaxEventPasses;
    }
    const float step = forward ? 1.0f : -1.0f;
    const std::size_t count = events.size();
    for (float pass = first; forward ? pass <= last : pass >= last; pass += step) {
        for (std::size_t n = 0; n < count; ++n) {
            // Played backwards, the list is walked from its end, so the events come in reverse
            // order.
            const AnimationEvent& event = events[forward ? n : count - 1 - n];
            const float at = pass + event.time / clip.length;
            // An event exactly at `from` fired at the end of the previous step, so it is left out.
            // On the first step there was no previous one, and the bound is included so that an
            // event at time 0 is heard.
            const bool after =
                forward ? (fromStart ? at >= from : at > from) : (fromStart ? at <= from : at < from);
            const bool before = forward ? at <= to : at >= to;
            if (!after || !before) {
                continue;
            }
            Dispatch(event);
            // Checked after each callback. A swapped controller gives false and ends the layer's
            // step; an animator that was merely disabled drops the remaining events but returns
            // true.
            if (generation != generation_ || !IsActiveAndEnabled()) {
                return generation == generation_;
            }
        }
    }
    return true;
}

void Animator::Dispatch(const AnimationEvent& event) {
    // By index: a receiver may add components to the object while it runs.
    for (std::size_t i = 0; i < Object().Components().size(); ++i) {
        Component* component = Object().Components()[i].get();
        // Tested as each component is reached, so a receiver that disables a later one also keeps
        // this event from it.
        if (component->IsDestroyed() || !component->IsActiveAndEnabled()) {
            continue;
        }
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component)) {
            receiver->OnAnimationEvent(event.function, event);
        }
    }
}

// ---- transitions ----

bool Animator::ExitTimeReached(const AnimatorTransition& transition, const AnimatorState& state, float from,
                               float to) const {
    const float exit = transition.exitTime;
    const bool loop = state.clip != nullptr && state.clip->loop;
    // With exit time 0.25, going from 1.3 to 1.2 takes the floor from 1 to 0, so the point was
    // crossed.
    if (to < from) {
        // Played backwards: the exit time counts when it is crossed.
        return std::floor(to - exit) != std::floor(from - exit);
    }
    // Subtracting the exit time moves the point onto whole numbers: with 0.75, going from 1.5 to
    // 1.75 takes the floor from 0 to 1. It is true only in the step that crosses, so if the
    // conditions fail then, the transition waits for the next pass.
    if (loop && exit > 0.0f && exit < 1.0f) {
        // A looping state may leave at that point of any pass.
        return std::floor(to - exit) > std::floor(from - exit);
    }
    // Here the exit time stays reached once passed, so the conditions may come true later. A
    // looping state with exit time 2 can leave at any moment after two passes.
    return to >= exit;
}

// All conditions must hold; an empty list holds, which leaves the decision to the exit time.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    const std::vector<AnimatorParameter>& parameters = controller_.value->Parameters();
    for (const AnimatorCondition& condition : transition.conditions) {
        // A name that could not be resolved blocks the transition.
        if (condition.parameterIndex < 0) {
            return false;
        }
        const auto index = static_cast<std::size_t>(condition.parameterIndex);
        const Value& value = values_[index];
        const bool isInt = parameters[index].type == AnimatorParameterType::Int;
        const float number = isInt ? static_cast<float>(value.i) : value.f;
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                holds = value.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !value.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < condition.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // The threshold is stored as a float, so it is rounded to the nearest int: 2.6
                // compares as 3.
                holds = value.i == static_cast<int>(std::lround(condition.threshold));
                break;
            case AnimatorConditionMode::NotEqual:
                holds = value.i != static_cast<int>(std::lround(condition.threshold));
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Resets only triggers tested with If. Under IfNot the trigger was not set, and a Bool keeps its
// value until it is set anew.
void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    const std::vector<AnimatorParameter>& parameters = controller_.value->Parameters();
    for (const AnimatorCondition& condition : transition.conditions) {
        if (condition.parameterIndex >= 0 && condition.mode == AnimatorConditionMode::If &&
            parameters[static_cast<std::size_t>(condition.parameterIndex)].type ==
                AnimatorParameterType::Trigger) {
            values_[static_cast<std::size_t>(condition.parameterIndex)].b = false;
        }
    }
}

// Takes the first transition that is ready, so the order in the content is the priority.
bool Animator::TryTransitions(int layer, float from, float to) {
    const AnimatorLayer& definition = controller_.value->Layers()[static_cast<std::size_t>(layer)];
    const int current = layers_[static_cast<std::size_t>(layer)].current.state;
    const AnimatorState& state = StateOf(layer, current);
    auto take = [&](const AnimatorTransition& transition) {
        if (transition.destination < 0) {
            return false;
        }
        if (transition.hasExitTime && !ExitTimeReached(transition, state, from, to)) {
            return false;
        }
        if (!ConditionsHold(transition)) {
            return false;
        }
        // Only after every check has passed, so a transition that is refused leaves its triggers
        // set for another one or a later step.
        ConsumeTriggers(transition);
        StartTransition(layer, transition.destination, transition.duration, transition.offset);
        return true;
    };
    // Transitions from any state come first, as they carry the interruptions (death, reset).
    for (const AnimatorTransition& transition : definition.anyStateTransitions) {
        // Without the self check, a condition that stays true would restart the state again and
        // again.
        if ((transition.canTransitionToSelf || transition.destination != current) && take(transition)) {
            return true;
        }
    }
    for (const AnimatorTransition& transition : state.transitions) {
        if (take(transition)) {
            return true;
        }
    }
    return false;
}

// ---- behaviour notices ----

void Animator::Settle(int layer) {
    const std::uint32_t generation = generation_;
    // Each call delivers at most one notice, and the loop ends when none is left. What exceeds the
    // limit is picked up by a later Settle.
    for (int i = 0; i < MaxNoticesPerStep && Reconcile(layer); ++i) {
        if (generation != generation_) {
            return;
        }
    }
}

// Compares the states behaviours were told about with those now playing and sends a single notice
// for the first difference. Callbacks may play other states, so the caller runs it again with
// fresh data instead of following a list made beforehand. Exits go before enters, which frees the
// two slots for the new states.
bool Animator::Reconcile(int layer) {
    LayerRuntime& runtime = layers_[static_cast<std::size_t>(layer)];
    Notified live[2];
    int liveCount = 0;
    // A state blending into itself counts once: its old pass has been left.
    if (!runtime.inTransition || runtime.next.state != runtime.current.state) {
        live[liveCount++] =
            Notified{runtime.current.state, runtime.current.entry, runtime.current.normalizedTime};
    }
    if (runtime.inTransition) {
        live[liveCount++] = Notified{runtime.next.state, runtime.next.entry, runtime.next.normalizedTime};
    }
    auto isLive = [&](std::uint32_t entry) {
        for (int i = 0; i < liveCount; ++i) {
            if (live[i].entry == entry)
                return true;
        }
        return false;
    };
    for (int i = 0; i < runtime.notifiedCount; ++i) {
        if (!isLive(runtime.notified[i].entry)) {
            // Copied and removed before the call, so the exit is not sent again if the callback
            // changes the layer.
            const Notified left = runtime.notified[i];
            for (int k = i; k + 1 < runtime.notifiedCount; ++k) {
                runtime.notified[k] = runtime.notified[k + 1];
            }
            --runtime.notifiedCount;
            CallBehaviours(layer, left.state, left.normalizedTime, Notice::Exit);
            return true;
        }
    }
    for (int i = 0; i < liveCount; ++i) {
        bool known = false;
        for (int k = 0; k < runtime.notifiedCount; ++k) {
            known = known || runtime.notified[k].entry == live[i].entry;
        }
        if (!known && runtime.notifiedCount < 2) {
            // Recorded before the call for the same reason: the enter goes out once for each
            // entry.
            runtime.notified[runtime.notifiedCount++] = live[i];
            // Adds only within the existing capacity, so this does not allocate during a frame.
            if (enteredThisStep_.size() < enteredThisStep_.capacity()) {
                enteredThisStep_.push_back(live[i].entry);
            }
            CallBehaviours(layer, live[i].state, live[i].normalizedTime, Notice::Enter);
            return true;
        }
    }
    return false;
}

// The behaviours of all states lie in one array, and behaviourStart_ holds where each state's run
// begins, with one more element to close the last run. State 1 of a layer with offset 3 uses the
// run from behaviourStart_[4] up to behaviourStart_[5].
bool Animator::CallBehaviours(int layer, int state, float normalizedTime, Notice notice) {
    const std::uint32_t generation = generation_;
    const int global = controller_.value->StateOffset(layer) + state;
    const int begin = behaviourStart_[static_cast<std::size_t>(global)];
    const int end = behaviourStart_[static_cast<std::size_t>(global) + 1];
    if (begin == end) {
        return true;
    }
    // Built once, so the behaviours of a state all get the same info even if the first one plays
    // another state.
    const AnimatorStateInfo info = InfoOf(layer, state, normalizedTime);
    for (int b = begin; b < end; ++b) {
        StateMachineBehaviour& behaviour = *behaviours_[static_cast<std::size_t>(b)];
        switch (notice) {
            case Notice::Enter:
                behaviour.OnStateEnter(*this, info, layer);
                break;
            case Notice::Update:
                behaviour.OnStateUpdate(*this, info, layer);
                break;
            case Notice::Exit:
                behaviour.OnStateExit(*this, info, layer);
                break;
        }
        // After a swap the array belongs to another controller, so the loop must stop.
        if (generation != generation_) {
            return false;
        }
    }
    return true;
}

// ---- pose ----

void Animator::SampleState(int layer, const Playback& playback, std::vector<BonePose>& pose) {
    const AnimatorState& state = StateOf(layer, playback.state);
    // Curves and slots are matched by position; with unequal lengths a curve could land on the
    // wrong bone, so the state is left out.
    if (state.clip == nullptr || state.curveBones.size() != state.clip->Curves().size()) {
        return;
    }
    const float time = state.clip->ClipTime(playback.normalizedTime);
    // Only bones that have a curve are passed to the clip; the others keep what the caller put in
    // the pose.
    for (std::size_t c = 0; c < state.curveBones.size(); ++c) {
        const auto bone = static_cast<std::size_t>(state.curveBones[c]);
        state.clip->SampleCurve(c, time, pose[bone]);
    }
}

namespace {

// Weight 0 keeps `into` and 1 gives `other`, which must have at least as many bones. Rotations use
// slerp to turn evenly along the arc.
void Blend(std::vector<BonePose>& into, const std::vector<BonePose>& other, float weight) {
    for (std::size_t i = 0; i < into.size(); ++i) {
        into[i].position = glm::mix(into[i].position, other[i].position, weight);
        into[i].rotation = glm::slerp(into[i].rotation, other[i].rotation, weight);
        into[i].scale = glm::mix(into[i].scale, other[i].scale, weight);
    }
}

}  // namespace

void Animator::ApplyPose() {
    const std::size_t count = bones_.size();
    if (count == 0) {
        return;
    }
    // What no clip sets keeps its current value, so blends and partial clips start from the bone as it is.
    for (std::size_t i = 0; i < count; ++i) {
        if (const Transform* bone = bones_[i].Get()) {
            pose_[i] = BonePose{bone->LocalPosition(), bone->LocalRotation(), bone->LocalScale()};
        }
    }
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        const LayerRuntime& runtime = layers_[static_cast<std::size_t>(l)];
        // The first layer is the base and counts fully, whatever weight it was given.
        const float weight = l == 0 ? 1.0f : runtime.weight;
        if (weight <= 0.0f) {
            continue;
        }
        // At full weight without a blend the clip can write straight over the pose, which saves
        // the copies and mixing below.
        if (!runtime.inTransition && weight >= 1.0f) {
            SampleState(l, runtime.current, pose_);
            continue;
        }
        // Starts from the result of the layers below, so a bone this layer does not animate is
        // mixed with itself and stays put.
        std::copy(pose_.begin(), pose_.end(), layerPose_.begin());
        SampleState(l, runtime.current, layerPose_);
        if (runtime.inTransition) {
            // Both sides of the blend start from the same pose, so a bone moved by just one of the
            // clips fades between that clip and the pose below.
            std::copy(pose_.begin(), pose_.end(), blendPose_.begin());
            SampleState(l, runtime.next, blendPose_);
            // After 0.1 of a 0.25 second blend the incoming state has a weight of 0.4.
            Blend(layerPose_, blendPose_,
                  std::clamp(runtime.transitionElapsed / runtime.transitionDuration, 0.0f, 1.0f));
        }
        Blend(pose_, layerPose_, weight);
    }
    for (std::size_t i = 0; i < count; ++i) {
        Transform* bone = bones_[i].Get();
        // Only the channels marked for the bone are written back, so the others are left free for
        // other code to set.
        const unsigned char channels = boneChannels_[i];
        if (bone == nullptr || channels == 0) {
            continue;
        }
        const BonePose& pose = pose_[i];
        if ((channels & (PositionChannel | RotationChannel)) == (PositionChannel | RotationChannel)) {
            bone->SetLocalPositionAndRotation(pose.position, pose.rotation);
        } else if ((channels & PositionChannel) != 0) {
            bone->SetLocalPosition(pose.position);
        } else if ((channels & RotationChannel) != 0) {
            bone->SetLocalRotation(pose.rotation);
        }
        if ((channels & ScaleChannel) != 0) {
            bone->SetLocalScale(pose.scale);
        }
    }
}

}  // namespace engine
