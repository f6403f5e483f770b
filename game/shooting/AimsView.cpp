/*
 * Switches the normal crosshair and the scope reticle on and off and passes highlighting on to the
 * normal one, skipping whichever reference is unset.
 */
#include "game/shooting/AimsView.h"

#include "engine/core/Fields.h"

namespace game {

void AimsView::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, defaultAim);
    LONGSHOT_FIELD(fields, zoomedAim);
}

void AimsView::Zoom() {
    if (DefaultAim* aim = defaultAim.Get()) {
        aim->Object().SetActive(false);
    }
    if (engine::SceneObject* reticle = zoomedAim.Get()) {
        reticle->SetActive(true);
    }
}

// Turning the normal crosshair on again is left to the caller, which lets HideAll reuse this
// without showing it.
void AimsView::ZoomOut() {
    if (engine::SceneObject* reticle = zoomedAim.Get()) {
        reticle->SetActive(false);
    }
}

void AimsView::HideAll() {
    if (DefaultAim* aim = defaultAim.Get()) {
        aim->Object().SetActive(false);
    }
    ZoomOut();
}

void AimsView::HighlightDefaultAim() {
    if (DefaultAim* aim = defaultAim.Get()) {
        aim->Highlight();
    }
}

void AimsView::ClearDefaultAim() {
    if (DefaultAim* aim = defaultAim.Get()) {
        aim->Clear();
    }
}

}  // namespace game
