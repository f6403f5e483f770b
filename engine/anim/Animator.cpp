/*
 * Builds one animator's private state from a controller that others may share, and answers the
 * calls that set parameters and choose states. Build lays out parameter values, layer playbacks,
 * behaviours and bones in arrays that use the controller's own indices, so those arrays are valid
 * only for the controller they were built from. The parameter setters, Play and CrossFade build on
 * demand, whereas the parameter getters return zero or false until that has happened. Play and
 * CrossFade pose nothing themselves: they write playback records into a layer, each stamped with a
 * new entry number.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

Animator::Animator() {
    // Reading the field needs the owner's transform to look up bones; with no owner the bone check
    // is skipped.
    controller_.owner = this;
}

Animator::~Animator() = default;

void Animator::Reflect(Fields& fields) {
    fields("controller", controller_);
    LONGSHOT_FIELD(fields, speed, {-100.0, 100.0});
    LONGSHOT_FIELD(fields, keepStateOnDisable);
    LONGSHOT_FIELD(fields, unscaledTime);
}

// Clearing built_ is what makes Build run again, so even setting the same controller restarts play
// and replaces the behaviours. Pointers got earlier from GetBehaviour dangle afterwards.
void Animator::SetController(AnimatorController* controller) {
    controller_.value = controller;
    built_ = false;
    Build();
}

void Animator::OnCreate() {
    Build();
}

void Animator::OnEnable() {
    // Comes before joining the system so that the layers exist by the first step. Enabling again
    // finds built_ set and keeps whatever OnDisable left.
    Build();
    GetWorld().Get<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    if (auto* system = GetWorld().Find<AnimationSystem>()) {
        system->Remove(*this);
    }
    // A destroyed animator has nothing to come back to; its controller may already be gone with the
    // content that loaded it.
    if (!keepStateOnDisable && !IsDestroyed()) {
        // Only parameters and layers go back to defaults; the bones and behaviours stay, so the
        // next enable needs no rebuild.
        ResetToDefaults();
    }
}

// The pointer is read first, then each curve of each state is looked up under the owner. A clip
// used by two states reports a missing bone once for each, with the curve's index in the message
// to locate it in the clip's JSON.
void FieldTraits<AnimatorControllerField>::Read(const nlohmann::json& j, AnimatorControllerField& v,
                                                FieldReader& r, const FieldLimits& limits) {
    FieldTraits<AnimatorController*>::Read(j, v.value, r, limits);
    if (v.value == nullptr || v.owner == nullptr) {
        return;
    }
    // Every bone the clips animate must be below this object; clips shared by several rigs name them all.
    const Transform& root = v.owner->GetTransform();
    for (const AnimatorLayer& layer : v.value->Layers()) {
        for (const AnimatorState& state : layer.states) {
            if (state.clip == nullptr) {
                continue;
            }
            const std::vector<BoneCurve>& curves = state.clip->Curves();
            for (std::size_t c = 0; c < curves.size(); ++c) {
                if (root.Find(curves[c].path) == nullptr) {
                    r.Error("clip '" + state.clip->Id() + "' (state '" + state.name + "') animates '" +
                            curves[c].path + "' (" + state.clip->Id() + ".json /curves/" + std::to_string(c) +
                            "/path), which is not below this object");
                }
            }
        }
    }
}

// ---- set-up ----

void Animator::Build() {
    if (built_) {
        return;
    }
    // Set before the work begins, so a call to Build made while building returns at once instead
    // of starting over.
    built_ = true;
    ++generation_;
    values_.clear();
    layers_.clear();
    behaviours_.clear();
    behaviourStart_.clear();
    const AnimatorController* controller = controller_.value;
    if (controller != nullptr) {
        values_.resize(controller->Parameters().size());
        layers_.resize(controller->Layers().size());
        for (const AnimatorLayer& layer : controller->Layers()) {
            for (const AnimatorState& state : layer.states) {
                // Behaviours of all states lie in one flat list, and this records where each
                // state's run begins, in layer then state order. States with 2, 0 and 1 behaviours
                // give 0, 2, 2 and a closing 3, so a run ends where the following one begins.
                // Taking the list's real size keeps this right when Instantiate yields null.
                behaviourStart_.push_back(static_cast<int>(behaviours_.size()));
                for (const StateBehaviourEntry& entry : state.behaviours) {
                    if (auto behaviour = entry.Instantiate()) {
                        behaviours_.push_back(std::move(behaviour));
                    }
                }
            }
        }
        // The closing entry gives the last state an end, so reading start and next start works for
        // it too.
        behaviourStart_.push_back(static_cast<int>(behaviours_.size()));
    }
    // The layers were only sized above and their current state is still -1; this puts each one in
    // its default state, which StateOf needs for a valid index.
    ResetToDefaults();
    BindBones();
    enteredThisStep_.reserve(8);
}

// Slot i of the bones, channels and poses stands for path i of the controller's BonePaths. These
// must be refilled together whenever the controller changes.
void Animator::BindBones() {
    bones_.clear();
    boneChannels_.clear();
    const AnimatorController* controller = controller_.value;
    if (controller == nullptr) {
        pose_.clear();
        return;
    }
    const std::vector<std::string>& paths = controller->BonePaths();
    bones_.resize(paths.size());
    boneChannels_.assign(paths.size(), 0);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        Transform* bone = GetTransform().Find(paths[i]);
        if (bone == nullptr) {
            GetWorld().GetLog().Warning(
                "Animator on '{}': controller '{}' animates '{}', which is not below it", Object().Name(),
                controller->Id(), paths[i]);
        }
        // A missing bone still takes its slot, as null, because the curveBones indices count every
        // path.
        bones_[i] = bone;
    }
    for (const AnimatorLayer& layer : controller->Layers()) {
        for (const AnimatorState& state : layer.states) {
            // curveBones and the clip's curves are walked with the same index below, so a state
            // whose two lists differ in size is left out.
            if (state.clip == nullptr || state.curveBones.size() != state.clip->Curves().size()) {
                continue;
            }
            for (std::size_t c = 0; c < state.curveBones.size(); ++c) {
                // Channels add up over all states and layers: if one clip sets position (1) and
                // another rotation (2) on the same bone, its mask ends as 3.
                boneChannels_[static_cast<std::size_t>(state.curveBones[c])] |=
                    state.clip->Curves()[c].Channels();
            }
        }
    }
    pose_.assign(paths.size(), BonePose{});
    // The two work buffers are copied from pose_ to get the same bone count, with every bone at
    // the default pose.
    layerPose_ = pose_;
    blendPose_ = pose_;
}

// Works on arrays already sized by Build and changes no sizes, so it can run again on disable.
// With no controller there is nothing to restore.
void Animator::ResetToDefaults() {
    const AnimatorController* controller = controller_.value;
    if (controller == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const AnimatorParameter& parameter = controller->Parameters()[i];
        values_[i] = Value{parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool};
    }
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        const AnimatorLayer& layer = controller->Layers()[l];
        LayerRuntime& runtime = layers_[l];
        // Replacing the whole record also drops a blend under way and the list of notified states.
        runtime = LayerRuntime{};
        runtime.weight = layer.weight;
        // The new entry number marks this as a fresh entry even if the default state was already
        // playing.
        runtime.current = Playback{layer.defaultIndex, 0.0f, NextEntry(), true};
    }
}

// ---- parameters ----

namespace {

const char* TypeLabel(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "Float";
        case AnimatorParameterType::Int:
            return "Int";
        case AnimatorParameterType::Bool:
            return "Bool";
        case AnimatorParameterType::Trigger:
            return "Trigger";
    }
    // Reached only by a value that matches none of the cases above.
    return "?";
}

}  // namespace

// Shared by all setters: builds if needed, finds the index by id, then insists on the exact type.
// SetBool on a trigger is therefore refused with a warning, although both use the same slot. The
// pointer leads into values_ and must not be kept across a rebuild.
Animator::Value* Animator::FindValue(int hash, AnimatorParameterType wanted) {
    Build();
    const AnimatorController* controller = controller_.value;
    const int index = controller != nullptr ? controller->FindParameter(hash) : -1;
    if (index < 0) {
        GetWorld().GetLog().Warning("Animator on '{}': no parameter with id {}", Object().Name(), hash);
        return nullptr;
    }
    const AnimatorParameter& parameter = controller->Parameters()[static_cast<std::size_t>(index)];
    if (parameter.type != wanted) {
        GetWorld().GetLog().Warning("Animator on '{}': parameter '{}' is a {}, not a {}", Object().Name(),
                                    parameter.name, TypeLabel(parameter.type), TypeLabel(wanted));
        return nullptr;
    }
    return &values_[static_cast<std::size_t>(index)];
}

void Animator::SetTrigger(int hash) {
    if (Value* value = FindValue(hash, AnimatorParameterType::Trigger)) {
        // A trigger is a flag, not a count: setting it twice before it is cleared has the same
        // effect as once.
        value->b = true;
    }
}

void Animator::ResetTrigger(int hash) {
    if (Value* value = FindValue(hash, AnimatorParameterType::Trigger)) {
        value->b = false;
    }
}

void Animator::SetBool(int hash, bool v) {
    if (Value* value = FindValue(hash, AnimatorParameterType::Bool)) {
        value->b = v;
    }
}

void Animator::SetFloat(int hash, float v) {
    if (Value* value = FindValue(hash, AnimatorParameterType::Float)) {
        value->f = v;
    }
}

void Animator::SetInteger(int hash, int v) {
    if (Value* value = FindValue(hash, AnimatorParameterType::Int)) {
        value->i = v;
    }
}

void Animator::ResetAllTriggers() {
    Build();
    if (controller_.value == nullptr) {
        return;
    }
    const std::vector<AnimatorParameter>& parameters = controller_.value->Parameters();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // Bools share the b slot with triggers, so the type test is what keeps them from being
        // cleared too.
        if (parameters[i].type == AnimatorParameterType::Trigger) {
            values_[i].b = false;
        }
    }
}

bool Animator::GetBool(int hash) const {
    // Testing built_ keeps the index from being used on values_ before it has been sized. Unlike
    // the setters, a getter gives its fallback without a warning.
    const int index = controller_.value != nullptr && built_ ? controller_.value->FindParameter(hash) : -1;
    if (index < 0) {
        return false;
    }
    const AnimatorParameterType type = controller_.value->Parameters()[static_cast<std::size_t>(index)].type;
    const Value& value = values_[static_cast<std::size_t>(index)];
    // Triggers are accepted as well, which GetTrigger relies on.
    return (type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger) && value.b;
}

float Animator::GetFloat(int hash) const {
    const int index = controller_.value != nullptr && built_ ? controller_.value->FindParameter(hash) : -1;
    if (index < 0) {
        return 0.0f;
    }
    const AnimatorParameterType type = controller_.value->Parameters()[static_cast<std::size_t>(index)].type;
    // No conversion between types: an Int parameter holding 3 reads as 0.0 here.
    return type == AnimatorParameterType::Float ? values_[static_cast<std::size_t>(index)].f : 0.0f;
}

int Animator::GetInteger(int hash) const {
    const int index = controller_.value != nullptr && built_ ? controller_.value->FindParameter(hash) : -1;
    if (index < 0) {
        return 0;
    }
    const AnimatorParameterType type = controller_.value->Parameters()[static_cast<std::size_t>(index)].type;
    return type == AnimatorParameterType::Int ? values_[static_cast<std::size_t>(index)].i : 0;
}

bool Animator::HasParameter(int hash) const {
    // Asks the controller directly, so it answers before the first build, and it says nothing
    // about the parameter's type.
    return controller_.value != nullptr && controller_.value->FindParameter(hash) >= 0;
}

int Animator::ParameterCount() const {
    return controller_.value != nullptr ? static_cast<int>(controller_.value->Parameters().size()) : 0;
}

const AnimatorParameter* Animator::GetParameter(int index) const {
    if (controller_.value == nullptr || index < 0 || index >= ParameterCount()) {
        return nullptr;
    }
    // Points into the controller's own list, so it shows the defaults and not this animator's
    // current values.
    return &controller_.value->Parameters()[static_cast<std::size_t>(index)];
}

// ---- states ----

int Animator::ResolveLayer(int stateHash, int layer) const {
    // Returns the layer that holds the state, or -1. A layer of 0 or more is the only one tried; a
    // negative one searches from layer 0 up and the first match wins, so a short name found in
    // layers 0 and 2 resolves to 0.
    const AnimatorController* controller = controller_.value;
    if (controller == nullptr) {
        return -1;
    }
    if (layer >= 0) {
        return controller->FindState(layer, stateHash) >= 0 ? layer : -1;
    }
    for (int l = 0; l < static_cast<int>(controller->Layers().size()); ++l) {
        if (controller->FindState(l, stateHash) >= 0) {
            return l;
        }
    }
    return -1;
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    Build();
    const int l = ResolveLayer(stateHash, layer);
    if (l < 0) {
        GetWorld().GetLog().Warning("Animator on '{}': no state with id {} to play", Object().Name(),
                                    stateHash);
        return;
    }
    LayerRuntime& runtime = layers_[static_cast<std::size_t>(l)];
    // A jump abandons any blend, and its destination is dropped along with it.
    runtime.inTransition = false;
    // The new entry number makes playing the current state again count as a re-entry. A time that
    // is NaN or infinite falls back to 0.
    runtime.current = Playback{controller_.value->FindState(l, stateHash),
                               std::isfinite(normalizedTime) ? normalizedTime : 0.0f, NextEntry(), true};
}

void Animator::CrossFade(int stateHash, float duration, int layer, float normalizedTime) {
    // Written as a negated test so that NaN, for which every comparison is false, also takes the
    // plain jump, like zero, negative and infinite durations.
    if (!(duration > 0.0f) || !std::isfinite(duration)) {
        Play(stateHash, layer, normalizedTime);
        return;
    }
    Build();
    const int l = ResolveLayer(stateHash, layer);
    if (l < 0) {
        GetWorld().GetLog().Warning("Animator on '{}': no state with id {} to cross-fade to", Object().Name(),
                                    stateHash);
        return;
    }
    LayerRuntime& runtime = layers_[static_cast<std::size_t>(l)];
    if (runtime.inTransition) {
        // With a blend from A to B under way, a fade to C makes B current, keeping its time and
        // entry number so it isn't entered twice, and then blends B into C.
        runtime.current = runtime.next;
        runtime.inTransition = false;
    }
    StartTransition(l, controller_.value->FindState(l, stateHash), duration,
                    std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
}

void Animator::StartTransition(int layer, int destination, float duration, float offset) {
    LayerRuntime& runtime = layers_[static_cast<std::size_t>(layer)];
    // The destination waits in next while current goes on as the source of the blend. The offset
    // is a normalised time, whereas the duration is in seconds.
    runtime.next = Playback{destination, offset, NextEntry(), true};
    // With no duration there is nothing to blend, so the destination becomes current at once; this
    // also keeps a zero out of transitionDuration.
    if (duration <= 0.0f) {
        runtime.current = runtime.next;
        runtime.inTransition = false;
        return;
    }
    runtime.inTransition = true;
    runtime.transitionElapsed = 0.0f;
    runtime.transitionDuration = duration;
}

int Animator::LayerCount() const {
    return controller_.value != nullptr ? static_cast<int>(controller_.value->Layers().size()) : 0;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        return 0.0f;
    }
    // The base layer reports full weight whatever the controller gives it, and SetLayerWeight
    // ignores layer 0 to match.
    return layer == 0 ? 1.0f : layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    Build();
    if (layer > 0 && layer < static_cast<int>(layers_.size())) {
        // Out-of-range weights are clamped, so 1.5 is stored as 1.
        layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
    }
}

// Does no checks: the controller must be set and both indices valid, since a state of -1 would
// turn into a huge index.
const AnimatorState& Animator::StateOf(int layer, int state) const {
    return controller_.value->Layers()[static_cast<std::size_t>(layer)]
        .states[static_cast<std::size_t>(state)];
}

// The state's own speed times its speed parameter, if it has one: 2 with a parameter at 0.5 gives
// 1, and a parameter at 0 gives 0. The animator's overall speed is not included.
float Animator::StateSpeed(const AnimatorState& state) const {
    const float multiplier = state.speedParameterIndex >= 0
                                 ? values_[static_cast<std::size_t>(state.speedParameterIndex)].f
                                 : 1.0f;
    return state.speed * multiplier;
}

AnimatorStateInfo Animator::InfoOf(int layer, int state, float normalizedTime) const {
    AnimatorStateInfo info;
    const AnimatorState& s = StateOf(layer, state);
    info.shortNameHash = s.shortNameHash;
    info.fullPathHash = s.fullPathHash;
    info.tagHash = s.tagHash;
    info.speed = StateSpeed(s);
    // Length is the time one pass takes at the state's speed, so a 0.8 second clip at speed 2 or
    // -2 reports 0.4. Near zero speed the plain clip length is given, which avoids dividing by
    // zero.
    info.length = std::abs(info.speed) > 1e-6f ? s.ClipLength() / std::abs(info.speed) : s.ClipLength();
    info.normalizedTime = normalizedTime;
    info.loop = s.clip != nullptr && s.clip->loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    // The query is const but may come before the first enable, so it builds here to have a default
    // state to report.
    const_cast<Animator*>(this)->Build();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        return {};
    }
    const Playback& current = layers_[static_cast<std::size_t>(layer)].current;
    // During a blend this is still the state being left; GetNextAnimatorStateInfo gives the one
    // being entered.
    return InfoOf(layer, current.state, current.normalizedTime);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    const_cast<Animator*>(this)->Build();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        return {};
    }
    const LayerRuntime& runtime = layers_[static_cast<std::size_t>(layer)];
    const Playback& shown = runtime.inTransition ? runtime.next : runtime.current;
    return InfoOf(layer, shown.state, shown.normalizedTime);
}

bool Animator::IsInTransition(int layer) const {
    // Does not build; with no layers yet the range test fails and the answer is false.
    return layer >= 0 && layer < static_cast<int>(layers_.size()) &&
           layers_[static_cast<std::size_t>(layer)].inTransition;
}

bool Animator::HasState(int layer, int stateHash) const {
    // Passes the layer straight on, without the search over layers that ResolveLayer does for
    // Play.
    return controller_.value != nullptr && controller_.value->FindState(layer, stateHash) >= 0;
}

}  // namespace engine
