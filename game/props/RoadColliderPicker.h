#pragma once

#include "engine/core/Component.h"

namespace game {

// Gives the mesh collider on its object the shape its renderer draws, so a road is walked on exactly
// where it is seen.
class RoadColliderPicker : public engine::Component {
public:
    static constexpr const char* TypeName = "RoadColliderPicker";

    void CheckContent(std::vector<std::string>& outProblems) const override;

protected:
    void OnEnable() override;
};

}  // namespace game
