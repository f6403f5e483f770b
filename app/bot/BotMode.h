#pragma once

namespace app {

enum class BotMode {
    Play,      // aims at the opponents and fires
    Idle,      // starts play and holds the finger down without ever firing, to reach defeats
    WeakSpot,  // plays, but a boss comes first and is aimed at its weak spot (for the marker's picture)
};

}  // namespace app
