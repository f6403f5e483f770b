/*
 * Remembers the draw colour of each body part, swaps the parts to a shared material on Paint and
 * writes the colours back on Reset. Both work on the list that Remember builds, so parts added to
 * the body later are not touched until LoadRenderer runs again.
 */
#include "game/units/EnemyPainter.h"

#include "engine/core/SceneObject.h"

namespace game {

void EnemyPainter::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, targetMaterial);
    LONGSHOT_FIELD(fields, renderer);
    LONGSHOT_FIELD(fields, body);
}

void EnemyPainter::OnCreate() {
    Remember();
}

void EnemyPainter::Remember() {
    _parts.clear();
    if (engine::MeshRenderer* main = renderer.Get()) {
        _defultColor = main->DrawColor();
        _parts.emplace_back(main, _defultColor);
    }
    if (engine::Transform* root = body.Get()) {
        std::vector<engine::MeshRenderer*> found;
        root->Object().GetComponentsInChildren(found, true);
        for (engine::MeshRenderer* part : found) {
            // The main renderer may also sit under the body; it is already listed and must not be
            // added twice.
            if (part != renderer.Get()) {
                _parts.emplace_back(part, part->DrawColor());
            }
        }
    }
}

void EnemyPainter::LoadRenderer(engine::MeshRenderer* newRenderer, engine::Transform* newBody) {
    // Must run before Remember, which drops the old parts and their colours.
    Reset();
    renderer = newRenderer;
    body = newBody;
    Remember();
}

void EnemyPainter::Paint() {
    if (targetMaterial == nullptr) {
        return;
    }
    for (auto& [ref, color] : _parts) {
        if (engine::MeshRenderer* part = ref.Get()) {
            part->SetSharedMaterial(targetMaterial);
        }
    }
}

void EnemyPainter::Reset() {
    for (auto& [ref, color] : _parts) {
        engine::MeshRenderer* part = ref.Get();
        // Only touch a colour that differs: a renderer's own material copy breaks batching.
        if (part == nullptr || part->DrawColor() == color) {
            continue;
        }
        // A part without a material carries its colour on the renderer itself.
        if (part->SharedMaterial() != nullptr) {
            part->GetMaterial().color = color;
        } else {
            part->color = color;
        }
    }
}

}  // namespace game
