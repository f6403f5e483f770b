#pragma once

#include "engine/core/Routine.h"

namespace game {

// The unlock-item step of the victory sequence.
class IUnlockItemController {
public:
    virtual ~IUnlockItemController() = default;
    virtual bool HasItems() const = 0;
    virtual void CompleteStep() = 0;
    virtual engine::Routine Show() = 0;
    virtual engine::Routine ActivateFilling() = 0;
    virtual bool ItemUnlocked() const = 0;
    virtual void ShowClaimButton() = 0;
    // True once the player has claimed the item and the panel has gone.
    virtual bool IsHidden() const = 0;
    virtual engine::Routine HideAnimated() = 0;
};

}  // namespace game
