#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/EngineSystems.h"
#include "engine/EngineTypes.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Container.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/GameTypes.h"
#include "support/Checked.h"
#include "support/Picture.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {

using testing_support::Checked;

using testing_support::Picture;
using testing_support::Rgb;

// Where the demo scene's objects land on a screen of `size`, worked out from the scene itself.
struct Probes {
    // Points are image pixels counted from the top left, as Picture::At takes them. They start at
    // zero so that an early return from ProbesFor still hands back defined values.
    glm::ivec2 nearBox{0};
    glm::ivec2 farBox{0};
    glm::ivec2 ground{0};
    Rgb fog;
    // The UI: the badge's centre and colour, a point of the caption panel clear of its text, the box
    // around the glyphs of each colour of the caption's rich text (image pixels, top-left origin).
    glm::ivec2 badge{0};
    Rgb badgeColor;
    glm::ivec2 panel{0};
    Rgb panelColor;
    glm::ivec2 plainGlyphsMin{0}, plainGlyphsMax{0};
    glm::ivec2 taggedGlyphsMin{0}, taggedGlyphsMax{0};
    Rgb plainColor, taggedColor;
};

// Alpha is dropped, so a translucent colour is compared by its red, green and blue alone.
Rgb ToRgb(const engine::Color& c) {
    return {c.r, c.g, c.b};
}

Probes ProbesFor(glm::ivec2 size) {
    engine::World world;
    world.GetLog().SetConsole(false);
    engine::BuildEngineSystems(world);
    engine::TypeRegistry types;
    engine::RegisterEngineTypes(types);
    game::RegisterGameTypes(types);
    auto& content = world.Emplace<engine::ContentDatabase>(world, types);
    content.Load(LONGSHOT_CONTENT_DIR);
    auto& container = world.Emplace<engine::Container>(world.GetLog());
    Probes probes;
    if (!engine::LoadScene(world, content, "scenes/Demo", container)) {
        ADD_FAILURE() << "the demo scene does not load";
        return probes;
    }
    world.Get<engine::Screen>().SetSize(size);
    const engine::Camera* camera = engine::Camera::Main(world);
    if (camera == nullptr) {
        ADD_FAILURE() << "the demo scene has no camera";
        return probes;
    }
    auto toImage = [&](glm::vec3 point) {
        const glm::vec3 s = camera->WorldToScreenPoint(point);
        return glm::ivec2(static_cast<int>(s.x), size.y - 1 - static_cast<int>(s.y));
    };
    const auto centre = [&](const char* name) {
        const engine::SceneObject* object = world.ActiveScene().Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr ? object->GetTransform().Position() : glm::vec3(0.0f);
    };
    probes.nearBox = toImage(centre("NearBox"));
    probes.farBox = toImage(centre("FarBox"));
    // Open ground between the near props and the middle box.
    probes.ground = toImage({-1.0f, 0.0f, 15.0f});
    const engine::Color fog = world.Get<engine::RenderSettings>().fogColor;
    probes.fog = {fog.r, fog.g, fog.b};

    auto& ui = world.Get<engine::UiSystem>();
    ui.Rebuild();
    const auto rectOf = [&](const char* path) {
        const engine::SceneObject* object = world.ActiveScene().Find(path);
        const auto* rect = object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
        EXPECT_NE(rect, nullptr) << path;
        return rect != nullptr ? rect->ScreenRect() : engine::UiRect{};
    };
    const auto toPixel = [&](glm::vec2 screen) {
        return glm::ivec2(static_cast<int>(screen.x), size.y - 1 - static_cast<int>(screen.y));
    };
    probes.badge = toPixel(rectOf("Hud/Badge").Center());
    const engine::UiRect panel = rectOf("Hud/Caption");
    probes.panel = toPixel({panel.min.x + 8.0f, panel.Center().y});
    // Colours as the scene gives them, and the glyph quads found in the draw list by texture and colour.
    const engine::SceneObject* badge = world.ActiveScene().Find("Hud/Badge");
    const engine::SceneObject* caption = world.ActiveScene().Find("Hud/Caption");
    probes.badgeColor = ToRgb(Checked(badge->GetComponent<engine::Image>()).color);
    probes.panelColor = ToRgb(Checked(caption->GetComponent<engine::Image>()).color);
    probes.plainColor = {1, 1, 1};
    probes.taggedColor = ToRgb(engine::Color::FromBytes(0xFF, 0x5A, 0x3C));
    engine::UiRect plain{glm::vec2(1e9f), glm::vec2(-1e9f)};
    engine::UiRect tagged = plain;
    for (const engine::UiQuad& quad : ui.DrawList().quads) {
        if (quad.texture != engine::UiTexture::Font) {
            continue;
        }
        engine::UiRect& box = Distance(ToRgb(quad.color), probes.taggedColor) < 0.05f ? tagged : plain;
        for (const glm::vec2& corner : quad.positions) {
            box.min = glm::min(box.min, corner);
            box.max = glm::max(box.max, corner);
        }
    }
    EXPECT_FALSE(plain.Empty()) << "the caption's plain glyphs are in the draw list";
    EXPECT_FALSE(tagged.Empty()) << "the caption's <color> glyphs are in the draw list";
    probes.plainGlyphsMin = toPixel({plain.min.x, plain.max.y});
    probes.plainGlyphsMax = toPixel({plain.max.x, plain.min.y});
    probes.taggedGlyphsMin = toPixel({tagged.min.x, tagged.max.y});
    probes.taggedGlyphsMax = toPixel({tagged.max.x, tagged.min.y});
    return probes;
}

using testing_support::RunInWindow;

bool HasXvfbRun() {
    return testing_support::Has("xvfb-run");
}

TEST(ScreenshotTest, DemoSceneShowsSkyFogLitBoxesAndGroundAtTheirProbePoints) {
    if (!HasXvfbRun()) {
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    }
    testing_support::TempDir dir;
    const std::string shot = (dir.Path() / "demo.png").string();
    ASSERT_EQ(RunInWindow(dir, "--scene scenes/Demo --screenshot " + shot + " --frames 5 --seed 3"), 0)
        << "the game failed; see " << (dir.Path() / "log.txt");

    const Picture picture(shot);
    ASSERT_TRUE(picture.Ok()) << "no PNG at " << shot;
    EXPECT_EQ(picture.Width(), 540);
    EXPECT_EQ(picture.Height(), 960);
    const Probes probes = ProbesFor({picture.Width(), picture.Height()});

    const Rgb sky = picture.At(picture.Width() / 2, 40);
    const Rgb nearBox = picture.At(probes.nearBox.x, probes.nearBox.y);
    const Rgb farBox = picture.At(probes.farBox.x, probes.farBox.y);
    const Rgb ground = picture.At(probes.ground.x, probes.ground.y);
    SCOPED_TRACE(::testing::Message()
                 << "sky " << sky << " near " << nearBox << " far " << farBox << " ground " << ground);

    // The gradient sky is blue overhead.
    EXPECT_GT(sky.b, sky.r + 0.15f);
    EXPECT_GT(sky.b, sky.g);
    // The near box is lit warm red and far from the fog colour.
    EXPECT_GT(nearBox.r, nearBox.g + 0.3f);
    EXPECT_GT(nearBox.r, nearBox.b + 0.3f);
    // The far box has the same material, but the fog has pulled it most of the way to the fog colour.
    EXPECT_LT(Distance(farBox, probes.fog), Distance(nearBox, probes.fog) * 0.5f);
    EXPECT_GT(farBox.r, farBox.b) << "still a red box, not the sky behind it";
    // The ground is muted green.
    EXPECT_GT(ground.g, ground.r);
    EXPECT_GT(ground.g, ground.b);
}

TEST(ScreenshotTest, DemoSceneShowsItsUiBadgeAndRichTextOverTheScene) {
    if (!HasXvfbRun()) {
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    }
    testing_support::TempDir dir;
    const std::string shot = (dir.Path() / "demo.png").string();
    ASSERT_EQ(RunInWindow(dir, "--scene scenes/Demo --screenshot " + shot + " --frames 2 --seed 3"), 0)
        << "the game failed; see " << (dir.Path() / "log.txt");
    const Picture picture(shot);
    ASSERT_TRUE(picture.Ok()) << "no PNG at " << shot;
    const Probes probes = ProbesFor({picture.Width(), picture.Height()});

    const Rgb badge = picture.At(probes.badge.x, probes.badge.y);
    const Rgb panel = picture.At(probes.panel.x, probes.panel.y);
    const Rgb plain = picture.Nearest(probes.plainGlyphsMin, probes.plainGlyphsMax, probes.plainColor);
    const Rgb tagged = picture.Nearest(probes.taggedGlyphsMin, probes.taggedGlyphsMax, probes.taggedColor);
    SCOPED_TRACE(::testing::Message() << "badge " << badge << " panel " << panel << " plain text " << plain
                                      << " tagged text " << tagged);

    // The vector sprite is drawn in its image's colour over the sky (the vignette dims it a little).
    EXPECT_LT(Distance(badge, probes.badgeColor), 0.15f);
    // The translucent panel is nearly its own dark colour.
    EXPECT_LT(Distance(panel, probes.panelColor), 0.12f);
    // Both colours of the rich text show inside their glyphs, clearly apart from the panel behind them.
    EXPECT_LT(Distance(plain, probes.plainColor), 0.12f);
    EXPECT_LT(Distance(tagged, probes.taggedColor), 0.12f);
    EXPECT_GT(Distance(plain, panel), 0.8f);
    EXPECT_GT(Distance(tagged, panel), 0.5f);
}

TEST(ScreenshotTest, WithoutADisplayTheGameSaysHowToRunHeadlessAndFails) {
    testing_support::TempDir dir;
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                std::string(LONGSHOT_BINARY) + " --frames 1 --data-dir " +
                                dir.Path().string() + " > " + (dir.Path() / "log.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "it must exit, not crash";
    EXPECT_NE(WEXITSTATUS(status), 0);
    std::ifstream log(dir.Path() / "log.txt");
    // Through the stream buffer: g++ 12 at -O3 warns of a null read inside istreambuf_iterator.
    std::ostringstream read;
    read << log.rdbuf();
    const std::string text = read.str();
    EXPECT_NE(text.find("--headless"), std::string::npos) << text;
}

}  // namespace
