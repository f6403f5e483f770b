/*
 * Ties the optional bot, the record of levels and the picture moments to a host loop. BeforeFrame
 * lets the bot act ahead of the world's frame, AfterFrame lets the recorder see the result, and
 * Done tells the loop when to stop. Finish comes last, writing the report and settling success. A
 * requested report keeps the recorder running even without a bot.
 */
#include "app/bot/AutoPlay.h"

#include <filesystem>
#include <fstream>
#include <ostream>

#include "app/bot/Bot.h"
#include "engine/core/World.h"

namespace app {
namespace {

// Game seconds after which the bot gives up on a level: no level of the game lasts this long.
constexpr double LevelGiveUpSeconds = 600.0;

}  // namespace

AutoPlay::AutoPlay(engine::World& world, const Options& options)
    : options_(options), view_(world), recorder_(view_), moments_(view_) {
    if (options.autoplay) {
        bot_ = std::make_unique<Bot>(view_, options.botMode);
    }
    if (options.moments) {
        std::error_code ignored;
        std::filesystem::create_directories(*options.moments, ignored);
    }
}

// Defined here because destroying the unique_ptr needs the full Bot type, which the header only
// declares.
AutoPlay::~AutoPlay() = default;

void AutoPlay::BeforeFrame() {
    if (bot_) {
        bot_->BeforeFrame();
    }
}

std::string AutoPlay::AfterFrame() {
    if (!Active()) {
        return {};
    }
    recorder_.AfterFrame();
    return options_.moments ? moments_.AfterFrame() : std::string();
}

bool AutoPlay::Done() const {
    if (!bot_) {
        return false;
    }
    // A bot exists only when autoplay has a value, so the dereference holds; asked for 3 levels,
    // it stops once the third is recorded.
    return static_cast<int>(recorder_.Levels().size()) >= *options_.autoplay ||
           recorder_.PlayingSeconds() > LevelGiveUpSeconds;
}

bool AutoPlay::Finish(std::ostream& out, std::ostream& err) const {
    if (!Active()) {
        return true;
    }
    bool ok = true;
    if (options_.report) {
        std::ofstream file(*options_.report, std::ios::binary | std::ios::trunc);
        file << recorder_.Report().dump(2) << "\n";
        // Catches a failed open too, since writing to such a stream leaves it failed.
        if (!file) {
            err << "longshot: cannot write the report to " << options_.report->string() << "\n";
            ok = false;
        }
    }
    if (bot_) {
        int wins = 0;
        for (const LevelRecord& record : recorder_.Levels()) {
            wins += record.result == "win" ? 1 : 0;
        }
        out << "longshot: the bot played " << recorder_.Levels().size() << " level(s), won " << wins << "\n";
        if (recorder_.PlayingSeconds() > LevelGiveUpSeconds) {
            // The unfinished level is not recorded, so after two recorded ones this names level 3.
            err << "longshot: the bot gave up: level " << recorder_.Levels().size() + 1
                << " did not end within " << LevelGiveUpSeconds << " s of game time\n";
            ok = false;
        }
    }
    return ok;
}

}  // namespace app
