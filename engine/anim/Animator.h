#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/NameHash.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator;
class Transform;

// The animator's controller field; reading it from content also checks that every bone the controller's
// clips animate exists below the animator's object.
struct AnimatorControllerField {
    AnimatorController* value = nullptr;
    const Animator* owner = nullptr;
};

template <>
struct FieldTraits<AnimatorControllerField> {
    static std::string Name() { return "asset AnimatorController"; }
    static void Copy(AnimatorControllerField& d, const AnimatorControllerField& s, const CloneContext&) {
        d.value = s.value;
    }
    static void Read(const nlohmann::json& j, AnimatorControllerField& v, FieldReader& r,
                     const FieldLimits& limits);
    static nlohmann::json Write(const AnimatorControllerField& v) {
        return v.value == nullptr ? nlohmann::json() : nlohmann::json(v.value->Id());
    }
};

// Plays a controller on its object's bones: parameters drive transitions between states, each state
// samples its clip, cross-fades blend two states, clip events reach the object's AnimationEventReceivers
// and state behaviours hear enter, update and exit. Runs once per frame after tweens, before late updates.
// Parameters and states are named by StringToHash ids or by name (the same thing).
class Animator : public Component {
public:
    static constexpr const char* TypeName = "Animator";

    Animator();
    ~Animator() override;

    float speed = 1.0f;
    // Off: disabling resets parameters and states to the controller's defaults. On: play resumes as left.
    bool keepStateOnDisable = false;
    // Plays in real time, unaffected by the time scale (menus during slow motion).
    bool unscaledTime = false;

    void Reflect(Fields& fields) override;

    AnimatorController* Controller() const { return controller_.value; }
    // Binds the controller's bone paths and makes this animator's state behaviours; play restarts.
    void SetController(AnimatorController* controller);
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    static int StringToHash(std::string_view name) { return engine::StringToHash(name); }

    // Parameters. Unknown ids and wrong types are ignored with a warning in the log.
    void SetTrigger(int hash);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    // Resets every trigger parameter.
    void ResetAllTriggers();
    void SetBool(int hash, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetInteger(int hash, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    bool GetBool(int hash) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    float GetFloat(int hash) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    int GetInteger(int hash) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    // Whether a trigger is set and not yet consumed.
    bool GetTrigger(int hash) const { return GetBool(hash); }
    bool HasParameter(int hash) const;
    int ParameterCount() const;
    const AnimatorParameter* GetParameter(int index) const;

    // Jumps to a state (by short or "Layer.State" id); layer -1 searches every layer. The state's enter
    // runs on the next update; the pose and the state info change at once.
    void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f) {
        Play(StringToHash(state), layer, normalizedTime);
    }
    // Blends from what plays now into a state over `duration` seconds. A blend under way snaps to its
    // destination first.
    void CrossFade(int stateHash, float duration, int layer = -1, float normalizedTime = 0.0f);
    void CrossFade(std::string_view state, float duration, int layer = -1, float normalizedTime = 0.0f) {
        CrossFade(StringToHash(state), duration, layer, normalizedTime);
    }

    int LayerCount() const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state being blended into; the current state's info when no blend is under way.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateHash) const;

    // This animator's copies of the state behaviours of type T (every state, every layer).
    template <class T>
    void GetBehaviours(std::vector<T*>& out) {
        Build();
        for (const auto& behaviour : behaviours_) {
            if (auto* typed = dynamic_cast<T*>(behaviour.get())) {
                out.push_back(typed);
            }
        }
    }
    template <class T>
    T* GetBehaviour() {
        Build();
        for (const auto& behaviour : behaviours_) {
            if (auto* typed = dynamic_cast<T*>(behaviour.get())) {
                return typed;
            }
        }
        return nullptr;
    }

    // One animator step of `deltaTime` seconds (before the speed is applied); the animation system calls it
    // every frame for active, enabled animators.
    void Advance(float deltaTime);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback {
        int state = -1;               // index within the layer
        float normalizedTime = 0.0f;  // unwrapped
        std::uint32_t entry = 0;      // changes every time the state is (re)entered
        bool fromStart = true;        // events exactly at the start time still fire
    };
    struct Notified {
        int state = -1;
        std::uint32_t entry = 0;
        float normalizedTime = 0.0f;  // last seen, for the exit notification
    };
    struct LayerRuntime {
        Playback current;
        Playback next;
        bool inTransition = false;
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
        float weight = 1.0f;
        Notified notified[2];
        int notifiedCount = 0;
    };
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    void Build();
    void BindBones();
    Value* FindValue(int hash, AnimatorParameterType wanted);
    void ResetToDefaults();
    int ResolveLayer(int stateHash, int layer) const;
    std::uint32_t NextEntry() { return ++entryCounter_; }

    const AnimatorState& StateOf(int layer, int state) const;
    float StateSpeed(const AnimatorState& state) const;
    AnimatorStateInfo InfoOf(int layer, int state, float normalizedTime) const;

    void StepLayer(int layer, float deltaTime);
    // False when an event callback rebuilt or replaced the controller.
    bool AdvancePlayback(int layer, bool next, float deltaTime);
    bool FireEvents(const AnimatorState& state, float from, float to, bool fromStart);
    bool ExitTimeReached(const AnimatorTransition& transition, const AnimatorState& state, float from,
                         float to) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    bool TryTransitions(int layer, float from, float to);
    void StartTransition(int layer, int destination, float duration, float offset);
    // Delivers one exit for a state no longer playing or one enter for a new one; false if none was due.
    bool Reconcile(int layer);
    void Settle(int layer);
    enum class Notice { Enter, Update, Exit };
    // False when a behaviour rebuilt or replaced the controller, so the caller must stop.
    bool CallBehaviours(int layer, int state, float normalizedTime, Notice notice);
    void Dispatch(const AnimationEvent& event);

    void ApplyPose();
    void SampleState(int layer, const Playback& playback, std::vector<BonePose>& pose);

    AnimatorControllerField controller_;
    bool built_ = false;
    std::uint32_t generation_ = 0;  // changes on every rebuild; callbacks may rebuild
    std::uint32_t entryCounter_ = 0;
    std::vector<Value> values_;
    std::vector<LayerRuntime> layers_;
    std::vector<Ref<Transform>> bones_;
    std::vector<unsigned char> boneChannels_;  // channels any clip of the controller animates, per bone
    std::vector<BonePose> pose_;
    std::vector<BonePose> layerPose_;
    std::vector<BonePose> blendPose_;
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours_;
    std::vector<int> behaviourStart_;  // per state of the controller: first behaviour, then one past the last
    std::vector<std::uint32_t> enteredThisStep_;
};

}  // namespace engine
