/*
 * Drives one running game frame by frame and copies object trees between scenes. Frame advances
 * the clock once, then alternates the active scene's own passes with ranges of phase events, and
 * frees destroyed objects last. Copying runs in two passes under a suspended lifecycle: the first
 * builds the whole tree and records original-to-copy pairs, the second copies fields through that
 * record. The active scene may only be swapped between frames, because Frame holds a reference to
 * it throughout.
 */
#include "engine/core/World.h"

#include <cassert>

#include "engine/core/Fields.h"
#include "engine/core/MissingService.h"

namespace engine {

// Members initialise in declaration order, whatever the order here: the scheduler takes a
// reference to time_, and both scenes receive this World before its construction has finished.
World::World(WorldOptions options)
    : log_(std::make_unique<Log>(options.logName)),
      random_(options.seed),
      routines_(std::make_unique<RoutineScheduler>(time_)),
      templates_(std::make_unique<Scene>(*this, "Templates", true)),
      activeScene_(std::make_unique<Scene>(*this, "Main")) {}

World::~World() {
    // Scenes go first: their destroy hooks may still use services.
    activeScene_.reset();
    templates_.reset();
    // Popping one by one fixes the order, which destroying the vector whole would not promise. A
    // service replaced through Adopt keeps its predecessor's slot, so it goes at that slot's turn.
    while (!services_.empty()) {
        services_.pop_back();  // newest first
    }
}

Scene& World::ReplaceActiveScene(std::string name) {
    assert(!inFrame_ && "replace the scene between frames");
    activeScene_.reset();
    activeScene_ = std::make_unique<Scene>(*this, std::move(name));
    return *activeScene_;
}

Scene& World::AdoptActiveScene(std::unique_ptr<Scene> scene) {
    assert(!inFrame_ && "replace the scene between frames");
    assert(scene && &scene->GetWorld() == this && !scene->IsDormant());
    activeScene_->Clear();
    activeScene_ = std::move(scene);
    return *activeScene_;
}

void World::Frame(float realDelta) {
    inFrame_ = true;
    time_.BeginFrame(realDelta);
    Scene& scene = *activeScene_;
    scene.RunPendingStarts();
    RaisePhases(FramePhase::Input, FramePhase::DebugLines);
    // Game time left over carries to the next frame. With a 0.02 step, time at 0.05 and the fixed
    // clock at 0, two steps run (0.02, 0.04); the third would reach 0.06, so 0.01 waits. A frame
    // may run no step at all.
    while (time_.NextFixedStep()) {
        // While this is set, DeltaTime and GameTime read the fixed clock, for the updates and the
        // physics phase alike.
        time_.SetInFixedStep(true);
        scene.FixedUpdate();
        RaisePhases(FramePhase::PhysicsStep, FramePhase::PhysicsStep);
        time_.SetInFixedStep(false);
    }
    // A second pass, so that components which became pending during the input phases or fixed
    // steps start before this frame's Update.
    scene.RunPendingStarts();
    scene.Update();
    routines_->Tick();
    RaisePhases(FramePhase::Navigation, FramePhase::Animators);
    scene.LateUpdate();
    RaisePhases(FramePhase::CameraRig, FramePhase::Audio);
    scene.FlushDestroyed();
    // The template store gets no other pass in a frame, so its queued destructions are carried out
    // here.
    templates_->FlushDestroyed();
    inFrame_ = false;
}

// Frame names its ranges by their end phases: one added between Navigation and Animators is raised
// automatically, but one added after Audio is not until a range reaches it.
void World::RaisePhases(FramePhase first, FramePhase last) {
    for (auto phase = static_cast<size_t>(first); phase <= static_cast<size_t>(last); ++phase) {
        phases_[phase].Raise();
    }
}

void World::ReportMissing(const std::type_info& type) {
    MissingService missing(type);
    log_->Error("{}", missing.what());
    throw missing;
}

namespace {

// Builds parents before children and leaves component fields at their defaults; each component
// pair is queued for the later field copy.
SceneObject& CloneTree(const SceneObject& original, Scene& scene, Transform* parent, CloneContext& context,
                       std::vector<std::pair<Component*, Component*>>& pairs) {
    SceneObject& copy = scene.CreateObject(original.Name(), parent);
    copy.SetActive(original.ActiveSelf());
    copy.SetLayer(original.Layer());
    copy.SetTag(original.Tag());
    const Transform& from = original.GetTransform();
    Transform& to = copy.GetTransform();
    to.SetLocalPositionAndRotation(from.LocalPosition(), from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    context.Map(&original, &copy);
    copy.SetPrototype(original);
    for (const auto& component : original.Components()) {
        // Destroyed components and those whose type has no create function are left out, so they
        // get no mapping and no pair.
        if (component->IsDestroyed() || component->Type().create == nullptr) {
            continue;
        }
        std::unique_ptr<Component> fresh = component->Type().create();
        fresh->SetEnabled(component->Enabled());
        Component* added = copy.AddComponent(std::move(fresh), component->Type());
        context.Map(component.get(), added);
        added->SetPrototype(*component);
        pairs.emplace_back(component.get(), added);
    }
    for (Transform* child : from.Children()) {
        if (!child->Object().IsDestroyed()) {
            CloneTree(child->Object(), scene, &to, context, pairs);
        }
    }
    return copy;
}

// `from` and `to` are the caller's, emptied here: one pair serves every component of a copy, so the field
// lists grow once per copy instead of once per component.
void CopyComponentFields(Component& destination, Component& source, const CloneContext& context,
                         FieldCollector& from, FieldCollector& to) {
    from.entries.clear();
    to.entries.clear();
    source.Reflect(from);
    destination.Reflect(to);
    // Fields are matched by position, not by name, so Reflect must list them in the same order for
    // both instances. The shorter list ends the copy.
    for (size_t i = 0; i < from.entries.size() && i < to.entries.size(); ++i) {
        to.entries[i].ops->copy(to.entries[i].value, from.entries[i].value, context);
    }
}

SceneObject& CopyInto(Scene& scene, const SceneObject& original, Transform* parent, const glm::vec3* position,
                      const glm::quat* rotation) {
    scene.SuspendLifecycle();
    CloneContext context;
    std::vector<std::pair<Component*, Component*>> pairs;
    SceneObject& copy = CloneTree(original, scene, parent, context, pairs);
    // The pose is in world space and replaces the copied local one, under a parent too. It applies
    // only when both parts are given.
    if (position != nullptr && rotation != nullptr) {
        copy.GetTransform().SetPositionAndRotation(*position, *rotation);
    }
    // Every copy exists before any field is copied, so inner references find their counterparts.
    FieldCollector from;
    FieldCollector to;
    for (auto& [source, destination] : pairs) {
        CopyComponentFields(*destination, *source, context, from, to);
    }
    // Waking waits until here so hooks see copied fields and the final pose; passing the copy
    // limits it to this subtree.
    scene.ResumeLifecycle(&copy);
    return copy;
}

}  // namespace

SceneObject& World::Instantiate(const SceneObject& original, Transform* parent) {
    // The parent decides the scene, so a copy placed under a template joins the dormant store and
    // its hooks do not run.
    Scene& scene = parent != nullptr ? parent->Object().GetScene() : *activeScene_;
    return CopyInto(scene, original, parent, nullptr, nullptr);
}

SceneObject& World::InstantiateInto(Scene& scene, const SceneObject& original, Transform* parent) {
    if (parent != nullptr && &parent->Object().GetScene() != &scene) {
        // A parent from another scene is dropped and the copy becomes a root of the requested
        // scene.
        parent = nullptr;
    }
    return CopyInto(scene, original, parent, nullptr, nullptr);
}

SceneObject& World::Instantiate(const SceneObject& original, const glm::vec3& position,
                                const glm::quat& rotation, Transform* parent) {
    Scene& scene = parent != nullptr ? parent->Object().GetScene() : *activeScene_;
    return CopyInto(scene, original, parent, &position, &rotation);
}

}  // namespace engine
