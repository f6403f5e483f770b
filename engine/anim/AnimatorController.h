#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
    int hash = 0;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
    int parameterIndex = -1;
    void Reflect(Fields& fields);
};

// Taken when every condition holds (and, with an exit time, once the source state reached it); cross-fades
// for `duration` seconds and starts the destination at normalised time `offset`.
struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    float offset = 0.0f;
    bool canTransitionToSelf = true;  // any-state transitions only
    int destination = -1;
    void Reflect(Fields& fields);
};

// One behaviour of a state as read from content: its type and the designer values every copy starts with.
struct StateBehaviourEntry {
    std::string type;
    const AssetType* assetType = nullptr;
    std::shared_ptr<StateMachineBehaviour> prototype;
    // A fresh behaviour of the same type with the prototype's field values.
    std::unique_ptr<StateMachineBehaviour> Instantiate() const;
};

struct AnimatorState {
    std::string name;
    AnimationClip* clip = nullptr;
    float speed = 1.0f;
    std::string speedParameter;  // a float parameter the speed is multiplied by
    std::string tag;
    std::vector<StateBehaviourEntry> behaviours;
    std::vector<AnimatorTransition> transitions;

    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    int speedParameterIndex = -1;
    std::vector<int> curveBones;  // per clip curve: index into the controller's bone paths
    void Reflect(Fields& fields);
    // Seconds of one pass at speed 1 (a state without a clip lasts a second).
    float ClipLength() const { return clip != nullptr ? clip->length : 1.0f; }
};

struct AnimatorLayer {
    std::string name = "Base Layer";
    float weight = 1.0f;
    std::string defaultState;  // the first state when not named
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;

    int defaultIndex = 0;
    void Reflect(Fields& fields);
};

class AnimatorController;

// The layers of a controller; names of states and parameters are checked as they are read.
struct AnimatorLayerList {
    std::vector<AnimatorLayer> items;
    const AnimatorController* owner = nullptr;
};

// Parameters, layers of states and the transitions between them:
//   { "asset": "AnimatorController",
//     "parameters": [ { "name": "IsMoving", "type": "Bool", "default": false }, { "name": "Die", "type":
//     "Trigger" } ], "layers": [ { "name": "Base Layer", "defaultState": "Idle",
//       "states": [ { "name": "Idle", "clip": "anim/Idle", "speed": 1, "speedParameter": "", "tag": "",
//                     "behaviours": [ { "type": "IdleEnemyState", ...its fields } ],
//                     "transitions": [ { "to": "Walk", "conditions": [ { "parameter": "IsMoving", "mode":
//                     "If" } ],
//                                        "hasExitTime": false, "exitTime": 1, "duration": 0.25, "offset": 0 }
//                                        ] } ],
//       "anyStateTransitions": [ { "to": "Death", "conditions": [ { "parameter": "Die" } ] } ] } ] }
// Condition modes: If / IfNot (bools and triggers), Greater / Less (numbers), Equals / NotEqual (ints).
class AnimatorController : public Asset {
public:
    static constexpr const char* TypeName = "AnimatorController";

    AnimatorController();

    void Reflect(Fields& fields) override;
    void OnLoaded() override;

    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorLayer>& Layers() const { return layers_.items; }
    // Every bone path any state's clip animates; states map their clip's curves onto it.
    const std::vector<std::string>& BonePaths() const { return bonePaths_; }
    int TotalStateCount() const { return totalStates_; }
    // Index of layer `layer`'s first state among all states of the controller.
    int StateOffset(int layer) const { return stateOffsets_[static_cast<std::size_t>(layer)]; }

    int FindParameter(int hash) const;
    // By short name hash or "Layer.State" hash; -1 when absent.
    int FindState(int layer, int hash) const;

private:
    std::vector<AnimatorParameter> parameters_;
    AnimatorLayerList layers_;
    std::vector<std::string> bonePaths_;
    std::vector<int> stateOffsets_;
    int totalStates_ = 0;
};

template <>
struct EnumNames<AnimatorParameterType> {
    static constexpr std::pair<AnimatorParameterType, const char*> values[] = {
        {AnimatorParameterType::Float, "Float"},
        {AnimatorParameterType::Int, "Int"},
        {AnimatorParameterType::Bool, "Bool"},
        {AnimatorParameterType::Trigger, "Trigger"}};
};

template <>
struct EnumNames<AnimatorConditionMode> {
    static constexpr std::pair<AnimatorConditionMode, const char*> values[] = {
        {AnimatorConditionMode::If, "If"},           {AnimatorConditionMode::IfNot, "IfNot"},
        {AnimatorConditionMode::Greater, "Greater"}, {AnimatorConditionMode::Less, "Less"},
        {AnimatorConditionMode::Equals, "Equals"},   {AnimatorConditionMode::NotEqual, "NotEqual"}};
};

template <>
struct FieldTraits<AnimatorParameter> {
    static std::string Name() { return "animator parameter"; }
    static void Copy(AnimatorParameter& d, const AnimatorParameter& s, const CloneContext&) { d = s; }
    static void Read(const nlohmann::json& j, AnimatorParameter& v, FieldReader& r,
                     const FieldLimits& limits);
    static nlohmann::json Write(const AnimatorParameter& v);
};

template <>
struct FieldTraits<StateBehaviourEntry> {
    static std::string Name() { return "state behaviour"; }
    static void Copy(StateBehaviourEntry& d, const StateBehaviourEntry& s, const CloneContext&) { d = s; }
    static void Read(const nlohmann::json& j, StateBehaviourEntry& v, FieldReader& r,
                     const FieldLimits& limits);
    static nlohmann::json Write(const StateBehaviourEntry& v);
};

template <>
struct FieldTraits<AnimatorLayerList> {
    static std::string Name() { return "list of animator layers"; }
    static void Copy(AnimatorLayerList& d, const AnimatorLayerList& s, const CloneContext&) {
        d.items = s.items;
    }
    static void Read(const nlohmann::json& j, AnimatorLayerList& v, FieldReader& r,
                     const FieldLimits& limits);
    static nlohmann::json Write(const AnimatorLayerList& v) {
        return FieldTraits<std::vector<AnimatorLayer>>::Write(v.items);
    }
};

}  // namespace engine
