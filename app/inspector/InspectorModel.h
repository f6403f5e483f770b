#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/inspector/PendingEdit.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class World;
class ContentDatabase;
class Component;
class SceneObject;
}  // namespace engine

namespace app {

// One reflected field as the inspector shows it, its value in the form content files write it.
struct InspectorField {
    std::string name;
    std::string typeName;
    engine::FieldKind kind = engine::FieldKind::Other;
    int size = 0;
    engine::FieldLimits limits;
    nlohmann::json value;
};

struct InspectorComponent {
    engine::Ref<engine::Component> component;
    std::string typeName;
    std::vector<InspectorField> fields;
    // Where its fields are written ("file#pointer"); empty for a component made at run time.
    std::string source;
    // Set when the component came with a copy of a template: its fields live in that template's file.
    std::string templateFile;
};

struct HierarchyRow {
    engine::SceneObject* object = nullptr;
    int depth = 0;
};

enum class TransformPart { Position, Rotation, Scale };

// What the developer inspector shows and does, without any drawing: the active scene's tree, the picked
// object's transform and reflected fields, live edits (clamped to each field's range) and the edits
// waiting to be saved to the content files they came from. The panel draws it; tests drive it directly.
class InspectorModel {
public:
    explicit InspectorModel(engine::World& world);

    // The active scene depth-first; with a search text, only objects whose name holds it (any case) and
    // the ancestors that lead to them.
    void Hierarchy(std::string_view search, std::vector<HierarchyRow>& out) const;
    // "Level/Enemies/Thrower1": the path Scene::Find takes.
    static std::string PathOf(const engine::SceneObject& object);

    void Pick(engine::SceneObject* object);
    engine::SceneObject* Picked() const { return picked_.Get(); }
    // Picks the object whose collider the main camera's ray through `screen` (pixels, as the pointer
    // reports them) meets first; false when it meets nothing.
    bool PickAt(const glm::vec2& screen);

    // The picked object's components and their fields as they are now (empty when nothing is picked).
    const std::vector<InspectorComponent>& Components();
    // Where the picked object's node is written; empty for an object made at run time.
    std::string Source() const;
    // The template the picked object is a copy of (its node is an instance), or empty.
    std::string CopyOf() const;

    glm::vec3 TransformValue(TransformPart part) const;
    // Local position, Euler degrees or scale (a scale is kept above zero).
    bool SetTransform(TransformPart part, const glm::vec3& value, std::string& outNote);
    // Sets one field from its JSON form: numbers are clamped to the field's range (said on `outNote`);
    // a value that does not fit the field changes nothing and gives false with the reason. References
    // are scene paths (PathOf) or "@template".
    bool SetField(std::size_t component, std::string_view field, nlohmann::json value, std::string& outNote);

    // Objects of the scene a reference field can point at, by path; assets an asset field can hold, by id;
    // an enumeration's names.
    void ReferenceChoices(std::size_t component, std::string_view field,
                          std::vector<std::string>& outPaths) const;
    void AssetChoices(std::size_t component, std::string_view field, std::vector<std::string>& outIds) const;
    void EnumChoices(std::size_t component, std::string_view field, std::vector<std::string>& outNames) const;

    // Read-only: the routines the picked object's components run, and the tweens aimed at it.
    void Routines(std::vector<std::string>& out) const;
    void Tweens(std::vector<std::string>& out) const;
    // Read-only: the events the picked object's components listen to, "Listener: Event" in component
    // order, a line per subscription (only those made with their owner named are known).
    void Subscriptions(std::vector<std::string>& out) const;

    const std::vector<PendingEdit>& Edits() const { return edits_; }
    void ClearEdits() { edits_.clear(); }

private:
    static std::vector<engine::Component*> LiveComponents(const engine::SceneObject& object);
    const engine::FieldEntry* FindEntry(std::size_t component, std::string_view field,
                                        engine::FieldCollector& fields) const;
    // Queues an edit for saving, replacing an earlier one of the same value.
    void Remember(PendingEdit edit);
    std::optional<PendingEdit> ObjectEdit(const engine::SceneObject& object, const char* key,
                                          const nlohmann::json& value) const;
    std::optional<PendingEdit> FieldEdit(const engine::Component& component, const std::string& field,
                                         const nlohmann::json& value) const;
    // A reference's text in the file its field is saved to.
    std::optional<std::string> FilePathOf(const engine::SceneObject& target, const std::string& file) const;
    std::string HomeFile(const engine::SceneObject& object) const;

    engine::World& world_;
    engine::ContentDatabase* content_ = nullptr;
    engine::Ref<engine::SceneObject> picked_;
    std::vector<InspectorComponent> components_;
    std::vector<PendingEdit> edits_;
};

}  // namespace app
