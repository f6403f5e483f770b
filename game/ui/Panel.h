#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/PanelName.h"

namespace game {

// A UI panel the states show and hide by name. Plain panels (menu, gameplay, the shared ones) are this.
class Panel : public engine::Component {
public:
    static constexpr const char* TypeName = "Panel";

    PanelName name = PanelName::Menu;

    void Reflect(engine::Fields& fields) override;

    PanelName Name() const { return name; }
    virtual void Initialize() {}
    virtual void Show();
    virtual void Hide();
};

// Every panel of the scene, as the UI installer binds them.
using PanelsList = std::vector<engine::Ref<Panel>>;

class MenuPanel : public Panel {
public:
    static constexpr const char* TypeName = "MenuPanel";
};

class GameplayPanel : public Panel {
public:
    static constexpr const char* TypeName = "GameplayPanel";
};

}  // namespace game
