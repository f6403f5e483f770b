#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class World;
class Scene;
class ContentDatabase;
class SceneBuild;

// A content scene loaded in the background. Its objects are built a slice per step into a scene of their
// own, asleep and out of the running scene's sight; progress runs 0..0.9 while building and holds at 0.9
// until activation is allowed. Then the next step replaces the active scene by the new one and brings it
// up as LoadScene does, with a fresh container (the old one's bindings belong to the old scene). A scene
// that turns out broken is thrown away whole and the running scene stays.
class SceneLoadOperation {
public:
    static constexpr float BuiltProgress = 0.9f;

    SceneLoadOperation(World& world, ContentDatabase& content, std::string sceneId,
                       std::size_t unitsPerStep = DefaultUnitsPerStep);
    ~SceneLoadOperation();
    SceneLoadOperation(const SceneLoadOperation&) = delete;
    SceneLoadOperation& operator=(const SceneLoadOperation&) = delete;

    const std::string& SceneId() const { return sceneId_; }
    float Progress() const;
    // True once the scene is active, or the load failed.
    bool IsDone() const { return state_ == State::Active || state_ == State::Failed; }
    bool Failed() const { return state_ == State::Failed; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

    // Between frames only: builds the next slice or, once built and allowed, activates the scene.
    void Step();

private:
    enum class State { Building, Built, Active, Failed };
    static constexpr std::size_t DefaultUnitsPerStep = 64;

    void Activate();

    World& world_;
    ContentDatabase& content_;
    std::string sceneId_;
    std::size_t unitsPerStep_;
    std::unique_ptr<Scene> staged_;
    std::unique_ptr<SceneBuild> build_;
    State state_ = State::Building;
    bool allowActivation_ = true;
};

}  // namespace engine
