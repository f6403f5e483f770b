/*
 * Walks a scene's object trees and the container's own constructed objects to inject them, runs
 * the one-time initialisation, and logs binding errors.
 */
#include "engine/core/Container.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

void InjectTree(SceneObject& object, Container& container) {
    for (size_t i = 0; i < object.Components().size(); ++i) {
        object.Components()[i]->Inject(container);
    }
    for (Transform* child : object.GetTransform().Children()) {
        InjectTree(child->Object(), container);
    }
}

}  // namespace

void Container::InjectScene(Scene& scene) {
    const std::vector<SceneObject*> roots = scene.Roots();
    for (SceneObject* root : roots) {
        InjectTree(*root, *this);
    }
}

void Container::InjectConstructed() {
    // The two lists are filled together, so entry i of one belongs to entry i of the other.
    for (size_t i = 0; i < injectors_.size(); ++i) {
        injectors_[i](injectTargets_[i], *this);
    }
}

void Container::InitializeAll() {
    if (initialized_) {
        return;
    }
    // Set before the loop, so an Initialize that calls back here returns at once. Objects bound
    // during the loop are still reached, because the size is read again on each pass.
    initialized_ = true;
    for (size_t i = 0; i < initializables_.size(); ++i) {
        initializables_[i]->Initialize();
    }
}

void Container::MissingBinding(const std::type_info& type) const {
    log_.Error("Container: nothing is bound as {}", SimpleTypeName(type));
}

void Container::DuplicateBinding(const std::type_info& type) const {
    log_.Error("Container: {} is bound twice; the later binding wins", SimpleTypeName(type));
}

}  // namespace engine
