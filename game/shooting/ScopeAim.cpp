#include "game/shooting/ScopeAim.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace game {

void ScopeAim::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, renderTexture);
}

void ScopeAim::OnCreate() {
    TrySize();
}

// A rectangle made during loading has no size until the first layout; it is sized then.
void ScopeAim::OnUpdate() {
    if (!_sized) {
        TrySize();
    }
}

bool ScopeAim::TrySize() {
    auto* own = Object().GetComponent<engine::RectTransform>();
    engine::RectTransform* picture = renderTexture.Get();
    if (own == nullptr || picture == nullptr || !own->Resolved()) {
        return false;
    }
    const float h = own->Size().y;
    picture->sizeDelta = glm::vec2(h, h);
    _sized = true;
    return true;
}

}  // namespace game
