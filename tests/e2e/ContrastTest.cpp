// Every text and button of the menu reads in every location: the game is started in a window on the
// first level of each location of the catalogue, and the contrast ratio (relative luminance, as the web's
// accessibility rules define it) is measured on its picture: each text against the plate under it (4.5:1),
// each button's edge against the scene just outside it (3:1).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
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
// compared inside and outside.
struct ButtonCase {
    const char* name;
    glm::ivec2 min, max;
    int radius;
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
    {"aim button", {540, 1590}, {0, 0}, 150},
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

TEST(ContrastTest, EveryMenuTextAndButtonReadsInEveryLocation) {
    if (!Has("xvfb-run") || !Has("sqlite3")) {
        GTEST_SKIP() << "xvfb-run or sqlite3 is not installed (scripts/setup installs them)";
    }
    const nlohmann::json catalogue = ReadContent("settings/Levels");
    ASSERT_TRUE(catalogue.contains("sets")) << "the level catalogue does not read";
    int firstLevel = 1;
    for (const auto& set : catalogue["sets"]) {
        const std::string location = set.get<std::string>();
        SCOPED_TRACE(location);
        const nlohmann::json levels = ReadContent(location);
        ASSERT_TRUE(levels.contains("levels")) << location;
        testing_support::TempDir dir("longshot-e2e-contrast");
        // The location's second level as the stored counter, so the menu shows its ground and sky (the
        // first level's menu has the tutorial hand over AIM, which hides the button's edge on purpose).
        const std::string store = (dir.Path() / "progress.db").string();
        const std::string seed =
            "sqlite3 " + store +
            " \"CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL CHECK "
            "(typeof(value) IN ('text', 'integer'))) WITHOUT ROWID; INSERT INTO entries "
            "VALUES ('LevelKey', '" +
            std::to_string(firstLevel + 1) + "');\"";
        ASSERT_EQ(std::system(seed.c_str()), 0) << seed;
        const std::string shot = (dir.Path() / "menu.png").string();
        ASSERT_EQ(RunInWindow(dir, "--frames 150 --seed 3 --screenshot " + shot), 0)
            << "the game failed; see " << (dir.Path() / "log.txt");
        const Picture picture(shot);
        ASSERT_TRUE(picture.Ok()) << "no PNG at " << shot;
        const float scale = static_cast<float>(picture.Width()) / 1080.0f;
        const auto pixel = [&](glm::ivec2 canvas) { return glm::ivec2(glm::vec2(canvas) * scale); };

        for (const TextCase& text : Texts) {
            const Rgb glyph = picture.Nearest(pixel(text.min), pixel(text.max), text.color);
            const Rgb plate = picture.At(pixel(text.plate).x, pixel(text.plate).y);
            EXPECT_GE(Contrast(glyph, plate), RequiredForText)
                << location << ": " << text.name << " " << glyph << " on " << plate;
        }
        for (const ButtonCase& button : Buttons) {
            const std::vector<glm::ivec2> inside = Outline(button, -8);
            const std::vector<glm::ivec2> outside = Outline(button, 14);
            float worst = 100.0f;
            Rgb worstInside;
            Rgb worstOutside;
            for (std::size_t i = 0; i < inside.size(); ++i) {
                const glm::ivec2 in = pixel(inside[i]);
                const glm::ivec2 out = pixel(outside[i]);
                if (out.x < 0 || out.y < 0 || out.x >= picture.Width() || out.y >= picture.Height()) {
                    continue;
                }
                const Rgb a = picture.At(in.x, in.y);
                const Rgb b = picture.At(out.x, out.y);
                if (Contrast(a, b) < worst) {
                    worst = Contrast(a, b);
                    worstInside = a;
                    worstOutside = b;
                }
            }
            EXPECT_GE(worst, RequiredForEdge) << location << ": " << button.name << "'s edge " << worstInside
                                              << " against " << worstOutside;
        }
        firstLevel += static_cast<int>(levels["levels"].size());
    }
}

}  // namespace
