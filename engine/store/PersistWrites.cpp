#include "engine/store/PersistWrites.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's storage script (web/storage.js) owns the mount and the write-back.
EM_JS(void, LongshotPersistStorage, (), {
    if (Module['persistStorage'])
        Module['persistStorage']();
});
#endif

namespace engine {

void PersistWrites() {
#ifdef __EMSCRIPTEN__
    LongshotPersistStorage();
#endif
}

}  // namespace engine
