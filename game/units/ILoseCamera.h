#pragma once

namespace engine {
class Component;
}

namespace game {

// The camera that shows the boss after a defeat.
class ILoseCamera {
public:
    virtual ~ILoseCamera() = default;
    virtual void Activate(engine::Component* boss) = 0;
};

}  // namespace game
