#pragma once

namespace game {

// Something a switch can turn on and off without knowing what it is.
class IActivatable {
public:
    virtual ~IActivatable() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

}  // namespace game
