#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Event.h"

namespace game {

// Shared by the enemies manager (every enemy and boss dead), the player (health gone) and the game
// result that turns these into the level's outcome.
class GameResultEventChannel : public engine::Asset {
public:
    static constexpr const char* TypeName = "GameResultEventChannel";

    engine::Event<>& Completed() { return _completed; }
    engine::Event<>& Lost() { return _lost; }

    void CallCompleted() {
        if (_completed.HasSubscribers()) {
            _completed.Raise();
        }
    }
    void CallLost() {
        if (_lost.HasSubscribers()) {
            _lost.Raise();
        }
    }

private:
    engine::Signal<> _completed{"GameResultEventChannel.Completed"};
    engine::Signal<> _lost{"GameResultEventChannel.Lost"};
};

}  // namespace game
