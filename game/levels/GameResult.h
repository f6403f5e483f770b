#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/common/IGameResult.h"

namespace game {

class GameResultEventChannel;
class ILastShotSource;

// Turns the result channel's signals into the level's outcome: records it and tells the gameplay state.
// The outcome stays until the next one arrives, across levels.
class GameResult : public engine::Component, public IGameResult {
public:
    static constexpr const char* TypeName = "GameResult";

    GameResultEventChannel* eventChannel = nullptr;

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

    GameResultType ResultType() const override { return _resultType; }
    engine::Event<>& Won() { return _won; }
    engine::Event<>& Lost() { return _lost; }
    engine::Event<>& LastShot() { return _lastShot; }

    void Complete();
    void Lose();
    void CallLastShot();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ILastShotSource* _shootController = nullptr;
    GameResultType _resultType = GameResultType::None;
    // Held as connections so that disabling never has to reach a source that is already gone (the
    // shoot controller may be torn down first when the scene closes).
    engine::ScopedConnection _completedConnection;
    engine::ScopedConnection _lostConnection;
    engine::ScopedConnection _lastShotConnection;
    engine::Signal<> _won{"GameResult.Won"};
    engine::Signal<> _lost{"GameResult.Lost"};
    engine::Signal<> _lastShot{"GameResult.LastShot"};
};

}  // namespace game
