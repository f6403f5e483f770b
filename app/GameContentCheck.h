#pragma once

namespace engine {
class ContentDatabase;
}

namespace app {

// What the content needs for the game to be playable beyond each file being sound: the loader and
// gameplay scenes (when `needStartScenes`), and in every level both shooting cameras. Each gap is added
// to the content's errors.
void CheckGameContent(engine::ContentDatabase& content, const char* startScene, bool needStartScenes);

}  // namespace app
