#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// Removes a one-off (unpooled) particle object once its effect has finished: nothing emitting and no
// particle left, in it or its child systems.
class ParticlesAutoDestroy : public engine::Component {
public:
    static constexpr const char* TypeName = "ParticlesAutoDestroy";

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::ParticleSystem> ps;
};

}  // namespace game
