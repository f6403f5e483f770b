/*
 * Holds the steps that result panels have in common: writing the level caption, reading the clip
 * length, and showing or hiding the button that a subclass supplies through ResultButton.
 */
#include "game/flow/ResultPanel.h"

#include <string>

#include "engine/core/Fields.h"

namespace game {

void ResultPanel::ReflectShared(engine::Fields& fields) {
    Panel::Reflect(fields);
    LONGSHOT_FIELD(fields, animator);
    LONGSHOT_FIELD(fields, levelText);
}

void ResultPanel::UpdateLevelText(int level) {
    if (engine::Text* text = levelText.Get()) {
        text->SetText("LEVEL " + std::to_string(level));
    }
}

float ResultPanel::CurrentAnimationDuration() const {
    const engine::Animator* played = animator.Get();
    // Without an animator the length is 0, so a wait based on it adds no delay.
    return played != nullptr ? played->GetCurrentAnimatorStateInfo(0).length : 0.0f;
}

void ResultPanel::Hide() {
    if (Button* button = ResultButton()) {
        button->Hide();
    }
    Panel::Hide();
}

void ResultPanel::ShowButton(Button* button) {
    if (button != nullptr) {
        button->Show();
        button->ShowAnimated(false);
    }
}

}  // namespace game
