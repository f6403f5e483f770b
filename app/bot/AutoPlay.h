#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "app/Options.h"
#include "app/bot/BotMoments.h"
#include "app/bot/GameView.h"
#include "app/bot/PlayRecorder.h"

namespace engine {
class World;
}  // namespace engine

namespace app {

class Bot;

// What the command line adds around the frames: the bot at the finger (--autoplay, --bot), the record of
// the levels played (--report) and the moments worth a picture (--moments). Both host loops call it.
class AutoPlay {
public:
    AutoPlay(engine::World& world, const Options& options);
    ~AutoPlay();

    bool Active() const { return bot_ != nullptr || options_.report.has_value(); }
    void BeforeFrame();
    // The moment this frame shows (--moments), or empty.
    std::string AfterFrame();
    // The bot has played its levels, or gave up on one that never ended.
    bool Done() const;
    // Writes the report if one was asked for and says how the run went; false when it failed.
    bool Finish(std::ostream& out, std::ostream& err) const;

private:
    const Options& options_;
    GameView view_;
    PlayRecorder recorder_;
    std::unique_ptr<Bot> bot_;
    BotMoments moments_;
};

}  // namespace app
