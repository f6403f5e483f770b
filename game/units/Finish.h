#pragma once

#include "engine/core/Component.h"

namespace game {

// A trigger zone designers place on a boss's way: a boss walking into it is sent on to the player.
// Put the zone on a layer that ignores the "Enemy" layer (e.g. "InteractiveIgnoreEnemy"), so only the
// boss's own trigger collider reaches it, not each bone of its body one after another.
class Finish : public engine::Component {
public:
    static constexpr const char* TypeName = "Finish";

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
