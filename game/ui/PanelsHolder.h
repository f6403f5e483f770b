#pragma once

#include <initializer_list>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Container.h"
#include "game/ui/Panel.h"

namespace game {

// Shows and hides the scene's panels by name. Unregistered names are skipped.
class PanelsHolder : public engine::Component, public engine::IInitializable {
public:
    static constexpr const char* TypeName = "PanelsHolder";

    void Inject(engine::Container& container) override;
    // Registers the panels in array order; a second panel with a name already taken is an error.
    void Initialize() override;

    Panel* GetPanel(PanelName name) const;
    template <class T>
    T* GetConcretePanel(PanelName name) const {
        return dynamic_cast<T*>(GetPanel(name));
    }
    // The first panel, in array order, that is a T.
    template <class T>
    T* GetConcretePanel() const {
        for (const engine::Ref<Panel>& panel : _panels) {
            if (auto* typed = dynamic_cast<T*>(panel.Get())) {
                return typed;
            }
        }
        return nullptr;
    }
    template <class T>
    bool TryGetConcretePanel(PanelName name, T*& result) const {
        result = GetConcretePanel<T>(name);
        return result != nullptr;
    }
    template <class T>
    bool TryGetConcretePanel(T*& result) const {
        result = GetConcretePanel<T>();
        return result != nullptr;
    }

    void ShowPanels(std::initializer_list<PanelName> names);
    void HidePanels(std::initializer_list<PanelName> names);
    void HideAll();
    void SwitchPanels(std::initializer_list<PanelName> names);

    // For tests and the scene's own installer when there is no container.
    void SetPanels(PanelsList panels) { _panels = std::move(panels); }

private:
    PanelsList _panels;
    std::map<PanelName, engine::Ref<Panel>> _panelsDictionary;
};

}  // namespace game
