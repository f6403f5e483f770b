/*
 * Enters the game's UI component types, and one asset type, into the engine's type registry.
 * RegisterWidgetTypes does it in a single pass with one call per type, and the type is passed as a
 * template argument, so the header that defines it has to be included above. One header can supply
 * several entries, as TutorialHandAnimations.h does with three.
 */
#include "game/ui/WidgetTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/ui/AnchoredPositionClamp.h"
#include "game/ui/AnimatedText.h"
#include "game/ui/AnimatedTweenText.h"
#include "game/ui/Button.h"
#include "game/ui/ClickHandler3D.h"
#include "game/ui/CounterIntValuePresenter.h"
#include "game/ui/CounterView.h"
#include "game/ui/FillBar.h"
#include "game/ui/HealthBar.h"
#include "game/ui/HealthBarFollower.h"
#include "game/ui/HealthBarPresenter.h"
#include "game/ui/HelpPlate.h"
#include "game/ui/LemniscateOfBernoulli.h"
#include "game/ui/Panel.h"
#include "game/ui/PanelsHolder.h"
#include "game/ui/PerfectAnimatedText.h"
#include "game/ui/PerfectScaleAnimation.h"
#include "game/ui/PlayerHealthPresenter.h"
#include "game/ui/SharedPanel.h"
#include "game/ui/ShopItemCell.h"
#include "game/ui/ShopTabsView.h"
#include "game/ui/ShopView.h"
#include "game/ui/SnapPoint.h"
#include "game/ui/SnapUiToWorldPoint.h"
#include "game/ui/TargetDirectionMark.h"
#include "game/ui/TargetsDirectionController.h"
#include "game/ui/TutorialHand.h"
#include "game/ui/TutorialHandAnimations.h"

namespace game {

void RegisterWidgetTypes(engine::TypeRegistry& types) {
    types.Register<Button>();
    types.Register<ClickHandler3D>();
    types.Register<CounterView>();
    types.Register<CounterIntValuePresenter>();
    types.Register<FillBar>();
    types.Register<AnimatedText>();
    types.Register<PerfectAnimatedText>();
    types.Register<AnimatedTweenText>();
    types.Register<LemniscateOfBernoulli>();
    // The one entry that goes in through RegisterAsset; the others use Register.
    types.RegisterAsset<PerfectScaleAnimation>();
    types.Register<Panel>();
    types.Register<MenuPanel>();
    types.Register<GameplayPanel>();
    types.Register<SharedPanel>();
    types.Register<PanelsHolder>();
    types.Register<HealthBar>();
    types.Register<HealthBarPresenter>();
    types.Register<HealthBarFollower>();
    types.Register<PlayerHealthPresenter>();
    types.Register<HelpPlate>();
    types.Register<SnapPointUI>();
    types.Register<SnapPointWorldToUI>();
    types.Register<SnapUiToWorldPoint>();
    types.Register<SnapUiToWorldPosition>();
    // TargetsDirectionController refers to its clamp as AnchoredPositionClamp, but the list holds
    // these two types and not that one.
    types.Register<BoundsAnchoredPositionClamp>();
    types.Register<RadiusAnchoredPositionClamp>();
    types.Register<TargetDirectionMark>();
    types.Register<TargetsDirectionController>();
    types.Register<ShopItemCell>();
    types.Register<ShopView>();
    types.Register<ShopTabView>();
    types.Register<ShopTabsView>();
    // The plain tap and the button tap derived from it need an entry each, as both declare a
    // TypeName of their own.
    types.Register<TutorialHandClickAnimation>();
    types.Register<TutorialHandWithButtonClickAnimation>();
    types.Register<TutorialHandDragAnimation>();
    types.Register<TutorialHand>();
}

}  // namespace game
