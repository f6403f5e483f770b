#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/bot/PropTally.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/common/GunData.h"
#include "game/levels/GameResult.h"
#include "game/lobby/ShopController.h"
#include "game/shooting/ShootControllerSniper.h"

namespace app {

class GameView;

// A part bought in the shop: the catalogue's stored list, the part's index and what it cost.
struct Purchase {
    std::string catalogue;
    int index = 0;
    int price = 0;
};

// One level as it was played, from play starting to its result panel's button.
struct LevelRecord {
    int level = 0;   // the stored level counter when it started
    int number = 0;  // its place in the catalogue
    std::string result;
    double seconds = 0.0;  // game time from the start of play to the result
    int shots = 0;
    int hits = 0;
    int headshots = 0;
    int kills = 0;          // opponents that died, throwers and bosses
    double healthLeft = 0;  // the player's health when the result came
    int coins = 0;          // what the wallet gained
    int propShots = 0;
    int propKills = 0;
    game::GunData gun;             // the gun it was played with, as stored when play started
    std::vector<Purchase> bought;  // in the lobby before it
    int wallet = 0;                // stored once it was over
};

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
