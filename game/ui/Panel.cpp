/*
 * Shows and hides a panel by switching its scene object on and off; subclasses may override both.
 */
#include "game/ui/Panel.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace game {

void Panel::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, name);
}

void Panel::Show() {
    Object().SetActive(true);
}

void Panel::Hide() {
    Object().SetActive(false);
}

}  // namespace game
