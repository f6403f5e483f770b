/*
 * Keeps a non-negative balance in memory and writes it through the data saver at each change. Add
 * and TrySpend follow one order, update, save, then raise, so listeners are told only after the
 * new value has been handed to storage.
 */
#include "game/flow/IntValueHolder.h"

#include <algorithm>
#include <limits>

#include "engine/core/Container.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/common/DataSaver.h"

namespace game {

void IntValueHolder::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, id);
    LONGSHOT_FIELD(fields, defaultValue);
}

void IntValueHolder::Inject(engine::Container& container) {
    _saver = container.Resolve<DataSaver>();
}

// Injection has to come first, or the default is used instead of the stored balance.
void IntValueHolder::OnCreate() {
    _value = _saver != nullptr ? _saver->GetIntPropertyEncrypted(id, defaultValue) : defaultValue;
    if (_value < 0) {
        // No play makes a balance negative: the stored one is damaged.
        GetWorld().GetLog().Error("stored value '{}' = {} is negative; using the default {}", id, _value,
                                  defaultValue);
        // The default may itself be negative, so it is floored: -5 gives 0. The replacement is not
        // written back until the next change.
        _value = std::max(defaultValue, 0);
    }
    _valueChanged.Raise(_value);
}

void IntValueHolder::Add(int amount) {
    if (amount <= 0) {
        GetWorld().GetLog().Error("Wrong value to add");
        return;
    }
    // Comparing with the remaining room avoids signed overflow. With 2147483600 held the room is
    // 47, so adding 100 stops at 2147483647.
    const int room = std::numeric_limits<int>::max() - _value;
    _value = amount > room ? std::numeric_limits<int>::max() : _value + amount;
    Save();
    _valueChanged.Raise(_value);
}

// Spending the whole balance is allowed: 50 from 50 leaves 0. An amount of 0 also succeeds, and
// still saves and raises the event.
bool IntValueHolder::TrySpend(int amount) {
    // A negative price would pay the player.
    if (amount < 0 || _value < amount) {
        return false;
    }
    _value -= amount;
    Save();
    _valueChanged.Raise(_value);
    return true;
}

void IntValueHolder::Save() {
    if (_saver != nullptr) {
        _saver->SavePropertyEncrypted(id, _value);
    }
}

}  // namespace game
