#pragma once

namespace game {

// Equips the assembled gun.
class IGunConfigurator {
public:
    virtual ~IGunConfigurator() = default;
    virtual void LoadGun() = 0;
};

}  // namespace game
