#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/bot/LevelRecord.h"
#include "app/bot/PropTally.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/levels/GameResult.h"
#include "game/lobby/ShopController.h"
#include "game/shooting/ShootControllerSniper.h"

namespace app {

class GameView;

// Watches the game being played, by the bot or by a person, and keeps a record per level: counts shots
// as the gun fires them and hits as the enemies report them, the result as the level reports it, and
// closes the record once the result panel offers its button (the progress is stored by then).
class PlayRecorder {
public:
    explicit PlayRecorder(GameView& view);

    // Once a frame, after the world's frame.
    void AfterFrame();

    const std::vector<LevelRecord>& Levels() const { return levels_; }
    bool Playing() const { return playing_; }
    // The level being played so far (meaningful while Playing).
    const LevelRecord& Current() const { return current_; }
    // Game seconds of the level being played so far (0 between levels).
    double PlayingSeconds() const;

    // {"levels": [...], "store": {"LevelKey": n, "wallet": coins}}
    nlohmann::ordered_json Report() const;

private:
    void Attach();
    void Start();
    void SetResult(const char* result);
    void Finish();

    GameView& view_;
    PropTally props_;
    std::vector<LevelRecord> levels_;
    LevelRecord current_;
    bool playing_ = false;
    bool hasResult_ = false;
    double startTime_ = 0.0;
    int walletAtStart_ = 0;
    float lastCooldown_ = 0.0f;
    engine::Ref<game::GameResult> attachedResult_;
    engine::Ref<game::ShootControllerSniper> shooter_;
    engine::ScopedConnection won_;
    engine::ScopedConnection lost_;
    engine::ScopedConnection damage_;
    engine::ScopedConnection purchased_;
    engine::Ref<game::ShopController> attachedShop_;
    // Bought since the last level started, and the wallet before this frame.
    std::vector<Purchase> bought_;
    int walletBefore_ = 0;
    engine::ScopedConnection dead_;
};

}  // namespace app
