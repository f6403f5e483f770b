#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Carries the gun model between its normal place (point 0) and its zoomed place (the last point).
// On creation point 0 takes the carrier's place and point 1 a place 5 units behind it, so with two
// points the gun leaves the scope's view while zoomed.
class WeaponPlace : public engine::Component {
public:
    static constexpr const char* TypeName = "WeaponPlace";
    static constexpr float ZoomedBackDistance = 5.0f;

    std::vector<engine::Ref<engine::Transform>> points;

    void Reflect(engine::Fields& fields) override;

    void Zoom();
    void ZoomOut();

protected:
    void OnCreate() override;

private:
    void MoveTo(std::size_t index);
};

}  // namespace game
