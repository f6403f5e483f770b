/*
 * Fades a mark from opaque to clear with one tween and pushes it back to the pool when the tween
 * completes. The mesh and sprite variants share _animation, so starting either fade ends the one
 * before.
 */
#include "game/shooting/BulletHole.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/MaterialFades.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiFades.h"
#include "engine/ui/Graphic.h"

namespace game {

void BulletHole::Reflect(engine::Fields& fields) {
    PoolObject::Reflect(fields);
    LONGSHOT_FIELD(fields, hideTime, {0.0, 1e6});
    LONGSHOT_FIELD(fields, ease);
}

void BulletHole::FadeMesh() {
    _animation.Kill();
    auto* renderer = Object().GetComponentInChildren<engine::MeshRenderer>();
    if (renderer == nullptr) {
        // With nothing to fade no tween would ever complete, so the hole goes back at once.
        Push();
        return;
    }
    // A reused hole may still have alpha 0 from its last fade.
    renderer->GetMaterial().SetAlpha(1.0f);
    _animation = engine::FadeMaterial(GetWorld().Get<engine::Tweens>(), *renderer, 0.0f, hideTime)
                     .SetEase(ease)
                     .OnComplete([this] { Push(); });
}

void BulletHole::FadeSprite() {
    _animation.Kill();
    auto* graphic = Object().GetComponentInChildren<engine::Graphic>();
    if (graphic == nullptr) {
        Push();
        return;
    }
    graphic->color.a = 1.0f;
    _animation = engine::FadeGraphic(GetWorld().Get<engine::Tweens>(), *graphic, 0.0f, hideTime)
                     .SetEase(ease)
                     .OnComplete([this] { Push(); });
}

void BulletHole::OnDisable() {
    // Stops the tween, so its callback cannot push a hole that is already disabled.
    _animation.Kill();
}

}  // namespace game
