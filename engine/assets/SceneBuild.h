#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string_view>

#include "engine/assets/ContentDatabase.h"

namespace engine {

class Scene;
class ContentFieldReader;
class ObjectBuilder;

// Builds a scene file's objects into a scene a piece at a time, so a big scene can be spread over frames:
// first the root objects (each with its whole subtree), then every component's fields (references may
// point anywhere in the file, so they wait until every object exists). The scene's lifecycle is held
// suspended from construction until ReleaseLifecycle (or destruction): no hook of the new objects runs
// while they are half made.
class SceneBuild {
public:
    static constexpr std::size_t Everything = std::numeric_limits<std::size_t>::max();

    SceneBuild(ContentDatabase& content, std::string_view id, Scene& scene);
    ~SceneBuild();
    SceneBuild(const SceneBuild&) = delete;
    SceneBuild& operator=(const SceneBuild&) = delete;

    // Does up to `units` more work: one unit is a root object or one component's fields. True once the
    // build is complete (also when it failed: check Ok).
    bool Step(std::size_t units);
    bool Complete() const { return complete_; }
    // No error so far (a missing scene is one).
    bool Ok() const;
    // How far the build is, 0..1.
    float Fraction() const;
    // Lets the scene's lifecycle run again (once); the caller decides when the new objects wake.
    void ReleaseLifecycle();

private:
    ContentDatabase& content_;
    Scene& scene_;
    const ContentDatabase::File* file_ = nullptr;
    const nlohmann::json* objects_ = nullptr;
    std::unique_ptr<ContentFieldReader> reader_;
    std::unique_ptr<ObjectBuilder> builder_;
    std::size_t nextRoot_ = 0;
    std::size_t rootCount_ = 0;
    bool complete_ = false;
    bool holdsLifecycle_ = true;
};

}  // namespace engine
