/*
 * Feeds an integer source's value to a counter view as abbreviated text. OnEnable subscribes and
 * draws the current value, OnValueChanged draws each later one, and OnDisable unsubscribes from
 * the source remembered in _listened.
 */
#include "game/ui/CounterIntValuePresenter.h"

#include "engine/core/Fields.h"
#include "game/foundation/AbbreviationUtility.h"

namespace game {

void CounterIntValuePresenter::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, animate);
    LONGSHOT_FIELD(fields, view);
    LONGSHOT_FIELD(fields, intValueHolder);
}

void CounterIntValuePresenter::OnEnable() {
    IntValueSource* source = intValueHolder.Get();
    if (source == nullptr) {
        return;
    }
    _listened = source;
    source->ValueChanged().Subscribe(this, &CounterIntValuePresenter::OnValueChanged);
    // The value already held raises no event here, so it is drawn directly, without the animation
    // even when `animate` is set.
    if (CounterView* counter = view.Get()) {
        counter->UpdateCount(AbbreviationUtility::AbbreviateNumber(source->Value()));
    }
}

void CounterIntValuePresenter::OnDisable() {
    if (IntValueSource* source = _listened.Get()) {
        source->ValueChanged().Unsubscribe(this, &CounterIntValuePresenter::OnValueChanged);
    }
    _listened = nullptr;
}

void CounterIntValuePresenter::OnValueChanged(int value) {
    // The view is looked up on each change; without one the change is simply not drawn.
    CounterView* counter = view.Get();
    if (counter == nullptr) {
        return;
    }
    std::string text = AbbreviationUtility::AbbreviateNumber(value);
    if (animate) {
        counter->UpdateCountAnimated(std::move(text));
    } else {
        counter->UpdateCount(std::move(text));
    }
}

}  // namespace game
