#pragma once

#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Container.h"
#include "engine/sdk/SdkSetup.h"
#include "engine/store/KeyValueStore.h"
#include "game/GameTypes.h"
#include "game/flow/DataSaver.h"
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

    engine::TypeRegistry types;
    TempDir dataDir;
    engine::ContentDatabase* content = nullptr;
    engine::Container* container = nullptr;
};

}  // namespace testing_support
