#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::BehaviourExtension {

// Activation shorthands for a component's scene object or the object itself.
inline void SetShow(engine::SceneObject& object, bool value) {
    object.SetActive(value);
}
inline void Show(engine::SceneObject& object) {
    object.SetActive(true);
}
inline void Hide(engine::SceneObject& object) {
    object.SetActive(false);
}
inline void SetShow(engine::Component& component, bool value) {
    component.Object().SetActive(value);
}
inline void Show(engine::Component& component) {
    component.Object().SetActive(true);
}
inline void Hide(engine::Component& component) {
    component.Object().SetActive(false);
}

// Sets an image's fill amount when the image exists and the amount differs (so an unchanged bar does not
// rebuild).
inline void SetFill(engine::Image* image, float value) {
    if (image != nullptr && image->IsAlive() && image->FillAmount() != value) {
        image->SetFillAmount(value);
    }
}
// Sets a text's colour when the text exists and the colour differs.
inline void SetColor(engine::Text* text, engine::Color color) {
    if (text != nullptr && text->IsAlive() && text->color != color) {
        text->SetColor(color);
    }
}

// True when there is nothing behind the reference: never set, or destroyed since.
template <class T>
bool IsAnyNull(const engine::Ref<T>& source) {
    return !source;
}
template <class T>
bool IsAnyNull(const T* source) {
    const engine::Trackable* life = engine::LifeOf(source);
    return source == nullptr || (life != nullptr && !life->IsAlive());
}

}  // namespace game::BehaviourExtension
