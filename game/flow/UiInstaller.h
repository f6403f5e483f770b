#pragma once

#include "engine/core/Component.h"
#include "engine/core/Container.h"
#include "engine/core/Ref.h"
#include "game/flow/TransitionPanel.h"
#include "game/ui/Panel.h"
#include "game/ui/PanelsHolder.h"

namespace game {

// Binds the transition, the list of every panel and the panel registry built from it.
class UiInstaller : public engine::Component, public engine::IInstaller {
public:
    static constexpr const char* TypeName = "UiInstaller";

    engine::Ref<TransitionPanel> transitionPanel;
    PanelsList panels;
    engine::Ref<PanelsHolder> panelsHolder;

    void Reflect(engine::Fields& fields) override;
    void InstallBindings(engine::Container& container) override;
};

}  // namespace game
