#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/props/ExplosionBarrel.h"
#include "game/units/MoveBetweenPoints.h"

namespace game {

// Rides with a barrel that hops between points: when the barrel goes off the hopping stops.
class ExplosionChick : public engine::Component {
public:
    static constexpr const char* TypeName = "ExplosionChick";

    void CheckContent(std::vector<std::string>& outProblems) const override;
    void Stop();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<ExplosionBarrel> _barrel;
    engine::Ref<MoveBetweenPoints> _mover;
};

}  // namespace game
