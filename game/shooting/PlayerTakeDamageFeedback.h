/*
 * Declares the component that answers a hit on the player with its effects, both of them optional.
 */
#pragma once

#include "engine/camera/ImpulseSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shooting/VignetteChangeAnimation.h"

namespace engine {
class ImpulseSource;
}

namespace game {

class PlayerEventsChannel;
class VignetteChangeAnimation;

// The player was hit: a camera shake and the red flash.
class PlayerTakeDamageFeedback : public engine::Component {
public:
    static constexpr const char* TypeName = "PlayerTakeDamageFeedback";

    engine::Ref<engine::ImpulseSource> impulseSource;
    engine::Ref<VignetteChangeAnimation> redScreenFeedback;
    // A plain pointer, not owned here. When null, no hits are heard, though OnDamageTaken can
    // still be called directly.
    PlayerEventsChannel* eventChannel = nullptr;

    void Reflect(engine::Fields& fields) override;

    void OnDamageTaken();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
