/*
 * Builds scene objects from parsed JSON and reports errors at the place in the file they came
 * from. Build recurses through a node and its children, applies the object's own properties at
 * once, attaches its components and queues their JSON; ReadFields then fills the queued
 * components, after Build has made the objects they may refer to. Both passes share one reader
 * whose token stack is the current JSON path, so every Enter needs a Leave on each way out. The
 * JSON must stay alive and unmoved until ReadFields has finished, since the queue points into it.
 */
#include "engine/assets/ObjectBuilder.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {
namespace {

// Each character is looked at once, so a/b becomes a~1b and ~1 becomes ~01. SplitPointer in
// JsonSpanEdit.cpp turns these back into the original tokens.
std::string EscapeToken(const std::string& token) {
    std::string out;
    for (char c : token) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

// Build reports a key outside this list as unknown, so a new property has to be added here as well
// as read in ApplyProperties.
constexpr std::string_view ObjectKeys[] = {"name",     "active", "layer",      "tag",      "position",
                                           "rotation", "scale",  "components", "children", "instance"};

}  // namespace

std::string ContentFieldReader::Pointer() const {
    std::string pointer;
    for (const std::string& token : tokens_) {
        // Appended in two steps: GCC 12 sees a false overlap in "/" + a temporary at -O2 (-Wrestrict).
        pointer += '/';
        pointer += EscapeToken(token);
    }
    return pointer;
}

void ContentFieldReader::Error(const std::string& message) {
    ++errors_;
    database_.AddError(ContentError{file_.relative, Pointer(), message});
}

// A leading @ names a template: @crate looks up crate, even where local paths are not allowed.
// Null means nothing matched; no error is reported here, so that is left to the caller.
SceneObject* ContentFieldReader::ResolveObject(std::string_view path) {
    if (!path.empty() && path[0] == '@') {
        return database_.Template(path.substr(1));
    }
    if (!allowLocal_) {
        return nullptr;
    }
    if (templateRoot_ != nullptr) {
        if (path.empty() || path == ".") {
            return templateRoot_;
        }
        Transform* found = templateRoot_->GetTransform().Find(path);
        return found != nullptr ? &found->Object() : nullptr;
    }
    // In a scene the first part names a root: Arena/Gate/Lock looks for Gate/Lock under the root
    // Arena. Inside a template, handled above, the path leaves the root's name out.
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (SceneObject* root : sceneRoots_) {
        if (root->Name() != rootName) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return root;
        }
        // A miss moves on to the next root, so when two roots share a name the second is searched
        // as well.
        if (Transform* found = root->GetTransform().Find(path.substr(slash + 1))) {
            return &found->Object();
        }
    }
    return nullptr;
}

// Null means the node was not an object or its template was not found. Other errors are recorded
// but the object stays in the scene, so a non-null result does not mean the node was free of
// errors.
SceneObject* ObjectBuilder::Build(const nlohmann::json& node, Transform* parent) {
    if (!node.is_object()) {
        reader_.Error("expected an object");
        return nullptr;
    }
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (std::find(std::begin(ObjectKeys), std::end(ObjectKeys), it.key()) == std::end(ObjectKeys)) {
            reader_.Enter(it.key());
            reader_.Error("unknown object property '" + it.key() + "'");
            reader_.Leave();
        }
    }
    SceneObject* object = nullptr;
    if (auto instance = node.find("instance"); instance != node.end()) {
        reader_.Enter("instance");
        SceneObject* prototype =
            instance->is_string() ? database_.Template(instance->get<std::string>()) : nullptr;
        if (prototype == nullptr) {
            reader_.Error(instance->is_string() ? "no template '" + instance->get<std::string>() + "'"
                                                : "expected a template id");
        }
        reader_.Leave();
        if (prototype == nullptr) {
            return nullptr;
        }
        // The template is instantiated first, so this node's properties, components and children
        // are then applied on top of what it supplied.
        object = &database_.GetWorld().InstantiateInto(scene_, *prototype, parent);
        database_.Origins().Record(*object, ContentOrigin{reader_.GetFile().relative, reader_.Pointer(),
                                                          instance->get<std::string>()});
    } else {
        std::string name = "Object";
        if (auto it = node.find("name"); it != node.end() && it->is_string()) {
            name = it->get<std::string>();
        }
        object = &scene_.CreateObject(std::move(name), parent);
        database_.Origins().Record(*object, ContentOrigin{reader_.GetFile().relative, reader_.Pointer(), {}});
    }
    ApplyProperties(node, *object);
    if (auto it = node.find("components"); it != node.end()) {
        reader_.Enter("components");
        AddComponents(*it, *object);
        reader_.Leave();
    }
    if (auto it = node.find("children"); it != node.end()) {
        reader_.Enter("children");
        AddChildren(*it, *object);
        reader_.Leave();
    }
    return object;
}

namespace {

const nlohmann::json* FieldOf(const nlohmann::json& node, const char* key) {
    if (!node.is_object()) {
        return nullptr;
    }
    const auto& object = node.get_ref<const nlohmann::json::object_t&>();
    const auto found = object.find(key);
    return found != object.end() ? &found->second : nullptr;
}

}  // namespace

namespace {

// Asks the JSON and not the object, because ApplyProperties runs before AddComponents has attached
// anything from this node.
bool HasComponentOfType(const nlohmann::json& node, std::string_view type) {
    const auto components = node.find("components");
    if (!node.is_object() || components == node.end() || !components->is_array()) {
        return false;
    }
    for (const nlohmann::json& component : *components) {
        const auto found = component.is_object() ? component.find("type") : component.end();
        if (component.is_object() && found != component.end() && found->is_string() &&
            found->get_ref<const std::string&>() == type) {
            return true;
        }
    }
    return false;
}

}  // namespace

void ObjectBuilder::ApplyProperties(const nlohmann::json& node, SceneObject& object) {
    // True only when the key is present and reading it added no error. A missing or bad value thus
    // leaves the object as it was, which for an instance means as the template made it.
    auto read = [&](const char* key, auto& value) {
        // Looked up by pointer, not by iterator: g++ cannot tell that a found iterator is never end().
        const nlohmann::json* field = FieldOf(node, key);
        if (field == nullptr) {
            return false;
        }
        const size_t before = reader_.ErrorCount();
        reader_.Enter(key);
        using V = std::remove_reference_t<decltype(value)>;
        FieldTraits<V>::Read(*field, value, reader_, FieldLimits{});
        reader_.Leave();
        return reader_.ErrorCount() == before;
    };
    std::string name;
    if (read("name", name)) {
        object.SetName(name);
    }
    bool active = true;
    if (read("active", active)) {
        object.SetActive(active);
    }
    if (auto it = node.find("layer"); it != node.end()) {
        reader_.Enter("layer");
        if (it->is_string()) {
            const int index = database_.Settings().LayerIndex(it->get<std::string>());
            if (index < 0) {
                reader_.Error("unknown layer '" + it->get<std::string>() + "'");
            } else {
                object.SetLayer(index);
            }
        } else if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() < 32) {
            object.SetLayer(it->get<int>());
        } else {
            reader_.Error("expected a layer name or an index 0..31");
        }
        reader_.Leave();
    }
    std::string tag;
    if (read("tag", tag)) {
        object.SetTag(tag);
    }
    glm::vec3 position(0.0f);
    if (read("position", position)) {
        object.GetTransform().SetLocalPosition(position);
    }
    glm::quat rotation(1, 0, 0, 0);
    if (read("rotation", rotation)) {
        object.GetTransform().SetLocalRotation(rotation);
    }
    glm::vec3 scale(1.0f);
    if (read("scale", scale)) {
        // A flat or mirrored object breaks its colliders and the physics that pushes against them. A
        // widget has no collider: a card collapsed to nothing is how a panel waits to grow open.
        const bool collapsedWidget = HasComponentOfType(node, "RectTransform") && scale.x >= 0.0f &&
                                     scale.y >= 0.0f && scale.z >= 0.0f;
        // A scale of (1, 0, 1) is refused on a plain object and accepted when the node lists a
        // RectTransform; a negative axis is refused for both.
        if ((scale.x > 0.0f && scale.y > 0.0f && scale.z > 0.0f) || collapsedWidget) {
            object.GetTransform().SetLocalScale(scale);
        } else {
            reader_.Enter("scale");
            reader_.Error("a scale is positive on every axis (a widget's may be 0)");
            reader_.Leave();
        }
    }
}

// A bad entry is reported and skipped, and the rest of the list is still built. Fields wait for
// ReadFields because a reference may point at an object that comes later in the file.
void ObjectBuilder::AddComponents(const nlohmann::json& list, SceneObject& object) {
    if (!list.is_array()) {
        reader_.Error("expected an array of components");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        reader_.Enter(i);
        auto type = entry.is_object() ? entry.find("type") : entry.end();
        if (!entry.is_object() || type == entry.end() || !type->is_string()) {
            reader_.Error("a component needs a \"type\"");
            reader_.Leave();
            continue;
        }
        const ComponentType* info = database_.Types().FindComponent(type->get<std::string>());
        if (info == nullptr || info->create == nullptr) {
            reader_.Enter("type");
            reader_.Error("unknown component type '" + type->get<std::string>() + "'");
            // One Leave for the type key and one for the index, since continue skips the Leave at
            // the end of the loop.
            reader_.Leave();
            reader_.Leave();
            continue;
        }
        std::unique_ptr<Component> component = info->create();
        if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
            if (enabled->is_boolean()) {
                component->SetEnabled(enabled->get<bool>());
            } else {
                reader_.Enter("enabled");
                reader_.Error("expected true or false");
                reader_.Leave();
            }
        }
        Component* added = object.AddComponent(std::move(component), *info);
        database_.Origins().Record(*added, ContentOrigin{reader_.GetFile().relative, reader_.Pointer(), {}});
        // The tokens are copied because the reader moves on, and ReadFields needs them to report
        // errors at this component, for example under /children/0/components/2.
        pending_.push_back(Pending{&entry, added, reader_.Tokens()});
        reader_.Leave();
    }
}

void ObjectBuilder::AddChildren(const nlohmann::json& list, SceneObject& object) {
    if (!list.is_array()) {
        reader_.Error("expected an array of objects");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        reader_.Enter(i);
        Build(list[i], &object.GetTransform());
        reader_.Leave();
    }
}

void ObjectBuilder::ReadFields() {
    ReadFields(pending_.size());
}

// With five components queued, calls with a count of 2 move nextPending_ to 2, 4 and 5; the third
// also runs the checks over all five and returns true. With an empty queue the result is true at
// once.
bool ObjectBuilder::ReadFields(std::size_t count) {
    // Each component replaces the reader's path with its own, so the caller's path is kept here
    // and put back on both ways out.
    std::vector<std::string> saved = reader_.Tokens();
    for (; count > 0 && nextPending_ < pending_.size(); --count, ++nextPending_) {
        Pending& pending = pending_[nextPending_];
        reader_.Tokens() = pending.tokens;
        FieldJsonReader fields(*pending.json, reader_);
        pending.component->Reflect(fields);
        fields.ReportUnknown({"type", "enabled"});
    }
    if (nextPending_ < pending_.size()) {
        reader_.Tokens() = std::move(saved);
        return false;
    }
    // Checks that look past a component's own fields (at its children's) wait until every field is read.
    std::vector<std::string> problems;
    for (const Pending& pending : pending_) {
        problems.clear();
        pending.component->CheckContent(problems);
        reader_.Tokens() = pending.tokens;
        for (const std::string& problem : problems) {
            reader_.Error(problem);
        }
    }
    reader_.Tokens() = std::move(saved);
    pending_.clear();
    // Has to be reset together with the clear, or FieldsPending would subtract it from a size of 0
    // and wrap around.
    nextPending_ = 0;
    return true;
}

}  // namespace engine
