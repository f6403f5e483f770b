#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/levels/ILevelsLoader.h"
#include "game/levels/LevelSelectModel.h"

namespace game {

class GameStatesManager;
class LevelsManager;

// The developer level select: jumps to any catalogue level. It holds no widgets of its own; whatever
// draws the panel reads the texts below and calls the operations. The panel's object is meant to be
// activated when the panel opens, so each opening starts from the player's level.
class LevelSelect : public engine::Component {
public:
    static constexpr const char* TypeName = "LevelSelect";

    void Inject(engine::Container& container) override;

    void Next();
    void Previous();
    // Text that is not a whole number keeps the chosen level; numbers are kept inside the catalogue.
    void LevelNumberChanged(std::string_view text);
    // Stores the chosen level, builds it and returns to the menu.
    void Load();

    int ChosenLevel() const;
    // "7 / 40".
    const std::string& LevelNumber() const;
    // The chosen template's name, empty outside the catalogue.
    const std::string& LevelName() const;
    // What the number input shows.
    const std::string& LevelNumberInput() const;

protected:
    void OnEnable() override;

private:
    LevelsManager* _levelsManager = nullptr;
    ILevelsLoader* _levelsLoader = nullptr;
    GameStatesManager* _gameStatesManager = nullptr;
    // Made once the levels manager is injected; without one every operation does nothing.
    std::optional<LevelSelectModel> _model;
};

}  // namespace game
