#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// Tells a level's bosses apart: the first, second … boss gets the first, second … colour on its
// renderer's own material.
class BossPainter : public engine::Component {
public:
    static constexpr const char* TypeName = "BossPainter";

    // Designer.
    engine::Ref<engine::MeshRenderer> renderer;
    std::vector<engine::Color> colors;

    void Reflect(engine::Fields& fields) override {
        LONGSHOT_FIELD(fields, renderer);
        LONGSHOT_FIELD(fields, colors);
    }

    // An index past the colours leaves the look as it is.
    void Paint(int index) {
        engine::MeshRenderer* target = renderer.Get();
        if (target == nullptr || index < 0 || index >= static_cast<int>(colors.size())) {
            return;
        }
        const engine::Color& color = colors[static_cast<std::size_t>(index)];
        if (target->SharedMaterial() != nullptr) {
            target->GetMaterial().color = color;
        } else {
            target->color = color;
        }
    }
};

}  // namespace game
