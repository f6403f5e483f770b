#include "game/ui/AnimatedTweenText.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace game {

void AnimatedTweenText::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, animation);
}

void AnimatedTweenText::Show() {
    Object().SetActive(true);
    _animationSequence.Kill();
    if (animation != nullptr) {
        _animationSequence = animation->Use(GetTransform());
        // The finished sequence is let go before hiding, so Hide has nothing left to kill.
        _animationSequence.OnComplete([this] {
            _animationSequence = {};
            Hide();
        });
        _animationSequence.SetTarget(*this);
    }
}

void AnimatedTweenText::Hide() {
    _animationSequence.Kill();
    Object().SetActive(false);
}

}  // namespace game
