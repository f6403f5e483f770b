#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/lobby/ICurrencyHolder.h"

namespace game {

class DataSaver;

// One stored integer, the coin wallet. Loaded ahead of ordinary components so that they read the stored
// balance, and written (hex-encoded) at every change.
class IntValueHolder : public ICurrencyHolder {
public:
    static constexpr const char* TypeName = "IntValueHolder";
    static constexpr int ExecutionOrder = -100;

    // The storage key.
    std::string id;
    int defaultValue = 0;

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

    const std::string& Id() const { return id; }
    int Value() const override { return _value; }
    engine::Event<int>& ValueChanged() override { return _valueChanged; }

    // Only positive amounts; anything else is logged ("Wrong value to add") and changes nothing. The
    // balance stops at the largest int rather than wrapping negative.
    void Add(int amount);
    // False, changing nothing, when the balance is short or the amount is negative.
    bool TrySpend(int amount) override;
    void Save();

protected:
    void OnCreate() override;

private:
    // Bound by the gameplay scene; without it the balance starts at the default and is not kept.
    DataSaver* _saver = nullptr;
    int _value = 0;
    engine::Signal<int> _valueChanged{"IntValueHolder.ValueChanged"};
};

}  // namespace game
