#pragma once

namespace game {

// Builds and removes the selected level.
class ILevelsLoader {
public:
    virtual ~ILevelsLoader() = default;
    virtual void LoadLevel() = 0;
    virtual void Unload() = 0;
};

}  // namespace game
