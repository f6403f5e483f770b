/*
 * Runs a scene load as a small state machine: Building goes to Built or Failed, and Built goes to
 * Active. Each Step makes at most one such move, working on a staged scene that the world doesn't
 * adopt until Activate. The build is dropped as soon as it completes, so build_ may be used in the
 * Building state only.
 */
#include "engine/assets/SceneLoadOperation.h"

#include "engine/assets/ContentDatabase.h"
#include "engine/assets/SceneBuild.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Container.h"
#include "engine/core/World.h"

namespace engine {

SceneLoadOperation::SceneLoadOperation(World& world, ContentDatabase& content, std::string sceneId,
                                       std::size_t unitsPerStep)
    : world_(world), content_(content), sceneId_(std::move(sceneId)), unitsPerStep_(unitsPerStep) {
    staged_ = std::make_unique<Scene>(world_, sceneId_);
    staged_->SuspendLifecycle();  // held until the scene is brought up
    // The build adds a hold of its own and lets it go when reset; the hold above remains for
    // BringUpScene to release.
    build_ = std::make_unique<SceneBuild>(content_, sceneId_, *staged_);
}

SceneLoadOperation::~SceneLoadOperation() {
    // The build refers to the staged scene and resumes its lifecycle when destroyed, so it has to
    // go first.
    build_.reset();
    staged_.reset();
}

float SceneLoadOperation::Progress() const {
    switch (state_) {
        case State::Building:
            // A half-finished build reports 0.9 * 0.5 = 0.45.
            return BuiltProgress * build_->Fraction();
        case State::Built:
            return BuiltProgress;
        case State::Active:
            return 1.0f;
        case State::Failed:
            break;
    }
    return 0.0f;
}

void SceneLoadOperation::Step() {
    if (state_ == State::Building) {
        if (!build_->Step(unitsPerStep_)) {
            return;
        }
        const bool ok = build_->Ok();
        build_.reset();
        if (!ok) {
            world_.GetLog().Error("Can't load the scene '{}': its content is broken", sceneId_);
            staged_.reset();
            state_ = State::Failed;
            return;
        }
        state_ = State::Built;
        return;  // activation comes at the earliest one step later, as progress has shown 0.9 by then
    }
    if (state_ == State::Built && allowActivation_) {
        Activate();
    }
}

// Leaves staged_ empty, as the world takes the scene over. The state turns Active before the
// bring-up, so hooks that run during it already see the load as done.
void SceneLoadOperation::Activate() {
    Scene& scene = world_.AdoptActiveScene(std::move(staged_));
    // A fresh composition root: the old container's bindings point into the scene that just went.
    Container& container = world_.Emplace<Container>(world_.GetLog());
    state_ = State::Active;
    BringUpScene(scene, container);
    world_.GetLog().Info("scene '{}' is active", sceneId_);
}

}  // namespace engine
