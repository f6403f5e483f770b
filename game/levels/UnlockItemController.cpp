/*
 * Drives the unlock panel through routines that the victory sequence runs, and stores an item once
 * its meter is full. CompleteStep loads the picture and refreshes the meter's ratio, Show brings
 * up the panel, ActivateFilling counts the win and animates the meter, and the claim button or the
 * sequence then starts the hide. The picture is looked up by the current item count, so it has to
 * be loaded before ActivateFilling raises that count. _isHidden tells a waiter when the panel is
 * gone, and _hiding keeps two hides from overlapping.
 */
#include "game/levels/UnlockItemController.h"

#include "engine/core/Container.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/common/DataSaver.h"
#include "game/common/GunPartData.h"
#include "game/common/GunPartsSet.h"
#include "game/levels/UnlockItemProgression.h"
#include "game/levels/UnlockItemRules.h"
#include "game/levels/UnlockItemView.h"
#include "game/levels/UnlockNewItemPanel.h"

namespace game {

void UnlockItemController::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, unlockedCount, {-1e6, 1e6});
    LONGSHOT_FIELD(fields, items);
    LONGSHOT_FIELD(fields, progression);
    LONGSHOT_FIELD(fields, view);
    LONGSHOT_FIELD(fields, panel);
}

void UnlockItemController::Inject(engine::Container& container) {
    _saver = container.Resolve<DataSaver>();
}

void UnlockItemController::OnEnable() {
    UnlockNewItemPanel* shown = panel.Get();
    Button* claim = shown != nullptr ? shown->claimButton.Get() : nullptr;
    if (claim != nullptr) {
        // Paired with the disconnect in OnDisable, so a disabled controller ignores claims and
        // enabling it again does not connect twice.
        _claimConnection = claim->UpHandler().Connect(this, [this] { Hide(); });
    } else {
        GetWorld().GetLog().Warning("UnlockItemController on '{}' has no claim button", Object().Name());
    }
}

void UnlockItemController::OnDisable() {
    _claimConnection.Disconnect();
}

void UnlockItemController::OnStart() {
    LoadPresentation();
}

// The callers below dereference progression and items once this returns true, so the null tests
// have to stay.
bool UnlockItemController::HasItems() const {
    const UnlockItemProgression* meter = progression.Get();
    if (meter == nullptr || items == nullptr) {
        return false;
    }
    return UnlockItemRules::HasItems(meter->ItemsUnlocked(), unlockedCount, items->Count());
}

void UnlockItemController::LoadPresentation() {
    if (!HasItems()) {
        return;
    }
    UnlockItemView* shown = view.Get();
    // Only gun bodies carry an unlock picture; another kind of part in the set is a content error.
    const auto* item = dynamic_cast<const BaseGunPartData*>((*items)[progression->ItemsUnlocked()]);
    if (shown == nullptr || item == nullptr) {
        GetWorld().GetLog().Error("UnlockItemController on '{}': no view or no unlock picture for item {}",
                                  Object().Name(), progression->ItemsUnlocked());
        return;
    }
    shown->Load(item->unlockItemPresentation);
}

void UnlockItemController::CompleteStep() {
    if (!HasItems()) {
        return;
    }
    LoadPresentation();
    // After an unlock the ratio still stands at 1 from the full meter; this recomputes it from the
    // reset step before Show reads it.
    progression->RefreshPercent();
}

engine::Routine UnlockItemController::Show() {
    _isHidden = false;
    if (UnlockItemView* shown = view.Get(); shown != nullptr && progression) {
        shown->UpdateValues(progression->ProgressionPercentNormalized());
    }
    UnlockNewItemPanel* shownPanel = panel.Get();
    if (shownPanel == nullptr) {
        co_return;
    }
    shownPanel->Show();
    // Hidden until ShowClaimButton, so the item cannot be claimed while the meter fills.
    if (Button* claim = shownPanel->claimButton.Get()) {
        claim->Hide();
    }
    // The victory sequence runs this: after a wait, only the reference says whether this still exists.
    const engine::Ref<UnlockItemController> self(this);
    co_await engine::NextFrame{};
    // The test of self comes first because panel is a member and must not be read once the
    // controller is gone.
    if (UnlockNewItemPanel* live = self ? panel.Get() : nullptr) {
        co_await engine::WaitSeconds{live->CurrentAnimationDuration()};
    }
}

engine::Routine UnlockItemController::ActivateFilling() {
    UnlockItemProgression* meter = progression.Get();
    if (meter == nullptr) {
        _itemUnlocked = false;
        co_return;
    }
    // The win is counted and saved before the animation, so a fill cut short does not lose it.
    // With a goal of 3 and a stored step of 2, the step becomes 3 and the ratio 1, then the step
    // returns to 0 and the result is true; the view still animates to 1.
    _itemUnlocked = meter->UpdateProgression();
    if (_itemUnlocked) {
        SaveUnlockedItem();
    }
    if (UnlockItemView* shown = view.Get()) {
        shown->UpdateValuesWithAnimation(meter->ProgressionPercentNormalized());
        co_await engine::WaitSeconds{shown->TotalAnimationDuration()};
    }
}

void UnlockItemController::ShowClaimButton() {
    UnlockNewItemPanel* shown = panel.Get();
    if (Button* claim = shown != nullptr ? shown->claimButton.Get() : nullptr) {
        claim->Show();
        claim->ShowAnimated(false);
    }
}

void UnlockItemController::Hide() {
    StartRoutine(HideAnimated());
}

engine::Routine UnlockItemController::HideAnimated() {
    UnlockNewItemPanel* shown = panel.Get();
    // A panel that is not up (the victory exit hides once more) or is already going has nothing to play.
    if (shown == nullptr || _hiding || !shown->Object().ActiveInHierarchy()) {
        // During a running hide _isHidden is left alone; the first call sets it when its animation
        // is over.
        if (!_hiding) {
            _isHidden = true;
            HideInstant();
        }
        co_return;
    }
    // Cleared however the routine ends: one stopped half-way must not block every later hide. The
    // victory sequence runs this, so after a wait only the reference says whether this still exists.
    struct HidingFlag {
        engine::Ref<UnlockItemController> owner;
        explicit HidingFlag(UnlockItemController* controller) : owner(controller) { owner->_hiding = true; }
        ~HidingFlag() {
            if (owner) {
                owner->_hiding = false;
            }
        }
    } hidingFlag(this);
    // Refers to the flag's own Ref in the routine's frame, which can still be read if the
    // controller is destroyed during a wait.
    const engine::Ref<UnlockItemController>& self = hidingFlag.owner;
    engine::Ref<Button> claim = shown->claimButton;
    if (claim && claim->Object().ActiveInHierarchy()) {
        claim->HideAnimated();
        // By reference to the frame's own Ref: a lambda holding a Ref in a co_await temporary is
        // destroyed twice by this compiler.
        co_await engine::WaitWhile{[&claim] { return claim && claim->Object().ActiveInHierarchy(); }};
        if (!self) {
            co_return;
        }
    }
    if (UnlockNewItemPanel* live = panel.Get()) {
        live->PlayHide();
    }
    co_await engine::NextFrame{};
    if (!self) {
        co_return;
    }
    if (UnlockNewItemPanel* live = panel.Get()) {
        co_await engine::WaitSeconds{live->CurrentAnimationDuration()};
        if (!self) {
            co_return;
        }
    }
    // Reached even when the panel vanished on the way, so a waiter on IsHidden is still released.
    _isHidden = true;
    HideInstant();
}

// Leaves _isHidden to HideAnimated; called alone, it closes the panel without reporting it hidden.
void UnlockItemController::HideInstant() {
    if (UnlockNewItemPanel* shown = panel.Get()) {
        shown->Hide();
    }
}

void UnlockItemController::HideView() {
    if (UnlockItemView* shown = view.Get()) {
        shown->Object().SetActive(false);
    }
}

void UnlockItemController::SaveUnlockedItem() {
    const UnlockItemProgression* meter = progression.Get();
    if (_saver == nullptr || meter == nullptr || items == nullptr) {
        GetWorld().GetLog().Error("UnlockItemController on '{}': cannot store the unlocked item",
                                  Object().Name());
        return;
    }
    // When ActivateFilling calls this, UpdateProgression has already raised the meter, so the
    // count passed includes the item just unlocked.
    UnlockItemRules::SaveUnlockedItem(*_saver, items->listKey, meter->ItemsUnlocked(), unlockedCount);
}

}  // namespace game
