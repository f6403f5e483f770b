#pragma once

#include "engine/core/Component.h"

namespace game {

// Sits on a gameplay scope model: how far that scope magnifies. While the gun carries the scope, the
// level's scope camera takes this field of view.
class ScopeLens : public engine::Component {
public:
    static constexpr const char* TypeName = "ScopeLens";

    // Vertical field of view of the scope view, degrees: smaller is a stronger magnification.
    float fieldOfView = 14.0f;

    void Reflect(engine::Fields& fields) override;
};

}  // namespace game
