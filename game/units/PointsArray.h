#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// An ordered list of marked points in the scene (hop targets, a walk, placement slots).
class PointsArray : public engine::Component {
public:
    static constexpr const char* TypeName = "PointsArray";

    // Designer.
    std::vector<engine::Ref<engine::Transform>> points;

    void Reflect(engine::Fields& fields) override;

    const std::vector<engine::Ref<engine::Transform>>& Points() const { return points; }
    virtual int Count() const;
    // The point at `index`; nullptr when the index is out of range or the point's object is gone.
    virtual engine::Transform* operator[](int index) const;
};

}  // namespace game
