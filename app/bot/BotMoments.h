#pragma once

#include <string>

#include "engine/core/Event.h"

namespace app {

class GameView;

// The moments of a run worth a picture, each named once when it comes: the menu, the scope on a target
// just before the first shot, the ride beside the last bullet, the X-ray at the hit, the final camera
// on the falling boss, the victory panel, the first prop going off, the lobby's first step, its test
// volley and the menu after it.
class BotMoments {
public:
    explicit BotMoments(GameView& view);

    // After each frame: the name of the moment this frame shows, or empty.
    std::string AfterFrame();

private:
    bool Once(const char* name, bool now, std::string& out);

    GameView& view_;
    double aimSince_ = -1.0;
    double flyingSince_ = -1.0;
    double xRaySince_ = -1.0;
    double xRayGoneAt_ = -1.0;
    double propShotAt_ = -1.0;
    double lobbySince_ = -1.0;
    double volleySince_ = -1.0;
    bool lobbyVisited_ = false;
    unsigned taken_ = 0;
    engine::ScopedConnection propShot_;
};

}  // namespace app
