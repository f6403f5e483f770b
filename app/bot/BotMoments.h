#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/lobby/ShopController.h"

namespace app {

class GameView;

// The moments of a run worth a picture, each named once when it comes: the menu, the scope on a target
// just before the first shot, the ride beside the last bullet, the X-ray at the hit, the final camera
// on the falling boss (these three on every level), the victory panel, the first prop going off, the
// lobby's first step, its test volley and the menu after it; a boss's weak spot lit green in the scope
// and the red flash of a hit taken, when they happen; the tutorial hand on the first menu, the open shop
// and the bought part on the gun; play with the scope down after the first shot, and the defeat panel.
class BotMoments {
public:
    explicit BotMoments(GameView& view);

    // After each frame: the name of the moment this frame shows, or empty.
    std::string AfterFrame();

private:
    bool Once(const char* name, bool now, std::string& out);
    // The same once per level, the level's number added to the name.
    bool OncePerLevel(const char* name, bool now, std::string& out);

    GameView& view_;
    double aimSince_ = -1.0;
    double flashSince_ = -1.0;
    double playSince_ = -1.0;
    double flyingSince_ = -1.0;
    double xRaySince_ = -1.0;
    double xRayGoneAt_ = -1.0;
    double propShotAt_ = -1.0;
    double lobbySince_ = -1.0;
    double volleySince_ = -1.0;
    double handSince_ = -1.0;
    double shopSince_ = -1.0;
    double newPartSince_ = -1.0;
    bool lobbyVisited_ = false;
    bool bought_ = false;
    bool scopedInPlay_ = false;
    unsigned taken_ = 0;
    int replayLevel_ = -1;
    engine::ScopedConnection propShot_;
    engine::ScopedConnection purchased_;
    engine::Ref<game::ShopController> attachedShop_;
};

}  // namespace app
