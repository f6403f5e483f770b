/*
 * Keeps two pieces of state in step: the index of the current catalogue and the list of part
 * copies laid out for it. Loading walks the place points, fills each with an owned model or a
 * locked placeholder, hides the surplus points and spreads the rest over the grid. Clearing
 * destroys the copies and has to come before each load, because loading only appends. NextStep,
 * called once a part has been attached, clears, advances and either loads again or reports the
 * end.
 */
#include "game/lobby/GunPartsLoader.h"

#include <algorithm>

#include "engine/core/Container.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/common/DataSaver.h"
#include "game/common/GunPartData.h"
#include "game/common/ILevelsManager.h"
#include "game/levels/IndicesList.h"
#include "game/levels/TutorialDataHolder.h"
#include "game/lobby/GunPartModel.h"
#include "game/lobby/LobbyGunHolder.h"
#include "game/lobby/PlacePointsLayout.h"
#include "game/ui/ClickHandler3D.h"

namespace game {

void GunPartsLoader::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, partsUnlocked, {0, 1000});
    LONGSHOT_FIELD(fields, totalPartsCount, {0, 1000});
    LONGSHOT_FIELD(fields, lockedPart);
    LONGSHOT_FIELD(fields, placePoints);
    LONGSHOT_FIELD(fields, lobbyGunHolder);
    LONGSHOT_FIELD(fields, steps);
    LONGSHOT_FIELD(fields, effects);
}

void GunPartsLoader::Inject(engine::Container& container) {
    _levelsManager = container.TryResolve<ILevelsManager>();
    _saver = container.TryResolve<DataSaver>();
    // Runs here because it needs only the designer's fields, not the services just resolved.
    CheckSteps();
}

void GunPartsLoader::CheckSteps() const {
    engine::Log& log = GetWorld().GetLog();
    const int slots = placePoints ? placePoints->Count() : 0;
    for (const GunPartsSet* step : steps) {
        if (step == nullptr) {
            continue;
        }
        if (step->Count() == 0) {
            log.Error("[GunPartsLoader] The catalogue '{}' has no parts: nothing to assemble", step->Id());
        } else if (step->Count() > slots) {
            // Slots count from 0, so 8 parts on 6 points are reported as parts 6 to 7 not shown.
            log.Error(
                "[GunPartsLoader] The catalogue '{}' has {} parts but the lobby has {} place points; parts "
                "{} to {} are not shown",
                step->Id(), step->Count(), slots, slots, step->Count() - 1);
        }
    }
}

void GunPartsLoader::OnEnable() {
    ClearStep(false);
    // A finished assembly stays empty until the next visit reloads it from the first step.
    if (_currentStepIndex < static_cast<int>(steps.size())) {
        LoadStep();
    }
}

// Null once the index has run past the last step, which is how NextStep recognises the end; a null
// entry in steps gives null as well.
GunPartsSet* GunPartsLoader::CurrentStep() const {
    if (_currentStepIndex < 0 || _currentStepIndex >= static_cast<int>(steps.size())) {
        return nullptr;
    }
    return steps[static_cast<std::size_t>(_currentStepIndex)];
}

// Lays the same step out again, reading the owned indices afresh, so a part acquired since the
// last load turns from a placeholder into a movable model.
void GunPartsLoader::Refresh() {
    ClearStep(false);
    LoadStep();
}

void GunPartsLoader::Reload() {
    _currentStepIndex = 0;
    ClearStep(false);
    LoadStep();
}

IndicesList GunPartsLoader::OwnedIndices(const GunPartsSet& set) const {
    if (_saver != nullptr) {
        // A stored list wins outright; partsUnlocked is not merged into it.
        if (std::optional<IndicesList> stored = _saver->Get<IndicesList>(set.listKey)) {
            return std::move(*stored);
        }
    }
    // Capped by the catalogue: partsUnlocked of 3 with 2 parts gives [0, 1].
    const int unlockedCount = std::min(partsUnlocked, set.Count());
    std::vector<int> owned;
    for (int index = 0; index < unlockedCount; ++index) {
        owned.push_back(index);
    }
    // An empty list reads as [0]: the first part is always owned.
    return IndicesList(std::move(owned));
}

// Expects the previous step to have been cleared. A slot number is also the part's index in the
// catalogue and in the owned list, so the three must keep the same order.
void GunPartsLoader::LoadStep() {
    engine::Log& log = GetWorld().GetLog();
    const GunPartsSet* step = CurrentStep();
    PointsArray* points = placePoints.Get();
    if (step == nullptr || points == nullptr) {
        log.Error("Load Steps failed.");
        return;
    }
    const IndicesList owned = OwnedIndices(*step);
    for (int slot = 0; slot < points->Count(); ++slot) {
        engine::Transform* point = (*points)[slot];
        if (point == nullptr) {
            continue;
        }
        if (slot >= step->Count()) {
            // Hiding the point also takes it out of the grid, since ArrangeActivePoints counts
            // active points only.
            point->Object().SetActive(false);
            continue;
        }
        // An earlier, shorter step may have hidden this point.
        point->Object().SetActive(true);
        const GunPartData* data = (*step)[slot];
        engine::SceneObject* model = data != nullptr ? data->lobbyPart.Get() : nullptr;
        // An owned part without a model is shown as locked too, so its slot is not left empty, and
        // the error names it.
        if (!owned.Contains(slot) || model == nullptr) {
            if (model == nullptr && owned.Contains(slot)) {
                log.Error("[GunPartsLoader] Part {} of '{}' has no lobby model", slot, step->Id());
            }
            LayOutLocked(*point, *step);
            continue;
        }
        engine::SceneObject& copy = GetWorld().Instantiate(*model, point);
        // Gives the copy the model's own local pose, now relative to the place point.
        copy.GetTransform().SetLocalPositionAndRotation(model->GetTransform().LocalPosition(),
                                                        model->GetTransform().LocalRotation());
        GunPart& part = PrepareGunPartModel(copy, step->Type);
        part.Id = slot;
        _parts.emplace_back(&part);
    }
    // Has to wait until each slot has been shown or hidden, because the spacing depends on how
    // many remain.
    ArrangeActivePoints();
}

void GunPartsLoader::LayOutLocked(engine::Transform& point, const GunPartsSet& step) {
    engine::SceneObject* placeholder = lockedPart.Get();
    if (placeholder == nullptr) {
        GetWorld().GetLog().Error("[GunPartsLoader] No locked-part placeholder to lay out");
        return;
    }
    engine::SceneObject& copy = GetWorld().Instantiate(*placeholder, &point);
    GunPart& part = PrepareGunPartModel(copy, step.Type);
    part.IsUnlocked = false;
    // ClearStep spares a part that is not unlocked and carries the chosen index. Placeholders are
    // not unlocked either, so the -1 is what keeps them from being spared.
    part.Id = -1;
    if (auto* tap = copy.GetComponent<ClickHandler3D>()) {
        // Handlers that came with the placeholder are dropped even when the level is too low for
        // the shop; a tap then does nothing.
        tap->ResetHandlers();
        // Without a levels manager the player counts as being on level 1.
        const int level = _levelsManager != nullptr ? _levelsManager->Level() : 1;
        if (TutorialDataHolder::CanShowShopButton(level)) {
            tap->AddHandler([this] {
                // The step and the action are looked up at the tap, so SetShowShopAction may be
                // called after the parts are laid out.
                if (const GunPartsSet* current = CurrentStep(); current != nullptr && _showShopAction) {
                    _showShopAction(current->Type);
                }
            });
        }
    }
    _parts.emplace_back(&part);
}

// Relies on LoadStep having checked placePoints.
void GunPartsLoader::ArrangeActivePoints() {
    PointsArray* points = placePoints.Get();
    std::vector<engine::Transform*> active;
    for (int slot = 0; slot < points->Count(); ++slot) {
        engine::Transform* point = (*points)[slot];
        if (point != nullptr && point->Object().ActiveSelf()) {
            active.push_back(point);
        }
    }
    const std::vector<glm::vec2> layout =
        PlacePointsLayout(static_cast<int>(active.size()), Rows, GridStart, GridEnd, TargetInRow);
    for (std::size_t i = 0; i < active.size() && i < layout.size(); ++i) {
        const glm::vec3 at = active[i]->LocalPosition();
        // The layout's second coordinate goes to z; the height set in the scene is kept.
        active[i]->SetLocalPosition({layout[i].x, at.y, layout[i].y});
    }
}

void GunPartsLoader::ClearStep(bool skipSelectedPart) {
    // Stays -1 when nothing is to be spared, and then all copies are destroyed.
    int kept = -1;
    if (skipSelectedPart && !_parts.empty() && lobbyGunHolder.Get() != nullptr) {
        if (const GunPart* first = _parts.front().Get()) {
            // The type of the first part laid out stands for the whole step when asking the holder
            // for its chosen index.
            kept = lobbyGunHolder->GetPartId(first->Type);
        }
    }
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        GunPart* part = _parts[i].Get();
        if (part == nullptr) {
            continue;
        }
        // The attached part is the one carrying the chosen index (slots and indices agree).
        if (kept >= 0 && part->Id == kept && !part->IsUnlocked) {
            continue;
        }
        part->Object().Destroy();
    }
    // The spared part leaves the list as well, so a later ClearStep no longer reaches it and it
    // stays on the gun.
    _parts.clear();
}

void GunPartsLoader::NextStep() {
    ClearStep(true);
    ++_currentStepIndex;
    if (CurrentStep() != nullptr) {
        LoadStep();
        // Raised after loading, so listeners already find the new step and its parts. The last
        // attachment raises Finished instead, not both.
        _partPlaced.Raise();
    } else {
        _finished.Raise();
    }
}

void GunPartsLoader::SetEffectsActive(bool active) {
    for (const engine::Ref<engine::SceneObject>& effect : effects) {
        if (engine::SceneObject* live = effect.Get()) {
            live->SetActive(active);
        }
    }
}

}  // namespace game
