#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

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
#include "game/GameTypes.h"
#include "support/TempDir.h"

namespace {

struct Rgb {
    float r = 0;
    float g = 0;
    float b = 0;
};

float Distance(const Rgb& a, const Rgb& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

class Picture {
public:
    explicit Picture(const std::string& path) {
        pixels_ = stbi_load(path.c_str(), &width_, &height_, &channels_, 3);
    }
    ~Picture() { stbi_image_free(pixels_); }
    bool Ok() const { return pixels_ != nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The average of a 5 × 5 patch around (x, y), top-left origin.
    Rgb At(int x, int y) const {
        Rgb sum;
        int n = 0;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const int px = std::clamp(x + dx, 0, width_ - 1);
                const int py = std::clamp(y + dy, 0, height_ - 1);
                const unsigned char* p = pixels_ + (static_cast<std::size_t>(py) * width_ + px) * 3;
                sum.r += p[0] / 255.0f;
                sum.g += p[1] / 255.0f;
                sum.b += p[2] / 255.0f;
                ++n;
            }
        }
        return {sum.r / n, sum.g / n, sum.b / n};
    }

private:
    unsigned char* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int channels_ = 0;
};

// Where the demo scene's objects land on a screen of `size`, worked out from the scene itself.
struct Probes {
    glm::ivec2 nearBox{0};
    glm::ivec2 farBox{0};
    glm::ivec2 ground{0};
    Rgb fog;
};

Probes ProbesFor(glm::ivec2 size) {
    engine::World world;
    world.GetLog().SetConsole(false);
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
    return probes;
}

bool HasXvfbRun() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

TEST(ScreenshotTest, DemoSceneShowsSkyFogLitBoxesAndGroundAtTheirProbePoints) {
    if (!HasXvfbRun()) {
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    }
    testing_support::TempDir dir;
    const std::string shot = (dir.Path() / "demo.png").string();
    const std::string command = "xvfb-run -a -s '-screen 0 1280x1024x24' " + std::string(LONGSHOT_BINARY) +
                                " --scene scenes/Demo --screenshot " + shot +
                                " --frames 5 --seed 3 --data-dir " + dir.Path().string() + " > " +
                                (dir.Path() / "log.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the game failed; see its output: " << command;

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

TEST(ScreenshotTest, WithoutADisplayTheGameSaysHowToRunHeadlessAndFails) {
    testing_support::TempDir dir;
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                std::string(LONGSHOT_BINARY) + " --frames 1 --data-dir " +
                                dir.Path().string() + " > " + (dir.Path() / "log.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "it must exit, not crash";
    EXPECT_NE(WEXITSTATUS(status), 0);
    std::ifstream log(dir.Path() / "log.txt");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("--headless"), std::string::npos) << text;
}

}  // namespace
