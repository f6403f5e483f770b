#pragma once

#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// Gives a dead character its dead look. Our bodies are built of many primitive parts, so besides the
// one `renderer` every renderer under `body` (when set) is painted too.
class EnemyPainter : public engine::Component {
public:
    static constexpr const char* TypeName = "EnemyPainter";

    // Designer.
    engine::Material* targetMaterial = nullptr;
    engine::Ref<engine::MeshRenderer> renderer;
    engine::Ref<engine::Transform> body;

    void Reflect(engine::Fields& fields) override;

    // Resets the current renderers, then takes `newRenderer` (and, when given, every renderer under
    // `newBody`) and remembers their colours.
    void LoadRenderer(engine::MeshRenderer* newRenderer, engine::Transform* newBody = nullptr);
    // Swaps the materials for the dead look.
    void Paint();
    // Restores the remembered colours on the current materials; a painted body keeps its dead look.
    void Reset();

    const engine::Color& DefaultColor() const { return _defultColor; }

protected:
    void OnCreate() override;

private:
    void Remember();

    engine::Color _defultColor = engine::Color::White();
    std::vector<std::pair<engine::Ref<engine::MeshRenderer>, engine::Color>> _parts;
};

}  // namespace game
