/*
 * Hands a fixed list of types to the type registry it is given, one call per type, with no
 * conditions and no state of its own. A type added to the list also needs its header here, since
 * the template calls name the class itself.
 */
#include "game/ui/WidgetTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/foundation/PoolAnimation.h"
#include "game/ui/AnimatedText.h"
#include "game/ui/AnimatedTweenText.h"
#include "game/ui/Button.h"
#include "game/ui/CounterIntValuePresenter.h"
#include "game/ui/CounterView.h"
#include "game/ui/DebugPanel.h"
#include "game/ui/FillBar.h"
#include "game/ui/LemniscateOfBernoulli.h"
#include "game/ui/PerfectAnimatedText.h"
#include "game/ui/PerfectScaleAnimation.h"
#include "game/units/CurvePath.h"

namespace game {

void RegisterWidgetTypes(engine::TypeRegistry& types) {
    types.Register<Button>();
    types.Register<CounterView>();
    types.Register<CounterIntValuePresenter>();
    types.Register<FillBar>();
    types.Register<AnimatedText>();
    types.Register<PerfectAnimatedText>();
    types.Register<AnimatedTweenText>();
    types.Register<LemniscateOfBernoulli>();
    types.Register<DebugPanel>();
    // This one derives from engine::Asset and not from Component, so it goes through the asset
    // call.
    types.RegisterAsset<PerfectScaleAnimation>();
    types.Register<PoolAnimation>();
    types.Register<CurvePath>();
}

}  // namespace game
