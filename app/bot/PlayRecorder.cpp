/*
 * Builds one record per level by polling the game after each frame and by listening to its events.
 * AfterFrame drives it: it refreshes the view, lets Attach rebind the handlers if the scene's
 * objects changed, then opens, updates or closes the current record. The handlers fill in hits,
 * kills, the result and purchases, and the playing and has-result flags decide which of the
 * level's events still count. Report turns the closed records into JSON.
 */
#include "app/bot/PlayRecorder.h"

#include <algorithm>

#include "app/bot/GameView.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/sdk/Haptics.h"
#include "game/common/EnemyEventChannel.h"
#include "game/levels/GameResult.h"
#include "game/levels/LevelsManager.h"
#include "game/shooting/ShootControllerSniper.h"
#include "game/units/EnemiesManager.h"
#include "game/units/Player.h"

namespace app {
namespace {

// A rise of the gun's cool-down by more than this between two frames is a shot leaving.
constexpr float ShotCooldownRise = 0.05f;

}  // namespace

// The view is kept by reference, so it must outlive the recorder.
PlayRecorder::PlayRecorder(GameView& view) : view_(view), props_(view.World()) {}

double PlayRecorder::PlayingSeconds() const {
    return playing_ ? view_.World().GetTime().GameTime() - startTime_ : 0.0;
}

// Runs every frame but reconnects only when the shop or the result object differs from the one
// already attached, so an event is not counted twice. Old connections are dropped even when the
// new object is null.
void PlayRecorder::Attach() {
    if (game::ShopController* shop = view_.Shop(); shop != attachedShop_.Get()) {
        attachedShop_ = shop;
        purchased_.Disconnect();
        if (shop != nullptr) {
            purchased_ = shop->ItemPurchased().Connect([this] {
                const game::ShopController* live = attachedShop_.Get();
                const game::ShopTab* tab = live != nullptr ? live->CurrentTab() : nullptr;
                const game::AShopItemsDataProvider* items =
                    tab != nullptr ? tab->dataProvider.Get() : nullptr;
                Purchase purchase;
                purchase.catalogue = items != nullptr ? items->ListKey() : std::string();
                const game::IndicesList& owned =
                    tab != nullptr ? tab->unlockedIndices : game::IndicesList({0});
                // Takes the last entry of the tab's unlocked list as the part just bought: a list
                // of 0, 4, 2 records 2. An empty list records 0.
                purchase.index = owned.Count() > 0 ? owned[owned.Count() - 1] : 0;
                // The price is the fall in the stored wallet since the last AfterFrame: 500 then
                // and 300 now gives 200. This needs the event to come after the reduced wallet is
                // stored.
                purchase.price = walletBefore_ - view_.StoredWallet();
                bought_.push_back(purchase);
            });
        }
    }
    game::GameResult* result = view_.Result();
    // The enemy events below are rebound only together with the result object, so a new enemies
    // manager is picked up when the result changes too.
    if (result == attachedResult_.Get()) {
        return;
    }
    attachedResult_ = result;
    won_.Disconnect();
    lost_.Disconnect();
    damage_.Disconnect();
    dead_.Disconnect();
    if (result == nullptr) {
        return;
    }
    won_ = result->Won().Connect([this] { SetResult("win"); });
    lost_ = result->Lost().Connect([this] { SetResult("lose"); });
    game::EnemiesManager* enemies = view_.Enemies();
    if (enemies != nullptr && enemies->enemyEventChannel != nullptr) {
        damage_ = enemies->enemyEventChannel->DamageTaken().Connect(
            [this](game::Unit*, game::TakeDamageInfo, bool isHead) {
                // Hits stop counting once the result is in, unlike kills below. A headshot adds to
                // both hits and headshots.
                if (playing_ && !hasResult_) {
                    current_.hits += 1;
                    current_.headshots += isHead ? 1 : 0;
                }
            });
        // The last death ends the level before this hears of it: it counts while the record is open.
        dead_ = enemies->enemyEventChannel->Dead().Connect([this](game::Unit*) {
            if (playing_) {
                current_.kills += 1;
            }
        });
    }
}

void PlayRecorder::Start() {
    playing_ = true;
    hasResult_ = false;
    current_ = LevelRecord{};
    const game::LevelsManager* levels = view_.Levels();
    current_.level = levels != nullptr ? levels->Level() : view_.StoredLevel();
    current_.number = levels != nullptr ? levels->LevelNumber() : 0;
    startTime_ = view_.World().GetTime().GameTime();
    props_.Reset();
    walletAtStart_ = view_.StoredWallet();
    current_.gun = view_.StoredGun();
    current_.bought = std::move(bought_);
    // A moved-from vector is left in an unspecified state, so it is cleared before purchases for
    // the next level are added.
    bought_.clear();
    shooter_ = view_.Shooter();
    // Starting from the gun's present cool-down keeps a gun that is already cooling from being
    // counted as a shot on the next frame.
    lastCooldown_ = shooter_ ? shooter_->ElapsedTime() : 0.0f;
}

// The first result stands; a second one, or one outside a level, is ignored. The time and prop
// counts are copied here, so what happens while the result panel comes up does not change them.
void PlayRecorder::SetResult(const char* result) {
    if (!playing_ || hasResult_) {
        return;
    }
    hasResult_ = true;
    current_.result = result;
    current_.seconds = view_.World().GetTime().GameTime() - startTime_;
    current_.propShots = props_.Shots();
    current_.propKills = props_.Kills();
    const game::EnemiesManager* enemies = view_.Enemies();
    const game::Player* player = enemies != nullptr ? enemies->player.Get() : nullptr;
    const game::Health* health = player != nullptr ? player->GetHealth() : nullptr;
    // Clamped so that a blow larger than the health left reads as 0. A missing player or health
    // also gives 0.
    current_.healthLeft = health != nullptr ? std::max(0.0f, health->Value()) : 0.0;
}

void PlayRecorder::Finish() {
    // The net change over the level: 120 at the start and 170 now gives 50.
    current_.coins = view_.StoredWallet() - walletAtStart_;
    current_.wallet = view_.StoredWallet();
    levels_.push_back(current_);
    playing_ = false;
    hasResult_ = false;
}

void PlayRecorder::AfterFrame() {
    view_.Refresh();
    Attach();
    // Read after this frame's events, so it serves as the wallet before any purchase made in the
    // next frame.
    walletBefore_ = view_.StoredWallet();
    const std::optional<game::GameStateName> top = view_.TopState();
    if (!playing_) {
        if (top == game::GameStateName::Gameplay) {
            Start();
        }
        return;
    }
    if (const game::ShootControllerSniper* shooter = shooter_.Get()) {
        const float cooldown = shooter->ElapsedTime();
        // For example, a cool-down going from 0.10 to 1.50 counts as a shot, while 1.50 to 1.48
        // does not. The last value is updated even after the result, but no shot is counted then.
        if (!hasResult_ && cooldown > lastCooldown_ + ShotCooldownRise) {
            current_.shots += 1;
        }
        lastCooldown_ = cooldown;
    }
    // The record closes when the result panel offers its way on; by then the outcome and the coins are
    // stored. A level left another way (back to the menu) closes as it stands.
    if (hasResult_ && view_.ResultButton() != nullptr && top != game::GameStateName::Gameplay) {
        Finish();
    } else if (!hasResult_ && top == game::GameStateName::Menu) {
        // SetResult has not run on this path, so its fields are filled here; the health left keeps
        // its default of 0.
        current_.result = "abandoned";
        current_.seconds = view_.World().GetTime().GameTime() - startTime_;
        current_.propShots = props_.Shots();
        current_.propKills = props_.Kills();
        Finish();
    }
}

// Holds closed records only, so a level still being played is left out. The store values are read
// at the time of the call.
nlohmann::ordered_json PlayRecorder::Report() const {
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const LevelRecord& record : levels_) {
        levels.push_back(LevelReport(record));
    }
    nlohmann::ordered_json report;
    report["levels"] = std::move(levels);
    report["store"] = {{"LevelKey", view_.StoredLevel()}, {"wallet", view_.StoredWallet()}};
    // Every vibration asked for over the run, by kind, whether or not a device played it.
    if (const engine::Haptics* haptics = view_.World().Find<engine::Haptics>()) {
        nlohmann::ordered_json played = nlohmann::ordered_json::object();
        for (const auto& [kind, name] : engine::EnumNames<engine::HapticKind>::values) {
            // Kinds that were not asked for are left out, so a quiet run gives an empty object;
            // without the haptics service the key is missing altogether.
            if (const int count = haptics->PlayedCount(kind); count > 0) {
                played[name] = count;
            }
        }
        report["haptics"] = std::move(played);
    }
    return report;
}

}  // namespace app
