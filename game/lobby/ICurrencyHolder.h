#pragma once

#include "game/ui/IntValueSource.h"

namespace game {

// The coin wallet as the shop sees it: a balance that can be spent.
class ICurrencyHolder : public IntValueSource {
public:
    // False, changing nothing, when the balance is short.
    virtual bool TrySpend(int amount) = 0;
};

}  // namespace game
