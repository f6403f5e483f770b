/*
 * Shows the picked scene object as JSON values and turns edits back into live changes plus a queue
 * of content file writes. Components() numbers the live components, and SetField() takes that
 * number back, so both rely on LiveComponents(). An edit is clamped first, then applied to the
 * running object, and only then traced through the content origins to a file and JSON pointer that
 * Remember() queues. Objects without an origin can still be moved live but queue nothing. No file
 * is written here; the queue waits until ClearEdits().
 */
#include "app/inspector/InspectorModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/inspector/InspectorReader.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/JsonSpanEdit.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace app {
namespace {

// A scale of zero or below breaks colliders; the loader refuses it, so an edit stops short of it.
constexpr float MinScale = 0.001f;

// Lowers byte by byte. The lambda takes unsigned char because std::tolower is undefined for the
// negative values a plain char can hold.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Makes a field name one step of a JSON pointer, where '/' separates steps and '~' starts an
// escape. Going character by character keeps a fresh "~1" from being escaped again: "a/b~c"
// becomes "a~1b~0c".
std::string EscapeToken(std::string_view token) {
    std::string out;
    for (const char c : token) {
        out += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
    }
    return out;
}

// Clamps a number to the field's range (and to the content bound for floats); says so on `note`.
nlohmann::json ClampNumber(const nlohmann::json& value, engine::FieldKind kind,
                           const engine::FieldLimits& limits, std::string& note) {
    if (!value.is_number()) {
        return value;
    }
    double number = value.get<double>();
    const double original = number;
    double low = limits.min;
    double high = limits.max;
    // Floats and vector parts take the tighter of the two ranges, so a field without limits of its
    // own is still bounded.
    if (kind == engine::FieldKind::Float || kind == engine::FieldKind::Vector) {
        low = std::max(low, -engine::MaxContentMagnitude);
        high = std::min(high, engine::MaxContentMagnitude);
    }
    number = std::clamp(number, low, high);
    if (kind == engine::FieldKind::Integer) {
        number = std::round(number);
    }
    if (number != original) {
        note =
            fmt::format("{} clamped to {} (the range is {} to {})", original, number, limits.min, limits.max);
    }
    // A JSON integer that is still whole stays one, so a float field given 5 keeps 5 and not 5.0;
    // an integer 3 clamped to 2.5 goes out as a double.
    if (kind == engine::FieldKind::Integer || (value.is_number_integer() && number == std::floor(number))) {
        return static_cast<std::int64_t>(number);
    }
    return number;
}

}  // namespace

// Components() and FindEntry() both count by this list, so they must keep the same filter and
// order. Destroying a component shifts the indices after it. The pointers are borrowed from the
// object.
std::vector<engine::Component*> InspectorModel::LiveComponents(const engine::SceneObject& object) {
    std::vector<engine::Component*> out;
    for (const auto& component : object.Components()) {
        if (!component->IsDestroyed()) {
            out.push_back(component.get());
        }
    }
    return out;
}

// The content database is looked up once and may be null: transforms can still be changed then,
// but SetField() refuses and no edit is queued.
InspectorModel::InspectorModel(engine::World& world)
    : world_(world), content_(world.Find<engine::ContentDatabase>()) {}

// Climbs to the root, putting each parent's name in front. Siblings with the same name share a
// path.
std::string InspectorModel::PathOf(const engine::SceneObject& object) {
    std::string path = object.Name();
    for (const engine::Transform* parent = object.GetTransform().Parent(); parent != nullptr;
         parent = parent->Parent()) {
        path = parent->Object().Name() + "/" + path;
    }
    return path;
}

// Appends to `out` without clearing it, parents before children. A destroyed object is left out
// with everything below it.
void InspectorModel::Hierarchy(std::string_view search, std::vector<HierarchyRow>& out) const {
    const std::string wanted = Lower(search);
    // Adds the object and whatever below it matches; false (and nothing added) when nothing does.
    auto visit = [&](auto& self, engine::SceneObject& object, int depth) -> bool {
        if (object.IsDestroyed()) {
            return false;
        }
        const std::size_t mark = out.size();
        out.push_back(HierarchyRow{&object, depth});
        bool any = wanted.empty() || Lower(object.Name()).find(wanted) != std::string::npos;
        for (engine::Transform* child : object.GetTransform().Children()) {
            // The recursive call stands left of || so it runs even when a match is already known;
            // the other way round, the remaining children would never be visited.
            any = self(self, child->Object(), depth + 1) || any;
        }
        if (!any) {
            // Children without a match have removed their own rows by now, so this takes back just
            // the row added above. Searching "thrower" keeps Level and Enemies above Thrower1 but
            // drops a branch without that name.
            out.resize(mark);
        }
        return any;
    };
    for (engine::SceneObject* root : world_.ActiveScene().Roots()) {
        visit(visit, *root, 0);
    }
}

// Null clears the pick. The list described the previous object, so it is emptied with it.
void InspectorModel::Pick(engine::SceneObject* object) {
    picked_ = object;
    components_.clear();
}

bool InspectorModel::PickAt(const glm::vec2& screen) {
    const engine::Camera* camera = engine::Camera::Main(world_);
    auto* physics = world_.Find<engine::Physics>();
    if (camera == nullptr || physics == nullptr) {
        return false;
    }
    engine::RaycastHit hit;
    // Trigger colliders count as hits too, on all layers and at any distance. A miss leaves the
    // current pick as it was.
    if (!physics->Raycast(camera->ScreenPointToRay(screen), hit, engine::Physics::Unlimited,
                          engine::AllLayers, engine::QueryTriggerInteraction::Collide) ||
        hit.Object() == nullptr) {
        return false;
    }
    Pick(hit.Object());
    return true;
}

// Rebuilt on each call, so values changed by the running game show up. The reference is to a
// member that the next call or Pick() empties, so callers that need the list longer must copy it.
const std::vector<InspectorComponent>& InspectorModel::Components() {
    components_.clear();
    engine::SceneObject* object = picked_.Get();
    if (object == nullptr) {
        return components_;
    }
    const std::string home = HomeFile(*object);
    for (engine::Component* component : LiveComponents(*object)) {
        InspectorComponent shown;
        shown.component = component;
        shown.typeName = component->Type().name;
        engine::FieldCollector fields;
        component->Reflect(fields);
        for (const engine::FieldEntry& entry : fields.entries) {
            InspectorField field{entry.name,      entry.ops->typeName(), entry.ops->kind,
                                 entry.ops->size, entry.limits,          {}};
            // A field that points at a scene object shows the target's path, or null for no
            // target; the others use their own JSON writer.
            if (entry.ops->targetObject != nullptr) {
                const engine::SceneObject* target = entry.ops->targetObject(entry.value);
                field.value = target == nullptr ? nlohmann::json() : nlohmann::json(PathOf(*target));
            } else {
                field.value = entry.ops->write(entry.value);
            }
            shown.fields.push_back(std::move(field));
        }
        if (content_ != nullptr) {
            if (const engine::ContentOrigin* origin = content_->Origins().Trace(*component)) {
                shown.source = origin->file + "#" + origin->pointer;
                // With the hierarchy's root written in level.json and this component in
                // thrower.json, templateFile becomes thrower.json.
                if (origin->file != home) {
                    shown.templateFile = origin->file;
                }
            }
        }
        components_.push_back(std::move(shown));
    }
    return components_;
}

std::string InspectorModel::Source() const {
    const engine::SceneObject* object = picked_.Get();
    const engine::ContentOrigin* origin =
        object != nullptr && content_ != nullptr ? content_->Origins().Trace(*object) : nullptr;
    return origin != nullptr ? origin->file + "#" + origin->pointer : std::string();
}

std::string InspectorModel::CopyOf() const {
    const engine::SceneObject* object = picked_.Get();
    const engine::ContentOrigin* origin =
        object != nullptr && content_ != nullptr ? content_->Origins().Trace(*object) : nullptr;
    return origin != nullptr ? origin->instanceOf : std::string();
}

// The file of the topmost ancestor. Callers compare it with an origin's own file to spot content
// brought in by a template. It is empty when the root has no origin, so a traced part below such a
// root also counts as a template's.
std::string InspectorModel::HomeFile(const engine::SceneObject& object) const {
    const engine::SceneObject* root = &object;
    while (root->GetTransform().Parent() != nullptr) {
        root = &root->GetTransform().Parent()->Object();
    }
    const engine::ContentOrigin* origin = content_ != nullptr ? content_->Origins().Trace(*root) : nullptr;
    return origin != nullptr ? origin->file : std::string();
}

glm::vec3 InspectorModel::TransformValue(TransformPart part) const {
    const engine::SceneObject* object = picked_.Get();
    if (object == nullptr) {
        return glm::vec3(0.0f);
    }
    const engine::Transform& transform = object->GetTransform();
    switch (part) {
        case TransformPart::Position:
            return transform.LocalPosition();
        case TransformPart::Rotation:
            return transform.LocalEulerAngles();
        case TransformPart::Scale:
            return transform.LocalScale();
    }
    return glm::vec3(0.0f);
}

// True means the live transform was set, even when the object has no origin and so no edit is
// queued.
bool InspectorModel::SetTransform(TransformPart part, const glm::vec3& value, std::string& outNote) {
    outNote.clear();
    engine::SceneObject* object = picked_.Get();
    if (object == nullptr) {
        outNote = "nothing is picked";
        return false;
    }
    glm::vec3 taken = value;
    for (int i = 0; i < 3; ++i) {
        const float bound = static_cast<float>(engine::MaxContentMagnitude);
        // NaN would pass through std::clamp, as comparisons with it are false, so non-finite parts
        // become 0 first. For a scale the floor then applies: (2, -1, NaN) ends as (2, 0.001,
        // 0.001).
        taken[i] = std::clamp(std::isfinite(taken[i]) ? taken[i] : 0.0f, -bound, bound);
        if (part == TransformPart::Scale) {
            taken[i] = std::max(taken[i], MinScale);
        }
    }
    if (taken != value) {
        outNote = fmt::format("clamped to [{}, {}, {}]", taken.x, taken.y, taken.z);
    }
    engine::Transform& transform = object->GetTransform();
    const char* key = "position";
    switch (part) {
        case TransformPart::Position:
            transform.SetLocalPosition(taken);
            break;
        case TransformPart::Rotation:
            transform.SetLocalEulerAngles(taken);
            key = "rotation";
            break;
        case TransformPart::Scale:
            transform.SetLocalScale(taken);
            key = "scale";
            break;
    }
    if (auto edit = ObjectEdit(*object, key, nlohmann::json::array({taken.x, taken.y, taken.z}))) {
        Remember(std::move(*edit));
    }
    return true;
}

// The entry returned points into `fields`, so the caller must keep that collector alive and
// unchanged while using it. Null means nothing is picked, the index is out of range or the name is
// unknown.
const engine::FieldEntry* InspectorModel::FindEntry(std::size_t component, std::string_view field,
                                                    engine::FieldCollector& fields) const {
    const engine::SceneObject* object = picked_.Get();
    if (object == nullptr) {
        return nullptr;
    }
    const std::vector<engine::Component*> components = LiveComponents(*object);
    if (component >= components.size()) {
        return nullptr;
    }
    components[component]->Reflect(fields);
    for (const engine::FieldEntry& entry : fields.entries) {
        if (field == entry.name) {
            return &entry;
        }
    }
    return nullptr;
}

// Clamps, reads into the live field, then queues the edit, in that order, so the file gets the
// clamped value too. A read error queues nothing.
bool InspectorModel::SetField(std::size_t component, std::string_view field, nlohmann::json value,
                              std::string& outNote) {
    outNote.clear();
    engine::FieldCollector fields;
    const engine::FieldEntry* entry = FindEntry(component, field, fields);
    // The reader needs a content database, and this check is also what lets FilePathOf() and
    // FieldEdit() use content_ without testing it.
    if (entry == nullptr || content_ == nullptr) {
        outNote = "no field '" + std::string(field) + "' on the picked object";
        return false;
    }
    const engine::FieldKind kind = entry->ops->kind;
    if (kind == engine::FieldKind::Integer || kind == engine::FieldKind::Float) {
        value = ClampNumber(value, kind, entry->limits, outNote);
    } else if (kind == engine::FieldKind::Vector && value.is_array()) {
        // Used just to learn whether a part was clamped; the note shows the whole vector. With
        // limits 0 to 1, [0.5, 2, -1] becomes [0.5, 1, 0].
        std::string itemNote;
        for (nlohmann::json& item : value) {
            item = ClampNumber(item, kind, entry->limits, itemNote);
        }
        if (!itemNote.empty()) {
            outNote = "clamped to " + engine::FormatJsonValue(value) +
                      fmt::format(" (each part {} to {})", entry->limits.min, entry->limits.max);
        }
    }
    InspectorReader reader(world_, *content_);
    entry->ops->read(value, entry->value, reader, entry->limits);
    if (!reader.Errors().empty()) {
        outNote = reader.Errors().front();
        return false;
    }
    // FindEntry() has already checked the pick and the index. The list is a temporary, but it
    // holds pointers, so the component outlives it.
    engine::Component& edited = *LiveComponents(*picked_.Get())[component];
    nlohmann::json fileValue = value;
    if (entry->ops->targetObject != nullptr) {
        // The value given was a scene path, while the file needs one that holds within that file,
        // so it is worked out from the object the field now points at. No target is saved as null.
        fileValue = nullptr;
        if (const engine::SceneObject* target = entry->ops->targetObject(entry->value)) {
            const engine::ContentOrigin* origin = content_->Origins().Trace(edited);
            const std::optional<std::string> path =
                origin != nullptr ? FilePathOf(*target, origin->file) : std::optional<std::string>();
            // The live field has already changed, so this is a success without a queued edit. A
            // component with no origin ends here too.
            if (!path) {
                outNote = "set live; it cannot be saved: the target is not in the component's file";
                return true;
            }
            fileValue = *path;
        }
    }
    if (auto edit = FieldEdit(edited, entry->name, fileValue)) {
        Remember(std::move(*edit));
    }
    return true;
}

// Climbs from the target, gathering names in `below`, until it meets a template root or a
// top-level object that `file` can name. Reaching the top without one gives nullopt.
std::optional<std::string> InspectorModel::FilePathOf(const engine::SceneObject& target,
                                                      const std::string& file) const {
    std::string below;
    for (const engine::SceneObject* at = &target; at != nullptr;) {
        const engine::ContentOrigin* origin = content_->Origins().Trace(*at);
        const engine::Transform* parent = at->GetTransform().Parent();
        if (origin != nullptr && origin->pointer == "/template") {
            if (&at->GetScene() == &world_.Templates() && origin->file != file) {
                // Another template's root, by id.
                return "@" + origin->file.substr(0, origin->file.size() - std::string_view(".json").size());
            }
            // Within one template, paths start below its root: the root is ".", a direct child
            // Hand is "Hand".
            if (origin->file == file) {
                return below.empty() ? std::string(".") : below;
            }
        }
        // In a scene file the path includes the top-level object: Thrower1 gathers "Thrower1",
        // then "Enemies/Thrower1", and returns "Level/Enemies/Thrower1" at Level. The rfind from 0
        // is a starts-with test.
        if (origin != nullptr && origin->file == file && parent == nullptr &&
            origin->pointer.rfind("/objects/", 0) == 0) {
            return below.empty() ? at->Name() : at->Name() + "/" + below;
        }
        below = below.empty() ? at->Name() : at->Name() + "/" + below;
        at = parent != nullptr ? &parent->Object() : nullptr;
    }
    return std::nullopt;
}

std::optional<PendingEdit> InspectorModel::ObjectEdit(const engine::SceneObject& object, const char* key,
                                                      const nlohmann::json& value) const {
    const engine::ContentOrigin* origin = content_ != nullptr ? content_->Origins().Trace(object) : nullptr;
    if (origin == nullptr) {
        return std::nullopt;  // made at run time: there is no node to write
    }
    PendingEdit edit;
    edit.label = object.Name() + ": " + key;
    edit.target = ContentTarget{origin->file, origin->pointer + "/" + key};
    edit.value = value;
    if (origin->file != HomeFile(object)) {
        edit.note =
            "part of a copy of " + origin->file + ": saving writes that template (every copy changes)";
    }
    // For an instance, the target stays the copy's own node and templateTarget names the same key
    // on the template's root, so saving can go to either. This note replaces the one above.
    if (!origin->instanceOf.empty()) {
        if (engine::SceneObject* root = content_->Template(origin->instanceOf)) {
            if (const engine::ContentOrigin* own = content_->Origins().Find(*root)) {
                edit.templateTarget = ContentTarget{own->file, own->pointer + "/" + key};
                edit.note = "a copy of " + origin->instanceOf + ": saving writes this copy's override";
            }
        }
    }
    return edit;
}

// The field name is escaped to stay a single pointer step. No templateTarget is set, so these
// edits have one destination.
std::optional<PendingEdit> InspectorModel::FieldEdit(const engine::Component& component,
                                                     const std::string& field,
                                                     const nlohmann::json& value) const {
    const engine::ContentOrigin* origin = content_->Origins().Trace(component);
    if (origin == nullptr) {
        return std::nullopt;
    }
    PendingEdit edit;
    edit.label = component.Object().Name() + ": " + component.Type().name + "." + field;
    edit.target = ContentTarget{origin->file, origin->pointer + "/" + EscapeToken(field)};
    edit.value = value;
    if (origin->file != HomeFile(component.Object())) {
        edit.note =
            "comes with a copy of " + origin->file + ": saving writes that template (every copy changes)";
    }
    return edit;
}

// An edit with an equal target is replaced in place, so dragging a value from 1 to 5 leaves one
// queued edit, holding 5.
void InspectorModel::Remember(PendingEdit edit) {
    for (PendingEdit& earlier : edits_) {
        if (earlier.target == edit.target) {
            earlier = std::move(edit);
            return;
        }
    }
    edits_.push_back(std::move(edit));
}

}  // namespace app
