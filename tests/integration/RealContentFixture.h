#pragma once

#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Container.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/sdk/SdkSetup.h"
#include "engine/store/KeyValueStore.h"
#include "game/GameTypes.h"
#include "game/common/DataSaver.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

namespace testing_support {

// A headless world on the shipped content, as the game starts: every type registered, the content
// loaded and checked, progress in an in-memory store, the local ad network closing its adverts by
// itself, and a fresh container for the scene's installers.
class RealContentFixture : public WorldFixture {
protected:
    explicit RealContentFixture(const char* dataDirName) : dataDir(dataDirName) {
        engine::RegisterEngineTypes(types);
        game::RegisterGameTypes(types);
        content = &world.Emplace<engine::ContentDatabase>(world, types);
        content->Load(LONGSHOT_CONTENT_DIR);
        content->CheckAll();
        auto& store = world.Adopt(engine::KeyValueStore::OpenInMemory());
        world.Emplace<game::DataSaver>(store, world.GetLog());
        engine::SdkOptions sdk;
        sdk.adsAutoClose = true;
        engine::InstallSdk(world, content, sdk, dataDir.Path(), true);
        container = &world.Emplace<engine::Container>(world.GetLog());
    }

    // Wrap in ASSERT_NO_FATAL_FAILURE: broken content stops the test here.
    void LoadContentScene(const char* sceneId) {
        ASSERT_TRUE(content->Ok()) << (content->Errors().empty() ? "" : content->Errors()[0].ToString());
        ASSERT_TRUE(engine::LoadScene(world, *content, sceneId, *container));
    }

    // The finger on the screen, as a player's would move it.
    engine::InputEvents& events() { return world.Get<engine::Input>().Events(); }
    glm::vec2 Centre() {
        const engine::Screen& screen = world.Get<engine::Screen>();
        return {static_cast<float>(screen.Width() / 2), static_cast<float>(screen.Height() / 2)};
    }
    glm::vec2 OnScreen(const glm::vec3& point) {
        return glm::vec2(engine::Camera::Main(world)->WorldToScreenPoint(point));
    }
    // Drags the held finger until the crosshair is within `pixels` of `point`; the drag direction that
    // turns the view towards the point, and a step that does not overshoot it, are found by trying.
    bool DragCrosshairOnto(const glm::vec3& point, float pixels) {
        float gain = 0.5f;
        for (int frame = 0; frame < 400; ++frame) {
            const glm::vec2 error = OnScreen(point) - Centre();
            if (glm::length(error) < pixels) {
                return true;
            }
            finger += error * gain;
            events().PushTouchMove(0, finger);
            Step();
            const glm::vec2 after = OnScreen(point) - Centre();
            if (glm::length(after) > glm::length(error)) {
                // Past the point (the scope magnifies every drag): smaller steps; away from it: turn round.
                gain = glm::dot(after, error) < 0.0f ? gain * 0.5f : -gain;
            }
        }
        return false;
    }

    engine::TypeRegistry types;
    TempDir dataDir;
    engine::ContentDatabase* content = nullptr;
    engine::Container* container = nullptr;
    glm::vec2 finger{0.0f};
};

}  // namespace testing_support
