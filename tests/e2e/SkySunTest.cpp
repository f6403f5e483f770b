// The sky's sun stands where the location's light comes from: on the menu of a location lit from ahead,
// the picture shows the sun's disc at the point the light's way back projects to, and not at the same
// height on the other side of the screen.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "engine/render/Camera.h"
#include "game/flow/GameStatesManager.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/LevelsSet.h"
#include "game/levels/LevelsSettings.h"
#include "game/levels/LocationEnvironmentData.h"
#include "support/Checked.h"
#include "support/Picture.h"
#include "support/TempDir.h"
#include "tests/integration/RealContentFixture.h"

namespace {

using testing_support::Checked;
using testing_support::Picture;
using testing_support::Rgb;

// The window the game opens, in pixels.
constexpr glm::ivec2 WindowSize{540, 960};

bool Has(const char* tool) {
    return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0;
}

class SkySunTest : public testing_support::RealContentFixture {
protected:
    SkySunTest() : RealContentFixture("longshot-sky-sun") {}
};

TEST_F(SkySunTest, TheSunsDiscStandsWhereTheLocationsLightComesFrom) {
    if (!Has("xvfb-run") || !Has("sqlite3")) {
        GTEST_SKIP() << "xvfb-run or sqlite3 is not installed (scripts/setup installs them)";
    }
    // The first location lit from ahead and low, so that its sun is in the menu's view.
    const game::LevelsSettings& catalogue = Checked(content->Get<game::LevelsSettings>("settings/Levels"));
    int level = 1;
    const game::LevelsSet* ahead = nullptr;
    for (int s = 0; s < catalogue.SetCount() && ahead == nullptr; ++s) {
        const game::LightInfo& light = Checked(Checked(catalogue.Set(s)).locationEnvironmentData).lightInfo;
        if (light.active && -light.direction.z > 0.9f && -light.direction.y > 0.03f) {
            ahead = catalogue.Set(s);
        } else {
            level += catalogue.LevelCount(s);
        }
    }
    ASSERT_NE(ahead, nullptr) << "no location is lit from ahead";
    SCOPED_TRACE(ahead->name);

    // Where the light's way back lands on the menu's picture, from the same scene run headless.
    world.Find<game::DataSaver>()->SaveProperty(game::LevelsManager::LevelKey, level);
    ASSERT_NO_FATAL_FAILURE(LoadContentScene("scenes/Gameplay"));
    world.Get<engine::Screen>().SetSize(WindowSize);
    Step();
    auto* manager = scene().FindComponent<game::GameStatesManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(
        StepUntil([&] { return Checked(manager->TopState()).Name() == game::GameStateName::Menu; }, 3.0));
    Step(10);
    const engine::Camera& camera = Checked(engine::Camera::Main(world));
    const glm::vec3 towardsSun = -glm::normalize(ahead->locationEnvironmentData->lightInfo.direction);
    const glm::vec3 onScreen =
        camera.WorldToScreenPoint(camera.GetTransform().Position() + towardsSun * 500.0f);
    const glm::ivec2 sun(static_cast<int>(onScreen.x), WindowSize.y - 1 - static_cast<int>(onScreen.y));
    ASSERT_GT(onScreen.z, 0.0f) << "the sun is behind the camera";
    ASSERT_TRUE(sun.x > 20 && sun.x < WindowSize.x - 20 && sun.y > 20 && sun.y < WindowSize.y / 2)
        << "the sun lands off the sky at " << sun.x << ", " << sun.y;
    // The same height on the other side of the screen: where a sun placed by mistake would be.
    const glm::ivec2 mirror(WindowSize.x - 1 - sun.x, sun.y);

    testing_support::TempDir dir("longshot-e2e-sky-sun");
    const std::string store = (dir.Path() / "progress.db").string();
    const std::string seed =
        "sqlite3 " + store +
        " \"CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT "
        "ROWID; INSERT INTO entries VALUES ('LevelKey', '" +
        std::to_string(level) + "');\"";
    ASSERT_EQ(std::system(seed.c_str()), 0) << seed;
    const std::string shot = (dir.Path() / "menu.png").string();
    const std::string command = "xvfb-run -a -s '-screen 0 1280x1024x24' " + std::string(LONGSHOT_BINARY) +
                                " --frames 150 --seed 3 --screenshot " + shot + " --data-dir " +
                                dir.Path().string() + " > " + (dir.Path() / "log.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game failed: " << command;
    const Picture picture(shot);
    ASSERT_TRUE(picture.Ok()) << "no PNG at " << shot;
    ASSERT_EQ(picture.Width(), WindowSize.x);
    ASSERT_EQ(picture.Height(), WindowSize.y);

    // The disc is warm white over a cooler sky: redder and brighter than the sky across from it.
    const Rgb disc = picture.At(sun.x, sun.y);
    const Rgb across = picture.At(mirror.x, mirror.y);
    EXPECT_GT(disc.r, 0.9f) << "the sun at " << sun.x << ", " << sun.y << " reads " << disc;
    EXPECT_GT(disc.r - across.r, 0.08f) << disc << " against " << across;
    EXPECT_GT(disc.r - disc.b, across.r - across.b + 0.04f) << disc << " against " << across;
}

}  // namespace
