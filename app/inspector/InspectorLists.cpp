// The inspector's lists: what a field can be set to, and what the picked object has running.

#include <fmt/format.h>

#include <algorithm>

#include "app/inspector/InspectorModel.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace app {
namespace {

// The switch has no default label, so a build with switch warnings on can point here when a kind
// is added. The last return covers a value outside the named kinds.
std::string WaitName(engine::WaitKind wait) {
    switch (wait) {
        case engine::WaitKind::None:
            return "running";
        case engine::WaitKind::Frame:
            return "next frame";
        case engine::WaitKind::GameTime:
            return "game seconds";
        case engine::WaitKind::RealTime:
            return "real seconds";
        case engine::WaitKind::Until:
            return "until a condition";
        case engine::WaitKind::While:
            return "while a condition";
        case engine::WaitKind::Other:
            return "another routine or tween";
    }
    return "waiting";
}

std::string TweenName(engine::TweenKind kind) {
    switch (kind) {
        case engine::TweenKind::Move:
            return "move";
        case engine::TweenKind::LocalMove:
            return "local move";
        case engine::TweenKind::Rotate:
            return "rotate";
        case engine::TweenKind::LocalRotate:
            return "local rotate";
        case engine::TweenKind::LocalScale:
            return "scale";
        case engine::TweenKind::Float:
            return "number";
        case engine::TweenKind::Color:
            return "colour";
        case engine::TweenKind::Callback:
            return "delayed call";
        case engine::TweenKind::Sequence:
            return "sequence";
    }
    return "tween";
}

}  // namespace

// Appends to the output without clearing it. A field that is unknown or does not take objects has
// no acceptance function to ask and adds nothing.
void InspectorModel::ReferenceChoices(std::size_t component, std::string_view field,
                                      std::vector<std::string>& outPaths) const {
    engine::FieldCollector fields;
    const engine::FieldEntry* entry = FindEntry(component, field, fields);
    if (entry == nullptr || entry->ops->acceptsObject == nullptr) {
        return;
    }
    std::vector<HierarchyRow> rows;
    Hierarchy("", rows);
    for (const HierarchyRow& row : rows) {
        // The field's own type decides what fits, so the list offers only objects that the field
        // accepts.
        if (entry->ops->acceptsObject(*row.object)) {
            outPaths.push_back(PathOf(*row.object));
        }
    }
}

void InspectorModel::AssetChoices(std::size_t component, std::string_view field,
                                  std::vector<std::string>& outIds) const {
    engine::FieldCollector fields;
    const engine::FieldEntry* entry = FindEntry(component, field, fields);
    // Besides a field that takes assets, this needs a content database; without one the list stays
    // as it was.
    if (entry == nullptr || entry->ops->acceptsAsset == nullptr || content_ == nullptr) {
        return;
    }
    std::vector<engine::Asset*> assets;
    content_->FindAssets(assets);
    for (engine::Asset* asset : assets) {
        if (entry->ops->acceptsAsset(*asset)) {
            outIds.push_back(asset->Id());
        }
    }
}

// The names come from the field's type, so nothing in the scene is searched. A field that is not
// an enum leaves the output untouched.
void InspectorModel::EnumChoices(std::size_t component, std::string_view field,
                                 std::vector<std::string>& outNames) const {
    engine::FieldCollector fields;
    const engine::FieldEntry* entry = FindEntry(component, field, fields);
    if (entry != nullptr && entry->ops->names != nullptr) {
        entry->ops->names(outNames);
    }
}

void InspectorModel::Routines(std::vector<std::string>& out) const {
    const engine::SceneObject* object = picked_.Get();
    if (object == nullptr) {
        return;
    }
    std::vector<engine::RoutineInfo> routines;
    for (engine::Component* component : LiveComponents(*object)) {
        // The vector is reused between components, so it is emptied to keep one component's
        // routines from being printed under the next one's name.
        routines.clear();
        world_.Routines().ListOwnedBy(*component, routines);
        for (const engine::RoutineInfo& routine : routines) {
            std::string line = component->Type().name + ": " + WaitName(routine.wait);
            // Only waits on a clock have a time left to show, as in "game seconds, 1.50 s left"
            // after the component's type name.
            if (routine.wait == engine::WaitKind::GameTime || routine.wait == engine::WaitKind::RealTime) {
                line += fmt::format(", {:.2f} s left", routine.secondsLeft);
            }
            out.push_back(std::move(line));
        }
    }
}

void InspectorModel::Tweens(std::vector<std::string>& out) const {
    const engine::SceneObject* object = picked_.Get();
    const auto* tweens = world_.Find<engine::Tweens>();
    if (object == nullptr || tweens == nullptr) {
        return;
    }
    // Targets are matched as untyped addresses. A base class part can sit at a different address
    // from the whole object, so both are listed, and the transform too; dropping one could hide
    // tweens that were started on that pointer.
    std::vector<const void*> targets{object, static_cast<const engine::Trackable*>(object),
                                     &object->GetTransform()};
    for (engine::Component* component : LiveComponents(*object)) {
        // Both addresses are needed here for the same reason as for the object above.
        targets.push_back(component);
        targets.push_back(static_cast<const engine::Trackable*>(component));
    }
    std::vector<engine::TweenInfo> found;
    tweens->ListTargeting(targets, found);
    for (const engine::TweenInfo& tween : found) {
        // A moving tween might read "move: 0.50 of 2.00 s, 3 loops, paused". A loop count of 1 is
        // left out as the plain case; any other count is printed as it stands.
        out.push_back(fmt::format("{}: {:.2f} of {:.2f} s{}{}", TweenName(tween.kind), tween.position,
                                  tween.duration,
                                  tween.loops != 1 ? fmt::format(", {} loops", tween.loops) : std::string(),
                                  tween.paused ? ", paused" : ""));
    }
}

// Works backwards: it visits the world's listed events and keeps those with a listener among the
// picked object's components. The cost therefore grows with the events in the whole world, not
// just with the picked object.
void InspectorModel::Subscriptions(std::vector<std::string>& out) const {
    const engine::SceneObject* object = picked_.Get();
    if (object == nullptr) {
        return;
    }
    const std::vector<engine::Component*> components = LiveComponents(*object);
    // One list per component, at the same index as in the components, so the output stays grouped
    // although the events arrive in another order.
    std::vector<std::vector<std::string>> byComponent(components.size());
    std::vector<const engine::Trackable*> listeners;
    world_.Lives().Events().ForEach([&](const engine::ListedEvent& event) {
        listeners.clear();
        event.Listeners(listeners);
        for (const engine::Trackable* listener : listeners) {
            for (std::size_t i = 0; i < components.size(); ++i) {
                // The component is cast to the base type that listeners are held as, so both sides
                // compare the same part of the object. A component listed twice by one event gives
                // two lines.
                if (listener == static_cast<const engine::Trackable*>(components[i])) {
                    byComponent[i].push_back(components[i]->Type().name + ": " +
                                             (event.Name() != nullptr ? event.Name() : "an unnamed event"));
                }
            }
        }
    });
    for (std::vector<std::string>& lines : byComponent) {
        // Each line in a group starts with the same type name, so this sorts by event name and the
        // list does not depend on the order of the visit.
        std::sort(lines.begin(), lines.end());
        out.insert(out.end(), lines.begin(), lines.end());
    }
}

}  // namespace app
