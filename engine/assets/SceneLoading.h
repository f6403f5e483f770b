#pragma once

#include <memory>
#include <string_view>

namespace engine {

class World;
class SceneLoadOperation;

// What the last step between frames did about background scene loading.
enum class SceneLoadingStep { Idle, Loading, Activated, Failed };

// The world's background scene loading: one load at a time, owned here so it outlives the scene that
// asked for it (a finished load stays readable until the next one starts). The host calls Advance between
// frames (a scene can only be swapped outside a frame).
class SceneLoading {
public:
    explicit SceneLoading(World& world);
    ~SceneLoading();
    SceneLoading(const SceneLoading&) = delete;
    SceneLoading& operator=(const SceneLoading&) = delete;

    // Starts loading `sceneId` from the world's content, with activation held back until the caller
    // allows it. Nothing (with an error) when there is no content or another load is under way.
    SceneLoadOperation* LoadSceneAsync(std::string_view sceneId);
    SceneLoadOperation* Current() const { return current_.get(); }

    SceneLoadingStep Advance();

private:
    World& world_;
    std::unique_ptr<SceneLoadOperation> current_;
};

// One step of the world's background loading, if it has any; hosts call it after every frame.
SceneLoadingStep AdvanceSceneLoading(World& world);

}  // namespace engine
