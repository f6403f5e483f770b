/*
 * Turns an animator controller's JSON into linked layers, states and transitions, and hands out
 * fresh copies of the behaviours attached to states. Reading goes in two steps: the fields are
 * read as plain names, then FieldTraits<AnimatorLayerList>::Read checks those names against each
 * other and stores indices and hashes beside them. This needs the parameters to be read before the
 * layers. OnLoaded comes last and derives the state offsets and the shared bone path list.
 * Problems are reported to the field reader at their JSON position and reading goes on, so one
 * load can show several of them.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/anim/NameHash.h"
#include "engine/assets/ObjectBuilder.h"

namespace engine {

// Empty bodies, so a behaviour overrides just the callbacks it needs.
void StateMachineBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateUpdate(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&, int) {}

// parameterIndex is left out because it is derived: ResolveTransitions fills it from the parameter
// name.
void AnimatorCondition::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, parameter);
    LONGSHOT_FIELD(fields, mode);
    LONGSHOT_FIELD(fields, threshold);
}

// destination is not a content field; ResolveTransitions derives it from `to`.
void AnimatorTransition::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, to);
    LONGSHOT_FIELD(fields, conditions);
    LONGSHOT_FIELD(fields, hasExitTime);
    LONGSHOT_FIELD(fields, exitTime, {0.0, 1000.0});
    LONGSHOT_FIELD(fields, duration, {0.0, 60.0});
    LONGSHOT_FIELD(fields, offset, {0.0, 1.0});
    LONGSHOT_FIELD(fields, canTransitionToSelf);
}

// The hashes, speedParameterIndex and curveBones are derived after reading and so are not listed.
// A new derived member has to be filled in the layer list's Read or in OnLoaded.
void AnimatorState::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, name);
    LONGSHOT_FIELD(fields, clip);
    LONGSHOT_FIELD(fields, speed, {-100.0, 100.0});
    LONGSHOT_FIELD(fields, speedParameter);
    LONGSHOT_FIELD(fields, tag);
    LONGSHOT_FIELD(fields, behaviours);
    LONGSHOT_FIELD(fields, transitions);
}

void AnimatorLayer::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, name);
    LONGSHOT_FIELD(fields, weight, {0.0, 1.0});
    LONGSHOT_FIELD(fields, defaultState);
    LONGSHOT_FIELD(fields, states);
    LONGSHOT_FIELD(fields, anyStateTransitions);
}

// Makes a new object through the type's factory and copies the prototype's reflected fields into
// it. Members that Reflect does not list keep the values their constructor gave them. Returns null
// when the entry was never resolved to a type, or when the factory's object is not a behaviour.
std::unique_ptr<StateMachineBehaviour> StateBehaviourEntry::Instantiate() const {
    if (assetType == nullptr || assetType->create == nullptr || prototype == nullptr) {
        return nullptr;
    }
    std::unique_ptr<Asset> made = assetType->create();
    auto* behaviour = dynamic_cast<StateMachineBehaviour*>(made.get());
    if (behaviour == nullptr) {
        return nullptr;
    }
    // `behaviour` points at the object `made` owns. Without the release both pointers would delete
    // it.
    made.release();
    std::unique_ptr<StateMachineBehaviour> fresh(behaviour);
    fresh->SetId(type);
    FieldCollector from;
    FieldCollector to;
    prototype->Reflect(from);
    fresh->Reflect(to);
    const CloneContext context;
    // Fields are paired by position, not by name, so a behaviour's Reflect must list the same
    // fields in the same order for every instance. The double bound keeps the loop inside the
    // shorter list.
    for (std::size_t i = 0; i < from.entries.size() && i < to.entries.size(); ++i) {
        to.entries[i].ops->copy(to.entries[i].value, from.entries[i].value, context);
    }
    return fresh;
}

AnimatorController::AnimatorController() {
    // Lets the layer list reach the parameters while it is being read.
    // FieldTraits<AnimatorLayerList>::Copy copies only the items, so a target list keeps its own
    // owner.
    layers_.owner = this;
}

void AnimatorController::Reflect(Fields& fields) {
    // Parameters first: the layers' conditions are checked against them.
    fields("parameters", parameters_);
    fields("layers", layers_);
}

// Needs the clips' curves, which belong to other assets, so it must run after the fields of all
// assets are read. It starts from empty lists, so calling it again gives the same result instead
// of appending. StateOffset has no entries to index until this has run.
void AnimatorController::OnLoaded() {
    stateOffsets_.clear();
    bonePaths_.clear();
    totalStates_ = 0;
    for (AnimatorLayer& layer : layers_.items) {
        // Stored before this layer is counted: layers with 3 and 2 states get offsets 0 and 3, and
        // the total becomes 5.
        stateOffsets_.push_back(totalStates_);
        totalStates_ += static_cast<int>(layer.states.size());
        for (AnimatorState& state : layer.states) {
            state.curveBones.clear();
            if (state.clip == nullptr) {
                continue;
            }
            for (const BoneCurve& curve : state.clip->Curves()) {
                // A path shared by several clips gets one index. If the first clip animates Hip
                // and Spine and the second Spine and Head, their curveBones are {0, 1} and {1, 2}.
                // Paths are only appended, so indices already handed out stay valid.
                auto it = std::find(bonePaths_.begin(), bonePaths_.end(), curve.path);
                if (it == bonePaths_.end()) {
                    bonePaths_.push_back(curve.path);
                    // push_back may reallocate and invalidate `it`, so it is taken again from the
                    // new end.
                    it = bonePaths_.end() - 1;
                }
                state.curveBones.push_back(static_cast<int>(it - bonePaths_.begin()));
            }
        }
    }
}

// The first match wins; -1 means no parameter has this hash.
int AnimatorController::FindParameter(int hash) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].hash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The result counts within the layer; add StateOffset(layer) for the index among all states of the
// controller. An invalid layer gives -1, the same as an unknown state.
int AnimatorController::FindState(int layer, int hash) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.items.size())) {
        return -1;
    }
    const std::vector<AnimatorState>& states = layers_.items[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].shortNameHash == hash || states[i].fullPathHash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// ---- reading ----

void FieldTraits<AnimatorParameter>::Read(const nlohmann::json& j, AnimatorParameter& v, FieldReader& r,
                                          const FieldLimits&) {
    if (!j.is_object()) {
        r.Error("expected an object with a name and a type");
        return;
    }
    // An unknown key is reported at its own position but does not stop the reading of the known
    // ones.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "name" && it.key() != "type" && it.key() != "default") {
            r.Enter(it.key());
            r.Error("unknown field '" + it.key() + "'");
            r.Leave();
        }
    }
    // The position is entered before the check, so a missing name is reported under "name" as
    // well. On an error, name and hash stay as they were.
    auto name = j.find("name");
    r.Enter("name");
    if (name == j.end() || !name->is_string() || name->get<std::string>().empty()) {
        r.Error("a parameter needs a name");
    } else {
        v.name = name->get<std::string>();
        v.hash = StringToHash(v.name);
    }
    r.Leave();
    // Has to come before the default, since the type decides how the default is read. Without a
    // "type" key v.type is unchanged, which is Float for a new parameter.
    if (auto type = j.find("type"); type != j.end()) {
        r.Enter("type");
        FieldTraits<AnimatorParameterType>::Read(*type, v.type, r, {});
        r.Leave();
    }
    auto value = j.find("default");
    if (value == j.end()) {
        return;
    }
    r.Enter("default");
    // Each type has its own member: an Int with "default": 3 sets defaultInt to 3 and leaves
    // defaultFloat and defaultBool alone.
    switch (v.type) {
        case AnimatorParameterType::Float:
            FieldTraits<float>::Read(*value, v.defaultFloat, r, {});
            break;
        case AnimatorParameterType::Int:
            FieldTraits<int>::Read(*value, v.defaultInt, r, {});
            break;
        case AnimatorParameterType::Bool:
            FieldTraits<bool>::Read(*value, v.defaultBool, r, {});
            break;
        case AnimatorParameterType::Trigger:
            r.Error("a trigger has no default: it starts reset");
            break;
    }
    r.Leave();
}

// A trigger is written without a default because Read reports one as an error.
nlohmann::json FieldTraits<AnimatorParameter>::Write(const AnimatorParameter& v) {
    nlohmann::json out{{"name", v.name}, {"type", FieldTraits<AnimatorParameterType>::Write(v.type)}};
    if (v.type == AnimatorParameterType::Float)
        out["default"] = v.defaultFloat;
    if (v.type == AnimatorParameterType::Int)
        out["default"] = v.defaultInt;
    if (v.type == AnimatorParameterType::Bool)
        out["default"] = v.defaultBool;
    return out;
}

// Accepts either a bare type name or an object with "type" and the behaviour's own fields beside
// it. The prototype made here is shared by copies of the entry; Instantiate gives each caller an
// object of its own.
void FieldTraits<StateBehaviourEntry>::Read(const nlohmann::json& j, StateBehaviourEntry& v, FieldReader& r,
                                            const FieldLimits&) {
    const nlohmann::json* typeJson = j.is_string() ? &j : nullptr;
    if (j.is_object()) {
        auto it = j.find("type");
        typeJson = it != j.end() ? &*it : nullptr;
    }
    if (typeJson == nullptr || !typeJson->is_string()) {
        r.Error("expected a behaviour type name, or an object with \"type\" and its fields");
        return;
    }
    v.type = typeJson->get<std::string>();
    // The type registry is reached through the content database, so with any other kind of reader
    // the type counts as unknown.
    auto* content = dynamic_cast<ContentFieldReader*>(&r);
    const AssetType* type = content != nullptr ? content->Database().Types().FindAsset(v.type) : nullptr;
    std::unique_ptr<Asset> made = type != nullptr && type->create != nullptr ? type->create() : nullptr;
    auto* behaviour = dynamic_cast<StateMachineBehaviour*>(made.get());
    // Covers two cases that the message tells apart: nothing was created, or the created asset is
    // of another kind. In the second case `made` still owns the object and frees it on return.
    if (behaviour == nullptr) {
        // In the short form the value itself is the type name, so there is no "type" key to step
        // into.
        if (j.is_object())
            r.Enter("type");
        r.Error(made == nullptr ? "unknown state behaviour '" + v.type + "'"
                                : "'" + v.type + "' is not a state behaviour");
        if (j.is_object())
            r.Leave();
        return;
    }
    made.release();
    v.assetType = type;
    v.prototype.reset(behaviour);
    v.prototype->SetId(v.type);
    if (j.is_object()) {
        FieldJsonReader fields(j, r);
        v.prototype->Reflect(fields);
        // "type" was consumed above and is not one of the behaviour's fields, so it must be exempt
        // here.
        fields.ReportUnknown({"type"});
    }
}

// Writes the object form even for an entry that was read from a bare name.
nlohmann::json FieldTraits<StateBehaviourEntry>::Write(const StateBehaviourEntry& v) {
    nlohmann::json out = nlohmann::json::object();
    if (v.prototype != nullptr) {
        FieldCollector fields;
        v.prototype->Reflect(fields);
        for (const FieldEntry& entry : fields.entries) {
            out[entry.name] = entry.ops->write(entry.value);
        }
    }
    // Set after the fields, so a field that is also called "type" cannot replace the type name.
    out["type"] = v.type;
    return out;
}

namespace {

// Reports at a nested position: Nested(r, {"states", 2, "to"}) style, one token at a time.
class At {
public:
    explicit At(FieldReader& r) : r_(r) {}
    // Undoes exactly the levels entered through this object, so a `continue` in the middle of a
    // loop body still leaves the reader where it was.
    ~At() {
        while (depth_-- > 0)
            r_.Leave();
    }
    At& operator()(std::string_view key) {
        r_.Enter(key);
        ++depth_;
        return *this;
    }
    At& operator()(std::size_t index) {
        r_.Enter(index);
        ++depth_;
        return *this;
    }
    void Error(const std::string& message) { r_.Error(message); }

private:
    FieldReader& r_;
    int depth_ = 0;
};

// One step of a JSON position. The implicit constructors let a braced path mix keys and indices,
// as in {"states", s, "name"}. The key is only a view, so its text must outlive the call.
struct Token {
    Token(const char* k) : key(k) {}
    Token(std::size_t i) : index(i), isIndex(true) {}
    std::string_view key;
    std::size_t index = 0;
    bool isIndex = false;
};

// Reports at a position below the reader's current one.
void ErrorAt(FieldReader& r, std::initializer_list<Token> path, const std::string& message) {
    for (const Token& token : path) {
        if (token.isIndex) {
            r.Enter(token.index);
        } else {
            r.Enter(token.key);
        }
    }
    r.Error(message);
    // As many levels are left as were entered, which returns the reader to the caller's position.
    for (std::size_t i = 0; i < path.size(); ++i) {
        r.Leave();
    }
}

// Returns the first match; the duplicate check in the layer list's Read relies on that.
int FindStateByName(const AnimatorLayer& layer, const std::string& name) {
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        if (layer.states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int FindParameterByName(const std::vector<AnimatorParameter>& parameters, const std::string& name) {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Equality is accepted for Int only, so a Float parameter can be compared with Greater and Less
// but not with Equals or NotEqual.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    return false;
}

// Links one list of transitions to the states of its own layer and to the parameters. `r` must
// stand at the object that holds the list, and `key` is the list's name there, so errors point at
// the right element.
void ResolveTransitions(std::vector<AnimatorTransition>& transitions, const char* key,
                        const AnimatorLayer& layer, const std::vector<AnimatorParameter>& parameters,
                        FieldReader& r) {
    for (std::size_t t = 0; t < transitions.size(); ++t) {
        AnimatorTransition& transition = transitions[t];
        // An index into this layer's states: with Idle and Walk, a `to` of "Walk" gives 1. An
        // unknown name leaves -1 and an error.
        transition.destination = FindStateByName(layer, transition.to);
        if (transition.destination < 0) {
            ErrorAt(r, {key, t, "to"}, "no state '" + transition.to + "' in layer '" + layer.name + "'");
        }
        // With neither, nothing would hold the transition back, since an empty list of conditions
        // counts as fulfilled.
        if (transition.conditions.empty() && !transition.hasExitTime) {
            ErrorAt(r, {key, t}, "a transition needs a condition or an exit time");
        }
        for (std::size_t c = 0; c < transition.conditions.size(); ++c) {
            AnimatorCondition& condition = transition.conditions[c];
            condition.parameterIndex = FindParameterByName(parameters, condition.parameter);
            if (condition.parameterIndex < 0) {
                ErrorAt(r, {key, t, "conditions", c, "parameter"},
                        "no parameter '" + condition.parameter + "'");
                // The type lookup below would otherwise index the parameters with -1.
                continue;
            }
            const AnimatorParameterType type =
                parameters[static_cast<std::size_t>(condition.parameterIndex)].type;
            if (!ModeFits(condition.mode, type)) {
                ErrorAt(r, {key, t, "conditions", c, "mode"},
                        std::string("mode ") +
                            FieldTraits<AnimatorConditionMode>::Write(condition.mode).get<std::string>() +
                            " does not apply to the " +
                            FieldTraits<AnimatorParameterType>::Write(type).get<std::string>() +
                            " parameter '" + condition.parameter + "'");
            }
        }
    }
}

}  // namespace

void FieldTraits<AnimatorLayerList>::Read(const nlohmann::json& j, AnimatorLayerList& v, FieldReader& r,
                                          const FieldLimits& limits) {
    FieldTraits<std::vector<AnimatorLayer>>::Read(j, v.items, r, limits);
    // Gives the reference something lasting to bind to when the list has no owner. Any parameter
    // name is then reported as missing.
    static const std::vector<AnimatorParameter> none;
    const std::vector<AnimatorParameter>& parameters = v.owner != nullptr ? v.owner->Parameters() : none;
    if (j.is_array() && v.items.empty()) {
        r.Error("a controller needs at least one layer");
    }
    for (std::size_t l = 0; l < v.items.size(); ++l) {
        AnimatorLayer& layer = v.items[l];
        At layerAt(r);
        layerAt(l);
        // Only earlier layers are compared, so the error lands on the later of two equal names.
        for (std::size_t k = 0; k < l; ++k) {
            if (v.items[k].name == layer.name) {
                ErrorAt(r, {"name"}, "layer '" + layer.name + "' is defined twice");
            }
        }
        // The rest of the body relies on a first state. layerAt's destructor still leaves the
        // layer's position.
        if (layer.states.empty()) {
            ErrorAt(r, {"states"}, "a layer needs at least one state");
            continue;
        }
        for (std::size_t s = 0; s < layer.states.size(); ++s) {
            AnimatorState& state = layer.states[s];
            // The lookup returns the first state of that name, so a second "Idle" at index 2 finds
            // 0 and is reported.
            if (state.name.empty()) {
                ErrorAt(r, {"states", s, "name"}, "a state needs a name");
            } else if (FindStateByName(layer, state.name) != static_cast<int>(s)) {
                ErrorAt(r, {"states", s, "name"}, "state '" + state.name + "' is defined twice");
            }
            // "Walk" in "Base Layer" is hashed both as "Walk" and as "Base Layer.Walk"; FindState
            // accepts either.
            state.shortNameHash = StringToHash(state.name);
            state.fullPathHash = StringToHash(layer.name + "." + state.name);
            state.tagHash = StringToHash(state.tag);
            // -1 means no speed parameter. It is also restored when the parameter has the wrong
            // type, so any other value refers to a Float.
            state.speedParameterIndex = -1;
            if (!state.speedParameter.empty()) {
                state.speedParameterIndex = FindParameterByName(parameters, state.speedParameter);
                if (state.speedParameterIndex < 0) {
                    ErrorAt(r, {"states", s, "speedParameter"},
                            "no parameter '" + state.speedParameter + "'");
                } else if (parameters[static_cast<std::size_t>(state.speedParameterIndex)].type !=
                           AnimatorParameterType::Float) {
                    ErrorAt(r, {"states", s, "speedParameter"},
                            "the speed parameter '" + state.speedParameter + "' must be a Float");
                    state.speedParameterIndex = -1;
                }
            }
            // Moves the reader to this state for the transition errors. It is undone at the end of
            // each pass, so reports after the loop are placed at the layer again.
            At statesAt(r);
            statesAt("states")(s);
            ResolveTransitions(state.transitions, "transitions", layer, parameters, r);
        }
        ResolveTransitions(layer.anyStateTransitions, "anyStateTransitions", layer, parameters, r);
        // Index 0 exists because layers without states were skipped above. An unknown default name
        // falls back to it after the error, so defaultIndex is valid for every layer that has
        // states.
        layer.defaultIndex = 0;
        if (!layer.defaultState.empty()) {
            layer.defaultIndex = FindStateByName(layer, layer.defaultState);
            if (layer.defaultIndex < 0) {
                ErrorAt(r, {"defaultState"},
                        "no state '" + layer.defaultState + "' in layer '" + layer.name + "'");
                layer.defaultIndex = 0;
            }
        }
    }
}

}  // namespace engine
