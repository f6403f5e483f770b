/*
 * Keeps the world's single background load and moves it on by one step per Advance. Requests are
 * refused while a load is unfinished, and a refusal leaves the current load untouched.
 */
#include "engine/assets/SceneLoading.h"

#include "engine/assets/ContentDatabase.h"
#include "engine/assets/SceneLoadOperation.h"
#include "engine/core/World.h"

namespace engine {

SceneLoading::SceneLoading(World& world) : world_(world) {}
SceneLoading::~SceneLoading() = default;

// The returned pointer is owned here and stays valid until a later successful request replaces the
// operation, so callers shouldn't keep it beyond that.
SceneLoadOperation* SceneLoading::LoadSceneAsync(std::string_view sceneId) {
    auto* content = world_.Find<ContentDatabase>();
    if (content == nullptr) {
        world_.GetLog().Error("Can't load the scene '{}': there is no content", sceneId);
        return nullptr;
    }
    if (current_ != nullptr && !current_->IsDone()) {
        world_.GetLog().Error("Can't load the scene '{}' while '{}' is loading", sceneId,
                              current_->SceneId());
        return nullptr;
    }
    current_ = std::make_unique<SceneLoadOperation>(world_, *content, std::string(sceneId));
    return current_.get();
}

// Activated or Failed is returned once, by the call whose step finished the load; later calls
// return Idle until another load starts.
SceneLoadingStep SceneLoading::Advance() {
    // A finished load is kept until the next one starts: whoever asked may still read it.
    if (current_ == nullptr || current_->IsDone()) {
        return SceneLoadingStep::Idle;
    }
    current_->Step();
    if (!current_->IsDone()) {
        return SceneLoadingStep::Loading;
    }
    return current_->Failed() ? SceneLoadingStep::Failed : SceneLoadingStep::Activated;
}

SceneLoadingStep AdvanceSceneLoading(World& world) {
    SceneLoading* loading = world.Find<SceneLoading>();
    return loading != nullptr ? loading->Advance() : SceneLoadingStep::Idle;
}

}  // namespace engine
