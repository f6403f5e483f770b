#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentDatabase.h"
#include "engine/core/Fields.h"

namespace engine {

class Component;
class Scene;
class SceneObject;
class Transform;

// Reads the field values of one content file, reporting errors at their JSON pointer.
class ContentFieldReader : public FieldReader {
public:
    ContentFieldReader(ContentDatabase& database, const ContentDatabase::File& file)
        : database_(database), file_(file) {}

    void Error(const std::string& message) override;
    void Enter(std::string_view key) override { tokens_.emplace_back(key); }
    void Enter(std::size_t index) override { tokens_.push_back(std::to_string(index)); }
    void Leave() override { tokens_.pop_back(); }
    SceneObject* ResolveObject(std::string_view path) override;
    Asset* ResolveAsset(std::string_view id) override { return database_.FindAsset(id); }

    // Paths without '@' resolve against these: the template root, or the roots a scene file made.
    void SetTemplateRoot(SceneObject* root) { templateRoot_ = root; }
    void AddSceneRoot(SceneObject* root) { sceneRoots_.push_back(root); }
    void AllowLocalPaths(bool allow) { allowLocal_ = allow; }

    // The database being read (for readers that look types up, such as state behaviours).
    ContentDatabase& Database() const { return database_; }
    std::vector<std::string>& Tokens() { return tokens_; }
    std::string Pointer() const;
    std::size_t ErrorCount() const { return errors_; }
    const ContentDatabase::File& GetFile() const { return file_; }

private:
    ContentDatabase& database_;
    const ContentDatabase::File& file_;
    std::vector<std::string> tokens_;
    SceneObject* templateRoot_ = nullptr;
    std::vector<SceneObject*> sceneRoots_;
    bool allowLocal_ = true;
    std::size_t errors_ = 0;
};

// Turns object nodes into scene objects in two passes: first every object and component of the file
// (so references can point anywhere in it), then every component's fields.
class ObjectBuilder {
public:
    ObjectBuilder(ContentDatabase& database, ContentFieldReader& reader, Scene& scene)
        : database_(database), reader_(reader), scene_(scene) {}

    SceneObject* Build(const nlohmann::json& node, Transform* parent);
    void ReadFields();
    // Reads the fields of at most `count` more components; true once every component's fields are read.
    bool ReadFields(std::size_t count);
    std::size_t FieldsPending() const { return pending_.size() - nextPending_; }
    std::size_t FieldsTotal() const { return pending_.size(); }

private:
    struct Pending {
        const nlohmann::json* json;
        Component* component;
        std::vector<std::string> tokens;
    };

    void ApplyProperties(const nlohmann::json& node, SceneObject& object);
    void AddComponents(const nlohmann::json& list, SceneObject& object);
    void AddChildren(const nlohmann::json& list, SceneObject& object);

    ContentDatabase& database_;
    ContentFieldReader& reader_;
    Scene& scene_;
    std::vector<Pending> pending_;
    std::size_t nextPending_ = 0;
};

}  // namespace engine
