#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Event.h"

namespace game {

// Shared by the enemies manager (every enemy and boss dead), the player (health gone) and the game
// result that turns these into the level's outcome.
class GameResultEventChannel : public engine::Asset {
public:
    static constexpr const char* TypeName = "GameResultEventChannel";

    engine::Event<>& Completed() { return completed_; }
    engine::Event<>& Lost() { return lost_; }

    void CallCompleted() {
        if (completed_.HasSubscribers()) {
            completed_.Raise();
        }
    }
    void CallLost() {
        if (lost_.HasSubscribers()) {
            lost_.Raise();
        }
    }

private:
    engine::Signal<> completed_;
    engine::Signal<> lost_;
};

}  // namespace game
