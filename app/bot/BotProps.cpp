#include "app/bot/BotProps.h"

#include "app/bot/GameView.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/props/ExplosionBarrel.h"
#include "game/props/InteractiveObject.h"

namespace app {
namespace {

// Enemies count as in the blast only well inside its edge: they keep walking while the bot aims.
constexpr float ReachShare = 0.8f;
// A shot that downs several at once beats any single target while it lasts (it lasts only while they
// stand together): each enemy past the first counts as this many seconds ahead of harm.
constexpr float SecondsPerExtraKill = 8.0f;
constexpr int MinKills = 2;

// Living enemies (already in `out`, before index `enemyCount`) within `reach` of `at`.
int EnemiesInReach(const std::vector<BotTarget>& out, std::size_t enemyCount, const glm::vec3& at,
                   float reach) {
    int inReach = 0;
    for (std::size_t i = 0; i < enemyCount; ++i) {
        const engine::Transform* root = out[i].root.Get();
        if (!out[i].boss && root != nullptr && glm::distance(root->Position(), at) <= reach) {
            ++inReach;
        }
    }
    return inReach;
}

void AddIfWorthIt(engine::Transform& root, engine::SceneObject& body, const game::SphereOverlapFinder* finder,
                  std::size_t enemyCount, std::vector<BotTarget>& out) {
    if (finder == nullptr) {
        return;
    }
    const int inReach = EnemiesInReach(out, enemyCount, root.Position(), finder->Radius() * ReachShare);
    if (inReach < MinKills) {
        return;
    }
    BotTarget target;
    target.root = &root;
    target.aim = &body.GetTransform();
    target.aimCollider = body.GetComponent<engine::Collider>();
    target.secondsToHarm = -SecondsPerExtraKill * static_cast<float>(inReach - 1);
    target.prop = true;
    out.push_back(std::move(target));
}

}  // namespace

void AddPropTargets(const GameView& view, std::vector<BotTarget>& out) {
    const std::size_t enemyCount = out.size();
    std::vector<game::ExplosionBarrel*> barrels;
    view.World().ActiveScene().FindComponents(barrels);
    for (game::ExplosionBarrel* barrel : barrels) {
        if (barrel->IsStanding() && barrel->Object().ActiveInHierarchy()) {
            AddIfWorthIt(barrel->GetTransform(), *barrel->barrel.Get(), barrel->finder, enemyCount, out);
        }
    }
    std::vector<game::InteractiveObject*> carts;
    view.World().ActiveScene().FindComponents(carts);
    for (game::InteractiveObject* cart : carts) {
        const game::ExplodableObject* blast = cart->explodableObject.Get();
        if (cart->IsActive() && blast != nullptr && cart->Object().ActiveInHierarchy()) {
            AddIfWorthIt(cart->GetTransform(), cart->Object(), blast->finder, enemyCount, out);
        }
    }
}

}  // namespace app
