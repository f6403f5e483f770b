#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/Button.h"
#include "game/ui/Panel.h"

namespace game {

// What the victory and defeat panels share: a level caption, an appearance clip the sequences wait out,
// and one button that appears once the clip has played.
class ResultPanel : public Panel {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Text> levelText;

    void UpdateLevelText(int level);
    // Seconds of the animator's current clip on the base layer; read right after Show it is the
    // appearance clip.
    float CurrentAnimationDuration() const;
    void Hide() override;

protected:
    void ReflectShared(engine::Fields& fields);
    void ShowButton(Button* button);
    virtual Button* ResultButton() const = 0;
};

}  // namespace game
