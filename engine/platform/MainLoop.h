#pragma once

#include <functional>

namespace engine {

// Runs `frame` until it returns false, then returns what `finish` returns. On the desktop this is a plain
// loop. In the browser the page's main thread must give control back between frames, so each frame is
// one call from the browser's animation clock; the call never returns there (the caller's locals stay
// alive for the frames), and once the loop ends the page is told the exit code.
int RunMainLoop(std::function<bool()> frame, std::function<int()> finish);

// True where the platform paces frames itself (the browser calls one a display refresh), so the loop
// must not sleep or wait.
bool PlatformPacesFrames();

}  // namespace engine
