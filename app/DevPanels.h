#pragma once

#include <array>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/flow/DebugPanel.h"
#include "game/flow/LevelSelect.h"
#include "game/shooting/DeveloperPanel.h"

namespace engine {
class World;
class Window;
class DevOverlay;
}  // namespace engine

namespace app {

class HotReload;
class InspectorPanel;

// The developer windows over the game, F1 shows and hides them: "Level select" jumps to any catalogue
// level, "Debug" steps the level and kills every enemy during play, "Aim tuning" sets the two aim
// sensitivities and the scope's field of view, "Inspector" shows and edits the scene's objects. They drive
// the scene's LevelSelect, DebugPanel and DeveloperPanel components, whose objects are active only while the
// windows are shown. Window runs only: the headless game never makes one.
class DevPanels {
public:
    // Without a working overlay (a note on `err`) the game runs on with no panels.
    DevPanels(engine::World& world, engine::Window& window, bool shown, std::ostream& err);
    ~DevPanels();
    DevPanels(const DevPanels&) = delete;
    DevPanels& operator=(const DevPanels&) = delete;

    // After the game's frame and before the swap: reads F1, then draws the windows while shown.
    void Frame();
    bool Shown() const { return shown_; }
    // Lists the files --watch could not take, shown or not, until they load.
    void ShowReloadErrors(const HotReload* hotReload) { hotReload_ = hotReload; }
    // Picks the object at this scene path in the inspector as soon as it exists.
    void Inspect(std::string path);

private:
    void SetShown(bool shown);
    void FindComponents();
    void ActivateComponents(bool active);
    void DrawLevelSelect(game::LevelSelect& levelSelect);
    void DrawDebug(game::DebugPanel& debugPanel);
    void DrawAimTuning(game::DeveloperPanel& developerPanel);
    void CopyFields(const game::DeveloperPanel& developerPanel);
    void DrawReloadErrors();

    engine::World& world_;
    std::unique_ptr<engine::DevOverlay> overlay_;
    std::unique_ptr<InspectorPanel> inspector_;
    const HotReload* hotReload_ = nullptr;
    std::string inspectPath_;
    bool shown_ = false;
    engine::Ref<game::LevelSelect> levelSelect_;
    engine::Ref<game::DebugPanel> debugPanel_;
    engine::Ref<game::DeveloperPanel> developerPanel_;
    // The number field's text while it is being typed in.
    std::array<char, 16> levelInput_{};
    // The aim tuning fields' texts, likewise.
    std::array<char, 16> sensitivityInput_{};
    std::array<char, 16> zoomSensitivityInput_{};
    std::array<char, 16> zoomInput_{};
};

}  // namespace app
