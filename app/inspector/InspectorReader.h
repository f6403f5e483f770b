#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {
class World;
class ContentDatabase;
}  // namespace engine

namespace app {

// Reads an inspector edit into a live field: references are paths in the active scene ("Level/Enemies")
// or template roots ("@templates/Bullet"); errors are kept, with where in the value they are.
class InspectorReader : public engine::FieldReader {
public:
    InspectorReader(engine::World& world, engine::ContentDatabase& content)
        : world_(world), content_(content) {}

    void Error(const std::string& message) override;
    void Enter(std::string_view key) override { tokens_.emplace_back(key); }
    void Enter(std::size_t index) override { tokens_.push_back(std::to_string(index)); }
    void Leave() override { tokens_.pop_back(); }
    engine::SceneObject* ResolveObject(std::string_view path) override;
    engine::Asset* ResolveAsset(std::string_view id) override;

    const std::vector<std::string>& Errors() const { return errors_; }

private:
    engine::World& world_;
    engine::ContentDatabase& content_;
    std::vector<std::string> tokens_;
    std::vector<std::string> errors_;
};

}  // namespace app
