#include "game/flow/IntValueHolder.h"

#include <limits>

#include "engine/core/Container.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/common/DataSaver.h"

namespace game {

void IntValueHolder::Reflect(engine::Fields& fields) {
    fields("id", id)("defaultValue", defaultValue);
}

void IntValueHolder::Inject(engine::Container& container) {
    _saver = container.Resolve<DataSaver>();
}

void IntValueHolder::OnCreate() {
    value_ = _saver != nullptr ? _saver->GetIntPropertyEncrypted(id, defaultValue) : defaultValue;
    valueChanged_.Raise(value_);
}

void IntValueHolder::Add(int amount) {
    if (amount <= 0) {
        GetWorld().GetLog().Error("Wrong value to add");
        return;
    }
    const int room = std::numeric_limits<int>::max() - value_;
    value_ = amount > room ? std::numeric_limits<int>::max() : value_ + amount;
    Save();
    valueChanged_.Raise(value_);
}

bool IntValueHolder::TrySpend(int amount) {
    // A negative price would pay the player.
    if (amount < 0 || value_ < amount) {
        return false;
    }
    value_ -= amount;
    Save();
    valueChanged_.Raise(value_);
    return true;
}

void IntValueHolder::Save() {
    if (_saver != nullptr) {
        _saver->SavePropertyEncrypted(id, value_);
    }
}

}  // namespace game
