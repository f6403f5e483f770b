#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

class LevelsManager;

// What the developer level select shows and does, apart from its widgets: the catalogue number being
// chosen, its caption and template name, and the jump to it.
class LevelSelectModel {
public:
    // `loadLevel` rebuilds the selected level, `toMenu` returns the state machine to the menu.
    LevelSelectModel(LevelsManager& levelsManager, std::function<void()> loadLevel,
                     std::function<void()> toMenu);

    // The panel opened: start from the player's level.
    void Enable();
    void Next();
    void Previous();
    // Text that is not a whole number keeps the current choice; numbers are kept inside the catalogue.
    void LevelNumberChanged(std::string_view text);
    // Stores the chosen level, builds it and goes to the menu.
    void Load();

    int ChosenLevel() const { return _level; }
    // "7 / 40".
    const std::string& LevelNumberText() const { return _levelNumber; }
    // The chosen template's name, empty outside the catalogue.
    const std::string& LevelNameText() const { return _levelName; }
    const std::string& InputText() const { return _input; }

private:
    void UpdateValues();

    LevelsManager& _levelsManager;
    std::function<void()> _loadLevel;
    std::function<void()> _toMenu;
    int _level = 1;
    std::string _levelNumber;
    std::string _levelName;
    std::string _input;
};

}  // namespace game
