// Every text and button reads in every location, in the menu, in play and on the result cards: the game is
// started in a window in each location of the catalogue, and the contrast ratio (relative luminance, as the
// web's accessibility rules define it) is measured on its pictures: each text against the plate under it
// (4.5:1), each button's edge against the scene just outside it and each bar or icon against its plate
// (3:1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "support/Picture.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {

using testing_support::Picture;
using testing_support::Rgb;

// Texts need 4.5:1 against their plate; a control's edge 3:1 against the scene, the accessibility rules
// figure for what is not text (a one-tone edge cannot reach 4.5:1 against every mid-tone: against a
// luminance of 0.18 neither black nor white does much better).
constexpr float RequiredForText = 4.5f;
constexpr float RequiredForEdge = 3.0f;

using testing_support::Has;
using testing_support::RunInWindow;

nlohmann::json ReadContent(const std::string& id) {
    std::ifstream in(std::filesystem::path(LONGSHOT_CONTENT_DIR) / (id + ".json"));
    return nlohmann::json::parse(in, nullptr, false, true);
}

float Linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float Luminance(const Rgb& c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}
float Contrast(const Rgb& a, const Rgb& b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST(ContrastTest, LuminanceRatiosFollowTheDefinition) {
    EXPECT_NEAR(Contrast({1, 1, 1}, {0, 0, 0}), 21.0f, 1e-3f);
    EXPECT_NEAR(Contrast({0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}), 1.0f, 1e-6f);
    // The orange title on sand the players complained of, and white on the old orange AIM button.
    EXPECT_LT(Contrast({1.0f, 0.541f, 0.118f}, {0.85f, 0.65f, 0.45f}), 1.5f);
    EXPECT_NEAR(Contrast({1, 1, 1}, {1.0f, 0.541f, 0.118f}), 2.36f, 0.05f);
}

// A text over its plate: the glyphs' box, their colour, and a point of the plate clear of them. Canvas
// units (1080 × 1920, from the top-left).
struct TextCase {
    const char* name;
    glm::ivec2 min, max;
    Rgb color;
    glm::ivec2 plate;
};

// A button's outline: a pill-shaped rectangle (or, with a radius, a circle around `min`) whose edge is
// compared inside and outside. A button with a light line of `outline` canvas units round its dark rim
// has its edge where either reads against the scene beyond the line.
struct ButtonCase {
    const char* name;
    glm::ivec2 min, max;
    int radius;
    int outline = 0;
};

const Rgb White{1, 1, 1};
const Rgb TitleOrange{1.0f, 0x9A / 255.0f, 0x3C / 255.0f};

const TextCase Texts[] = {
    {"title LONG", {150, 570}, {540, 720}, White, {110, 645}},
    {"title SHOT", {540, 570}, {930, 720}, TitleOrange, {110, 645}},
    {"level caption", {330, 220}, {750, 330}, White, {285, 275}},
    {"wallet", {840, 400}, {1000, 480}, White, {1025, 440}},
    {"menu hint", {110, 1235}, {970, 1315}, White, {70, 1275}},
    {"settings label", {60, 60}, {320, 140}, White, {52, 100}},
    {"gun label", {110, 1730}, {270, 1830}, White, {100, 1780}},
    {"aim label", {470, 1645}, {610, 1700}, White, {425, 1590}},
    {"aim icon", {470, 1495}, {610, 1635}, White, {425, 1590}},
};

const ButtonCase Buttons[] = {
    {"aim button", {540, 1590}, {0, 0}, 150, 10},
    {"gun button", {60, 1700}, {320, 1860}, 0},
    {"settings button", {40, 40}, {340, 160}, 0},
};

// Points on the outline of a button `offset` canvas units outside it (negative: inside).
std::vector<glm::ivec2> Outline(const ButtonCase& button, int offset) {
    std::vector<glm::ivec2> points;
    if (button.radius > 0) {
        for (int i = 0; i < 24; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / 24.0f;
            const float r = static_cast<float>(button.radius + offset);
            points.push_back(button.min + glm::ivec2(static_cast<int>(r * std::cos(a)),
                                                     static_cast<int>(r * std::sin(a))));
        }
        return points;
    }
    // Along the straight parts of the sides, clear of the rounded corners (the pill sprite's corners are
    // 64 canvas units round).
    constexpr int Corner = 64;
    const glm::ivec2 lo = button.min - glm::ivec2(offset);
    const glm::ivec2 hi = button.max + glm::ivec2(offset);
    for (int i = 0; i <= 6; ++i) {
        const int x = button.min.x + Corner + (button.max.x - button.min.x - 2 * Corner) * i / 6;
        points.push_back({x, lo.y});
        points.push_back({x, hi.y});
    }
    const int y = (button.min.y + button.max.y) / 2;
    points.push_back({lo.x, y});
    points.push_back({hi.x, y});
    return points;
}

// A bar's fill or an icon against the plate it sits on: 3:1, as for a control's edge.
using GraphicCase = TextCase;

// Every case of one screen measured on `picture`, failures named after `where`.
void ExpectReadable(const Picture& picture, std::span<const TextCase> texts,
                    std::span<const ButtonCase> buttons, std::span<const GraphicCase> graphics,
                    const std::string& where) {
    const float scale = static_cast<float>(picture.Width()) / 1080.0f;
    const auto pixel = [&](glm::ivec2 canvas) { return glm::ivec2(glm::vec2(canvas) * scale); };
    const auto against = [&](const TextCase& item, float required, const char* kind) {
        const Rgb glyph = picture.Nearest(pixel(item.min), pixel(item.max), item.color);
        const Rgb plate = picture.At(pixel(item.plate).x, pixel(item.plate).y);
        EXPECT_GE(Contrast(glyph, plate), required)
            << where << ": " << kind << " " << item.name << " " << glyph << " on " << plate;
    };
    for (const TextCase& text : texts) {
        against(text, RequiredForText, "text");
    }
    for (const GraphicCase& graphic : graphics) {
        against(graphic, RequiredForEdge, "graphic");
    }
    for (const ButtonCase& button : buttons) {
        const std::vector<glm::ivec2> inside = Outline(button, -8);
        const std::vector<glm::ivec2> line = Outline(button, button.outline / 2);
        const std::vector<glm::ivec2> outside = Outline(button, button.outline + 14);
        float worst = 100.0f;
        Rgb worstInside;
        Rgb worstOutside;
        for (std::size_t i = 0; i < inside.size(); ++i) {
            const glm::ivec2 in = pixel(inside[i]);
            const glm::ivec2 out = pixel(outside[i]);
            if (out.x < 0 || out.y < 0 || out.x >= picture.Width() || out.y >= picture.Height()) {
                continue;
            }
            Rgb a = picture.At(in.x, in.y);
            const Rgb b = picture.At(out.x, out.y);
            if (button.outline > 0) {
                const Rgb light = picture.At(pixel(line[i]).x, pixel(line[i]).y);
                a = Contrast(light, b) > Contrast(a, b) ? light : a;
            }
            if (Contrast(a, b) < worst) {
                worst = Contrast(a, b);
                worstInside = a;
                worstOutside = b;
            }
        }
        EXPECT_GE(worst, RequiredForEdge)
            << where << ": " << button.name << "'s edge " << worstInside << " against " << worstOutside;
    }
}

// A store whose level counter is `level`, in `dir`; whether the sqlite3 tool wrote it.
bool SeedLevel(const std::filesystem::path& dir, int level) {
    const std::string seed = "sqlite3 " + (dir / "progress.db").string() +
                             " \"CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL CHECK "
                             "(typeof(value) IN ('text', 'integer'))) WITHOUT ROWID; INSERT INTO entries "
                             "VALUES ('LevelKey', '" +
                             std::to_string(level) + "');\"";
    return std::system(seed.c_str()) == 0;
}

// In play, with the scope down after a shot (canvas units from the top-left, as above).
const Rgb HeartRed{1.0f, 0x4D / 255.0f, 0x5E / 255.0f};
const Rgb HealthGreen{0x3F / 255.0f, 0xD6 / 255.0f, 0x6B / 255.0f};
const TextCase PlayTexts[] = {
    {"pause icon", {95, 80}, {145, 160}, White, {58, 120}},
    {"level caption", {330, 220}, {750, 330}, White, {285, 275}},
    {"wallet", {840, 400}, {1000, 480}, White, {1025, 440}},
    {"play hint", {130, 1235}, {950, 1300}, White, {104, 1265}},
    {"aim label", {470, 1645}, {610, 1700}, White, {425, 1590}},
    {"aim icon", {470, 1495}, {610, 1635}, White, {425, 1590}},
};
// The heart on its disc, and the bar's fill against the same dark (the plate's border is too thin to
// sample).
const GraphicCase PlayGraphics[] = {
    {"heart", {350, 370}, {390, 410}, HeartRed, {336, 406}},
    {"health fill", {390, 380}, {470, 400}, HealthGreen, {336, 406}},
};
const ButtonCase PlayButtons[] = {
    {"pause button", {40, 40}, {200, 200}, 0},
    {"aim button", {540, 1590}, {0, 0}, 150, 10},
};

// The victory card: title, level, the coins earned, and NEXT.
const Rgb Gold{1.0f, 0xC8 / 255.0f, 0x1E / 255.0f};
const TextCase VictoryTexts[] = {
    {"victory title", {150, 490}, {930, 610}, Gold, {540, 440}},
    {"victory level", {380, 650}, {700, 730}, White, {540, 800}},
    {"reward", {480, 930}, {760, 1030}, White, {810, 980}},
    {"next label", {380, 1450}, {700, 1550}, White, {230, 1500}},
};
const ButtonCase VictoryButtons[] = {
    {"next button", {190, 1390}, {890, 1610}, 0},
};

// The defeat card: title, level, why, and RETRY.
const Rgb DefeatRed{1.0f, 0x64 / 255.0f, 0x50 / 255.0f};
const TextCase DefeatTexts[] = {
    {"defeat title", {150, 610}, {930, 750}, DefeatRed, {540, 540}},
    {"defeat level", {380, 800}, {700, 880}, White, {540, 920}},
    {"defeat hint", {180, 960}, {900, 1020}, White, {130, 990}},
    {"retry label", {380, 1450}, {700, 1550}, White, {230, 1500}},
};
const ButtonCase DefeatButtons[] = {
    {"retry button", {190, 1390}, {890, 1610}, 0},
};

// Each location of the catalogue with its second level (the first level's tutorial hand covers AIM on
// purpose). Read when the tests are listed, so each location is a test of its own and the runner spreads
// the games over the cores; a catalogue that does not read lists no location, which the runner reports.
struct Location {
    std::string name;
    int secondLevel = 0;
};

std::vector<Location> CatalogueLocations() {
    std::vector<Location> locations;
    const nlohmann::json catalogue = ReadContent("settings/Levels");
    if (!catalogue.contains("sets")) {
        return locations;
    }
    int firstLevel = 1;
    for (const auto& set : catalogue["sets"]) {
        const nlohmann::json levels = ReadContent(set.get<std::string>());
        if (!levels.contains("levels")) {
            return {};
        }
        locations.push_back({set.get<std::string>(), firstLevel + 1});
        firstLevel += static_cast<int>(levels["levels"].size());
    }
    return locations;
}

void PrintTo(const Location& location, std::ostream* out) {
    *out << location.name << ", level " << location.secondLevel;
}

std::string LocationName(const testing::TestParamInfo<Location>& info) {
    const std::string& path = info.param.name;
    return path.substr(path.find_last_of('/') + 1);
}

class ContrastInLocation : public testing::TestWithParam<Location> {
protected:
    void SetUp() override {
        if (!Has("xvfb-run") || !Has("sqlite3")) {
            GTEST_SKIP() << "xvfb-run or sqlite3 is not installed (scripts/setup installs them)";
        }
        ASSERT_TRUE(SeedLevel(_dir.Path(), GetParam().secondLevel));
    }

    // The bot plays (or idles through) the level in the window and saves its moments; no advert loads,
    // so none covers the cards.
    void PlayWithBot(const char* mode) {
        std::filesystem::create_directories(_dir.Path() / "moments");
        ASSERT_EQ(RunInWindow(_dir, "--autoplay 1 --seed 3 --ads-fail-rate 1 --bot " + std::string(mode) +
                                        " --moments " + (_dir.Path() / "moments").string()),
                  0)
            << "the game failed; see " << (_dir.Path() / "log.txt");
    }

    void Measure(const char* moment, std::span<const TextCase> texts, std::span<const ButtonCase> buttons,
                 std::span<const GraphicCase> graphics) {
        const std::filesystem::path shot = _dir.Path() / "moments" / (std::string(moment) + ".png");
        const Picture picture(shot);
        ASSERT_TRUE(picture.Ok()) << "no " << moment << " picture at " << shot;
        ExpectReadable(picture, texts, buttons, graphics, GetParam().name + " " + moment);
    }

    testing_support::TempDir _dir{"longshot-e2e-contrast"};
};

TEST_P(ContrastInLocation, EveryMenuTextAndButtonReads) {
    const std::string shot = (_dir.Path() / "menu.png").string();
    ASSERT_EQ(RunInWindow(_dir, "--frames 150 --seed 3 --screenshot " + shot), 0)
        << "the game failed; see " << (_dir.Path() / "log.txt");
    const Picture picture(shot);
    ASSERT_TRUE(picture.Ok()) << "no PNG at " << shot;
    ExpectReadable(picture, Texts, Buttons, {}, GetParam().name + " menu");
}

// Playing the level saves "play" (the scope down after a shot) and "victory".
TEST_P(ContrastInLocation, ThePlayScreenAndTheVictoryCardRead) {
    PlayWithBot("play");
    Measure("play", PlayTexts, PlayButtons, PlayGraphics);
    Measure("victory", VictoryTexts, VictoryButtons, {});
}

// Idling saves "defeat".
TEST_P(ContrastInLocation, TheDefeatCardReads) {
    PlayWithBot("idle");
    Measure("defeat", DefeatTexts, DefeatButtons, {});
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ContrastInLocation, testing::ValuesIn(CatalogueLocations()),
                         LocationName);

}  // namespace
