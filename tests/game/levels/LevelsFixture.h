#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/store/KeyValueStore.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/LevelsSet.h"
#include "game/levels/LevelsSettings.h"
#include "support/SaverContainer.h"
#include "support/WorldFixture.h"

namespace levels_test {

// "S<set>L<level>", appended in steps: GCC 12 sees a false overlap in "S" + a temporary at -O2.
inline std::string LevelName(int set, int level) {
    std::string name = "S";
    name += std::to_string(set);
    name += 'L';
    name += std::to_string(level);
    return name;
}

// A world with a store, a catalogue built in code ("S<set>L<level>" templates) and a levels manager
// that can be restarted on the same store, as an application restart would.
class LevelsFixture : public testing_support::WorldFixture {
protected:
    LevelsFixture() : store(engine::KeyValueStore::OpenInMemory()) {}

    game::DataSaver& saver() { return progress.saver; }

    // Sets of the given level counts, in order.
    void MakeCatalogue(const std::vector<int>& levelCounts, game::LevelsEndSelection mode, int skipSets = 0) {
        settings = std::make_unique<game::LevelsSettings>();
        settings->SetId("levels/Catalogue");
        settings->LevelsEndSelection = mode;
        settings->skipSets = skipSets;
        sets.clear();
        for (std::size_t s = 0; s < levelCounts.size(); ++s) {
            auto set = std::make_unique<game::LevelsSet>();
            set->SetId("levels/Set" + std::to_string(s));
            for (int l = 0; l < levelCounts[s]; ++l) {
                engine::SceneObject& root = world.Templates().CreateObject(LevelName(s, l));
                set->levels.emplace_back(root.AddComponent<game::LevelInfo>());
            }
            settings->sets.push_back(set.get());
            sets.push_back(std::move(set));
        }
    }

    // A fresh manager on the stored progress: the previous one is gone, as after a restart.
    game::LevelsManager& Start() {
        if (manager != nullptr) {
            manager->Object().Destroy();
        }
        engine::SceneObject& object = scene().CreateObject("LevelsManager");
        manager = object.AddComponent<game::LevelsManager>();
        manager->settings = settings.get();
        manager->Inject(progress);
        manager->Initialize();
        return *manager;
    }

    // "S1L0" for the selected template.
    std::string Selected() const {
        const game::LevelInfo* info = manager->Info();
        return info != nullptr ? info->Object().Name() : std::string("none");
    }

    std::unique_ptr<engine::KeyValueStore> store;
    testing_support::SaverContainer progress{*store, world.GetLog()};
    std::unique_ptr<game::LevelsSettings> settings;
    std::vector<std::unique_ptr<game::LevelsSet>> sets;
    game::LevelsManager* manager = nullptr;
};

}  // namespace levels_test
