#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Container;
}

namespace game {

class IShootController;

// Tells the player when the replay of the last shot is to be had: while the level's last boss is alone,
// until the shot that kills it. The replay needs the shot from afar, which the hint's text says.
class LastShotHint : public engine::Component {
public:
    static constexpr const char* TypeName = "LastShotHint";

    // Designer: what carries the enemies' IShootEnemies, and the card to show.
    engine::Ref<engine::SceneObject> enemiesManager;
    engine::Ref<engine::SceneObject> hint;

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

    bool Showing() const { return hint && hint->ActiveSelf(); }

protected:
    void OnDisable() override;
    void OnUpdate() override;

private:
    IShootController* _shootController = nullptr;
};

}  // namespace game
