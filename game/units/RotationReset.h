#pragma once

#include "engine/core/Component.h"

namespace game {

// Keeps its object level in the world whatever its parent does (labels, shadows on turning bodies):
// after all per-frame updates its world rotation goes back to none.
class RotationReset : public engine::Component {
public:
    static constexpr const char* TypeName = "RotationReset";

protected:
    void OnLateUpdate() override;
};

}  // namespace game
