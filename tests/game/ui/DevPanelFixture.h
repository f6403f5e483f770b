#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/flow/FlowFixture.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelsSet.h"
#include "game/levels/LevelsSettings.h"

namespace devpanel_test {

// "S<set>L<level>", appended in steps: GCC 12 sees a false overlap in "S" + a temporary at -O2.
inline std::string LevelName(int set, int level) {
    std::string name = "S";
    name += std::to_string(set);
    name += 'L';
    name += std::to_string(level);
    return name;
}

// The gameplay flow with a 40-level catalogue ("S<set>L<level>" templates, four sets of ten) and one
// inactive object for the developer panels, injected with the scene as the content would be.
class DevPanelFixture : public flow_test::FlowFixture {
protected:
    static constexpr int TotalLevels = 40;

    // Adds the panel component; the scene is built after every panel is added.
    template <class T>
    T* AddPanel() {
        if (panels == nullptr) {
            panels = &scene().CreateObject("DevPanels");
            panels->SetActive(false);
        }
        return panels->AddComponent<T>();
    }

    void Build() {
        BuildScene();
        settings = std::make_unique<game::LevelsSettings>();
        settings->SetId("levels/Catalogue");
        for (int s = 0; s < TotalLevels / 10; ++s) {
            auto set = std::make_unique<game::LevelsSet>();
            set->SetId("levels/Set" + std::to_string(s));
            for (int l = 0; l < 10; ++l) {
                engine::SceneObject& root = world.Templates().CreateObject(LevelName(s, l));
                set->levels.emplace_back(root.AddComponent<game::LevelInfo>());
            }
            settings->sets.push_back(set.get());
            sets.push_back(std::move(set));
        }
        // The flow came up with an empty catalogue; start the levels again on this one.
        levelsManager->settings = settings.get();
        levelsManager->Initialize();
        Step();
    }

    void Open() { panels->SetActive(true); }
    void Close() { panels->SetActive(false); }

    int Count(const std::string& call) const {
        return static_cast<int>(std::count(actors->calls.begin(), actors->calls.end(), call));
    }
    std::optional<std::string> StoredLevel() const { return store->GetString("LevelKey"); }
    std::string Selected() const {
        const game::LevelInfo* info = levelsManager->Info();
        return info != nullptr ? info->Object().Name() : std::string("none");
    }

    engine::SceneObject* panels = nullptr;
    std::unique_ptr<game::LevelsSettings> settings;
    std::vector<std::unique_ptr<game::LevelsSet>> sets;
};

}  // namespace devpanel_test
