/*
 * Finds panels by name and turns them on or off. Inject or SetPanels supplies the array, and
 * Initialize must run after it to build the name lookup, which is empty until then. Calls by name
 * go through that lookup, while HideAll walks the array itself.
 */
#include "game/ui/PanelsHolder.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

void PanelsHolder::Inject(engine::Container& container) {
    // With no list in the container, one set earlier stays in place.
    if (const PanelsList* panels = container.Resolve<PanelsList>()) {
        _panels = *panels;
    }
}

void PanelsHolder::Initialize() {
    _panelsDictionary.clear();
    for (const engine::Ref<Panel>& ref : _panels) {
        Panel* panel = ref.Get();
        if (panel == nullptr) {
            continue;
        }
        // The first panel keeps the name; the later one stays in _panels, so HideAll still hides
        // it.
        if (_panelsDictionary.contains(panel->Name())) {
            GetWorld().GetLog().Error(
                "PanelsHolder: '{}' takes a panel name already registered; it is ignored",
                panel->Object().Name());
            continue;
        }
        _panelsDictionary[panel->Name()] = panel;
    }
}

Panel* PanelsHolder::GetPanel(PanelName name) const {
    auto it = _panelsDictionary.find(name);
    return it == _panelsDictionary.end() ? nullptr : it->second.Get();
}

void PanelsHolder::ShowPanels(std::initializer_list<PanelName> names) {
    for (PanelName name : names) {
        if (Panel* panel = GetPanel(name)) {
            panel->Show();
        }
    }
}

void PanelsHolder::HidePanels(std::initializer_list<PanelName> names) {
    for (PanelName name : names) {
        if (Panel* panel = GetPanel(name)) {
            panel->Hide();
        }
    }
}

void PanelsHolder::HideAll() {
    for (const engine::Ref<Panel>& panel : _panels) {
        if (Panel* live = panel.Get()) {
            live->Hide();
        }
    }
}

void PanelsHolder::SwitchPanels(std::initializer_list<PanelName> names) {
    // Hiding comes first, or the named panels would be hidden again right after being shown.
    HideAll();
    ShowPanels(names);
}

}  // namespace game
