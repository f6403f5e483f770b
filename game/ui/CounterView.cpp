/*
 * Writes a count into a text element and can replay an animation with it; a missing text or
 * animator is skipped on its own.
 */
#include "game/ui/CounterView.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace game {

void CounterView::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, value);
    LONGSHOT_FIELD(fields, animator);
}

void CounterView::Show(std::string count) {
    UpdateCount(std::move(count));
    // Activated after the text is set, so the view does not appear with an old count.
    Object().SetActive(true);
}

void CounterView::UpdateCount(std::string count) {
    if (engine::Text* text = value.Get()) {
        text->SetText(std::move(count));
    }
}

void CounterView::UpdateCountAnimated(std::string count) {
    UpdateCount(std::move(count));
    if (engine::Animator* playing = animator.Get()) {
        playing->Play(_updateValueHash, 0, 0.0f);
    }
}

}  // namespace game
