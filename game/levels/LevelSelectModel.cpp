/*
 * Keeps a chosen catalogue number and the texts derived from it, and changes the player's level
 * only when Load is called. Stepping and typing move the choice, then UpdateValues rebuilds the
 * caption, name and input text together so they agree.
 */
#include "game/levels/LevelSelectModel.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/core/SceneObject.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelsManager.h"

namespace game {

LevelSelectModel::LevelSelectModel(LevelsManager& levelsManager, std::function<void()> loadLevel,
                                   std::function<void()> toMenu)
    : _levelsManager(levelsManager), _loadLevel(std::move(loadLevel)), _toMenu(std::move(toMenu)) {}

void LevelSelectModel::Enable() {
    // The player's counter may be past the catalogue: 45 of 40 shows "45 / 40" with an empty name,
    // and Next then goes to 1.
    _level = _levelsManager.Level();
    UpdateValues();
}

void LevelSelectModel::Next() {
    _level = _level + 1 > _levelsManager.TotalLevels() ? 1 : _level + 1;
    UpdateValues();
}

void LevelSelectModel::Previous() {
    _level = _level == 1 ? _levelsManager.TotalLevels() : _level - 1;
    UpdateValues();
}

void LevelSelectModel::LevelNumberChanged(std::string_view text) {
    // Surrounding spaces are what a text field leaves; anything else that is not a number is ignored.
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const int total = _levelsManager.TotalLevels();
    // Parsing must use up the whole text, so "12a" is refused, as is a number too large for long
    // long. UpdateValues then puts the current choice back in the input text.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || total < 1) {
        UpdateValues();
        return;
    }
    // Clamped while still a long long, so 5000000000 becomes the last level instead of being cut
    // down to an unrelated int.
    _level = static_cast<int>(std::clamp<long long>(number, 1, total));
    UpdateValues();
}

void LevelSelectModel::Load() {
    // Has to come before the callbacks, because the rebuild works from the level the manager has
    // selected.
    _levelsManager.SetLevel(_level);
    if (_loadLevel) {
        _loadLevel();
    }
    if (_toMenu) {
        _toMenu();
    }
}

void LevelSelectModel::UpdateValues() {
    _levelNumber = std::to_string(_level) + " / " + std::to_string(_levelsManager.TotalLevels());
    const LevelInfo* info = _levelsManager.GetInfo(_level);
    _levelName = info != nullptr ? info->Object().Name() : std::string();
    _input = std::to_string(_level);
}

}  // namespace game
