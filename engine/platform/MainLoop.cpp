#include "engine/platform/MainLoop.h"

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#ifdef __EMSCRIPTEN__
// The page decides what an ended game shows (the end-to-end test waits for it).
EM_JS(void, LongshotNotifyGameExit, (int code), {
    if (Module['onGameExit'])
        Module['onGameExit'](code);
});
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

namespace {

struct BrowserLoop {
    std::function<bool()> frame;
    std::function<int()> finish;
};

void BrowserFrame(void* arg) {
    auto* loop = static_cast<BrowserLoop*>(arg);
    if (loop->frame()) {
        return;
    }
    emscripten_cancel_main_loop();
    LongshotNotifyGameExit(loop->finish());
}

}  // namespace

int RunMainLoop(std::function<bool()> frame, std::function<int()> finish) {
    // Lives as long as the page: the loop may run until the tab closes.
    static BrowserLoop loop;
    loop = BrowserLoop{std::move(frame), std::move(finish)};
    // 0: the browser's own frame rate; true: do not return, so the caller's stack stays as it is.
    emscripten_set_main_loop_arg(BrowserFrame, &loop, 0, true);
    return 0;
}

bool PlatformPacesFrames() {
    return true;
}

#else

int RunMainLoop(std::function<bool()> frame, std::function<int()> finish) {
    while (frame()) {
    }
    return finish();
}

bool PlatformPacesFrames() {
    return false;
}

#endif

}  // namespace engine
