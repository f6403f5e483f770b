#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/PoolObject.h"

namespace game {

// The pooled arrow at the screen border that points at an off-screen target (the graphic points along
// its local -x axis).
class TargetDirectionMark : public PoolObject {
public:
    static constexpr const char* TypeName = "TargetDirectionMark";

    engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }
    // Anchored position with z = 0; setting it writes x and y.
    glm::vec3 AnchoredPosition() const;
    void SetAnchoredPosition(const glm::vec3& position);

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace game
