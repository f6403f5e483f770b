/*
 * Turns the command line into an Options value and builds the help text. ParseOptions walks the
 * arguments once, left to right, stops at the first error and leaves its message in the result,
 * then checks the flags that depend on each other. UsageText is mostly fixed text laid out by
 * hand; only the --report entry is composed and wrapped at run time, so that it follows the list
 * of report fields.
 */
#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "app/bot/LevelRecord.h"

namespace app {
namespace {

// True only if the whole text is one number that fits T. from_chars takes no leading space or plus
// sign, and the ptr test refuses trailing characters. "12x" returns false although out has already
// become 12, so out counts only after true.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Where a flag's description starts, and the widest a help line gets.
constexpr std::size_t HelpIndent = 22;
// Counted in characters from the start of the line, the indent included.
constexpr std::size_t HelpWidth = 100;

// The flag and its description, the description broken at spaces into lines no wider than the help's
// and indented to its column.
std::string HelpLines(const std::string& flag, const std::string& description) {
    std::string text = "  " + flag;
    // Pads the flag to the description's column: "  --report FILE" is 15 characters and grows to
    // 22. A flag too long for the column still gets one space after it.
    text.resize(std::max(text.size() + 1, HelpIndent), ' ');
    std::size_t lineStart = 0;
    std::size_t wordStart = 0;
    while (wordStart < description.size()) {
        // The last word has no space after it: find returns npos, which min cuts to the
        // description's length. wordStart then lands past the end and the loop stops.
        const std::size_t wordEnd = std::min(description.find(' ', wordStart), description.size());
        const std::string_view word(description.data() + wordStart, wordEnd - wordStart);
        // A line holding nothing but its indent takes its first word without a space before it,
        // and without a width check, so a word wider than the line is still placed and the loop
        // moves on.
        const bool lineEmpty = text.size() - lineStart == HelpIndent;
        // The 1 is the space before the word. On a line of 95 characters a word of 4 fits, making
        // exactly 100, while a word of 5 would make 101 and starts a new line.
        if (!lineEmpty && text.size() - lineStart + 1 + word.size() > HelpWidth) {
            text += '\n';
            lineStart = text.size();
            text.append(HelpIndent, ' ');
        } else if (!lineEmpty) {
            text += ' ';
        }
        text += word;
        wordStart = wordEnd + 1;
    }
    return text + '\n';
}

// The --report line names every field of a level's entry, from the list the report is written by.
std::string ReportHelp() {
    std::string description = "write what was played as JSON: for each level its";
    const auto fields = LevelReportFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The comma sticks to the name before it, so wrapping at spaces never starts a line with a
        // comma.
        description += (i == 0 ? " " : ", ") + std::string(fields[i].name);
    }
    description += "; then the stored progress (store) and the vibrations asked for (haptics)";
    return HelpLines("--report FILE", description);
}

}  // namespace

// Descriptions in the fixed lines start at column 22, the same as HelpIndent, so changing one
// means changing the other. The SDK's text has to end with its own newline, because the --help
// line is appended straight after it.
std::string UsageText() {
    return "Usage: longshot [options]\n"
           "  --headless          run without a window (tests, the bot, benchmarks)\n"
           "  --content DIR       content folder (default: the repo's content/)\n"
           "  --data-dir DIR      where progress is stored (default: $XDG_DATA_HOME/longshot)\n"
           "  --seed N            seed every random choice, so a run can be replayed\n"
           "  --frames N          run N frames, then exit\n"
           "  --screenshot FILE   write frame N (--frames N, default 1) as a PNG and exit\n"
           "  --stats             print frame time, draw calls and triangles once a second\n"
           "  --scene ID          start this content scene (default: scenes/Loader)\n"
           "  --until-scene ID    exit once scene ID has run its first frame (with the loader's switch)\n"
           "  --font FILE         bake this TrueType font for the UI (default: DejaVuSans)\n"
           "  --dump-navmesh FILE bake the first level's navmesh, write it as OBJ and exit (no window)\n"
           "  --debug-physics     draw colliders and the navmesh as lines in the window\n"
           "  --dev-panels        open the developer windows at start (F1 shows and hides them)\n"
           "  --watch             take content files changed on disk while the game runs (a broken file\n"
           "                      is reported and the game keeps its last good version)\n"
           "  --inspect PATH      open the developer windows with the object at PATH (\"Level/Barn\")\n"
           "                      picked in the inspector once it exists\n"
           "  --autoplay N        the bot plays N levels from the stored progress, then the game exits\n"
           "  --bot play|idle|weakspot\n"
           "                      how the bot plays: aims and fires (default), never fires, or goes for\n"
           "                      a boss's weak spot first\n" +
           ReportHelp() +
           "  --moments DIR       with the bot in the window: save a picture of each moment it meets\n"
           "  --check-content     list every content error and exit (non-zero if any)\n" +
           engine::SdkUsageText() + "  --help              show this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args,
                         const std::filesystem::path& defaultContentDir) {
    ParseResult result;
    Options& options = result.options;
    // Set before the loop, so --content replaces it. For flags that take a value, a repeated flag
    // likewise keeps its last value.
    options.contentDir = defaultContentDir;

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the argument after the flag and moves i onto it, so the loop does not read it as a
        // flag. A following argument that starts with "--" counts as a missing value: "--scene
        // --stats" is an error. A single dash passes, so "--frames -5" reaches the number check,
        // and so does an empty string, which is why some flags test for it themselves.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                result.error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after --help, so a bad argument later in the line still sets an
            // error.
            options.help = true;
        } else if (arg == "--check-content") {
            options.checkContent = true;
        } else if (arg == "--content") {
            if (!value(text))
                break;
            options.contentDir = text;
        } else if (arg == "--data-dir") {
            if (!value(text))
                break;
            if (text.empty()) {
                // An empty path would quietly put the progress in whatever folder the game runs from.
                result.error = "--data-dir needs a folder, got ''";
                break;
            }
            options.dataDir = std::filesystem::path(text);
        } else if (arg == "--seed") {
            if (!value(text))
                break;
            if (!ParseNumber(text, options.seed)) {
                result.error = "--seed needs a non-negative integer, got '" + text + "'";
                break;
            }
            options.seedGiven = true;
        } else if (arg == "--frames") {
            if (!value(text))
                break;
            int frames = 0;
            // The number is read as a signed int, so "-5" parses and has to be refused by the
            // range test; 0 is allowed here, unlike for --autoplay.
            if (!ParseNumber(text, frames) || frames < 0) {
                result.error = "--frames needs a non-negative integer, got '" + text + "'";
                break;
            }
            options.frames = frames;
        } else if (arg == "--screenshot") {
            if (!value(text))
                break;
            options.screenshot = std::filesystem::path(text);
        } else if (arg == "--stats") {
            options.stats = true;
        } else if (arg == "--font") {
            if (!value(text))
                break;
            if (text.empty()) {
                result.error = "--font needs a TrueType file, got ''";
                break;
            }
            options.font = std::filesystem::path(text);
        } else if (arg == "--dump-navmesh") {
            if (!value(text))
                break;
            options.dumpNavMesh = std::filesystem::path(text);
        } else if (arg == "--debug-physics") {
            options.debugPhysics = true;
        } else if (arg == "--dev-panels") {
            options.devPanels = true;
        } else if (arg == "--watch") {
            options.watch = true;
        } else if (arg == "--inspect") {
            if (!value(text))
                break;
            options.inspect = text;
            // The object is picked in the inspector, so the flag opens the developer windows
            // without needing --dev-panels.
            options.devPanels = true;
        } else if (arg == "--scene") {
            if (!value(text))
                break;
            options.scene = text;
        } else if (arg == "--until-scene") {
            if (!value(text))
                break;
            options.untilScene = text;
        } else if (arg == "--autoplay") {
            if (!value(text))
                break;
            int levels = 0;
            if (!ParseNumber(text, levels) || levels < 1) {
                result.error = "--autoplay needs a positive number of levels, got '" + text + "'";
                break;
            }
            options.autoplay = levels;
        } else if (arg == "--bot") {
            if (!value(text))
                break;
            if (text == "play") {
                options.botMode = BotMode::Play;
            } else if (text == "idle") {
                options.botMode = BotMode::Idle;
            } else if (text == "weakspot") {
                options.botMode = BotMode::WeakSpot;
            } else {
                result.error = "--bot is play, idle or weakspot, got '" + text + "'";
                break;
            }
        } else if (arg == "--report") {
            if (!value(text))
                break;
            options.report = std::filesystem::path(text);
        } else if (arg == "--moments") {
            if (!value(text))
                break;
            options.moments = std::filesystem::path(text);
        } else if (engine::ParseSdkOption(args, i, options.sdk, result.error)) {
            // A true return only says that the flag was the SDK's; its value may still have been
            // refused, with the message in result.error. A false return falls through to the
            // unknown option error.
            if (!result.Ok())
                break;
        } else {
            result.error = "unknown option '" + arg + "'";
            break;
        }
    }
    // Checked after the loop because the two flags may come in either order. The Ok() test keeps
    // an earlier error from being overwritten.
    if (result.Ok() && options.screenshot && options.headless) {
        result.error = "--screenshot needs a window; drop --headless (without a display use xvfb-run -a)";
    }
    // Either fault gives this one message: --headless present, or --autoplay absent. When the
    // screenshot rule has already failed, its message stands.
    if (result.Ok() && options.moments && (options.headless || !options.autoplay)) {
        result.error = "--moments needs the bot in the window: add --autoplay N and drop --headless";
    }
    return result;
}

}  // namespace app
