#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/BotMode.h"
#include "engine/sdk/SdkSetup.h"

namespace app {

// What the command line asked for.
struct Options {
    bool headless = false;
    bool help = false;
    bool checkContent = false;
    std::filesystem::path contentDir;
    std::optional<std::filesystem::path> dataDir;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::optional<int> frames;
    // Writes the picture of the last frame (--frames, default 1) to this PNG and exits.
    std::optional<std::filesystem::path> screenshot;
    // Prints frame time, draw calls and triangles once a second and at exit.
    bool stats = false;
    // The content scene to start instead of the default one.
    std::optional<std::string> scene;
    // Stops once this scene has run its first frame (the start-up benchmark waits for the game scene).
    std::optional<std::string> untilScene;
    // The TrueType font the UI bakes instead of the default DejaVuSans.
    std::optional<std::filesystem::path> font;
    // Bakes the first level's navmesh, writes it as OBJ to this file and exits (headless).
    std::optional<std::filesystem::path> dumpNavMesh;
    // Draws colliders and the navmesh as lines in the window.
    bool debugPhysics = false;
    // Opens the developer windows (F1 toggles them) at start.
    bool devPanels = false;
    // Takes content files changed on disk while the game runs.
    bool watch = false;
    // Opens the developer windows with the object at this scene path picked in the inspector.
    std::optional<std::string> inspect;
    // The bot plays this many levels from the stored progress, then the game exits.
    std::optional<int> autoplay;
    BotMode botMode = BotMode::Play;
    // Where the record of the levels played goes as JSON (with or without the bot).
    std::optional<std::filesystem::path> report;
    // While the bot plays in the window, a picture of each moment it meets is saved in this folder.
    std::optional<std::filesystem::path> moments;
    // The ad network and analytics stand-ins' overrides (--ads-*, --analytics-out).
    engine::SdkOptions sdk;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
    bool Ok() const { return error.empty(); }
};

ParseResult ParseOptions(const std::vector<std::string>& args,
                         const std::filesystem::path& defaultContentDir);
std::string UsageText();

}  // namespace app
