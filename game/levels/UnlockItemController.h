#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/levels/IUnlockItemController.h"
#include "game/levels/UnlockItemProgression.h"
#include "game/levels/UnlockItemView.h"
#include "game/levels/UnlockNewItemPanel.h"

namespace game {

class DataSaver;
class GunPartsSet;

// Runs the victory sequence's unlock step: loads the item being worked towards, shows its meter filling
// after a win and, when the meter is full, unlocks the item and waits for the player to claim it.
class UnlockItemController : public engine::Component, public IUnlockItemController {
public:
    static constexpr const char* TypeName = "UnlockItemController";

    // Offset between the meter's item count and an item's index in the set's unlocked list.
    int unlockedCount = 0;
    GunPartsSet* items = nullptr;
    engine::Ref<UnlockItemProgression> progression;
    engine::Ref<UnlockItemView> view;
    engine::Ref<UnlockNewItemPanel> panel;

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

    bool HasItems() const override;
    void LoadPresentation();
    void CompleteStep() override;
    engine::Routine Show() override;
    engine::Routine ActivateFilling() override;
    bool ItemUnlocked() const override { return _itemUnlocked; }
    void ShowClaimButton() override;
    bool IsHidden() const override { return _isHidden; }
    // The claim button's handler.
    void Hide();
    engine::Routine HideAnimated() override;
    void HideInstant();
    void HideView();
    void SaveUnlockedItem();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    // Bound by the gameplay scene; without it an unlocked item is logged and not kept.
    DataSaver* _saver = nullptr;
    engine::ScopedConnection _claimConnection;
    bool _itemUnlocked = false;
    bool _isHidden = true;
    bool _hiding = false;
};

}  // namespace game
