#pragma once

#include "engine/core/Ref.h"
#include "game/ui/CounterView.h"
#include "game/ui/IntValueSource.h"

namespace game {

// Keeps a counter showing a held integer, abbreviated (1.5K), while enabled.
class CounterIntValuePresenter : public engine::Component {
public:
    static constexpr const char* TypeName = "CounterIntValuePresenter";

    // Designer.
    bool animate = false;
    engine::Ref<CounterView> view;
    engine::Ref<IntValueSource> intValueHolder;

    void Reflect(engine::Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnValueChanged(int value);

    // The source listened to, so the same one is left on disable even if the field changed meanwhile.
    engine::Ref<IntValueSource> _listened;
};

}  // namespace game
