#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Key.h"

namespace game {

class IActivatable;

// A developer switch: turns the IActivatable on `toActivate` on at creation (when asked) and whenever
// `keyToActivate` is pressed, off when `keyToDeactivate` is pressed (the activate key wins a tie).
class Activator : public engine::Component {
public:
    static constexpr const char* TypeName = "Activator";

    bool activateOnAwake = false;
    engine::Key keyToActivate = engine::Key::Unknown;
    engine::Key keyToDeactivate = engine::Key::Unknown;
    engine::Ref<engine::SceneObject> toActivate;

    void Reflect(engine::Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    IActivatable* Target() const;

    // Held as the component that implements it, so a destroyed target reads as absent.
    engine::Ref<engine::Component> _activatable;
};

}  // namespace game
