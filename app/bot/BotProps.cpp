#include "app/bot/BotProps.h"

#include "app/bot/GameView.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/props/ExplosionBarrel.h"

namespace app {
namespace {

// Enemies count as in the blast only well inside its edge: they keep walking while the bot aims.
constexpr float ReachShare = 0.8f;
// A shot that downs several at once beats any single target while it lasts (it lasts only while they
// stand together): each enemy past the first counts as this many seconds ahead of harm.
constexpr float SecondsPerExtraKill = 8.0f;
constexpr int MinKills = 2;

}  // namespace

void AddPropTargets(const GameView& view, std::vector<BotTarget>& out) {
    std::vector<game::ExplosionBarrel*> barrels;
    view.World().ActiveScene().FindComponents(barrels);
    const std::size_t enemyCount = out.size();
    for (game::ExplosionBarrel* barrel : barrels) {
        if (!barrel->IsStanding() || barrel->finder == nullptr || !barrel->Object().ActiveInHierarchy()) {
            continue;
        }
        const glm::vec3 at = barrel->GetTransform().Position();
        const float reach = barrel->finder->Radius() * ReachShare;
        int inReach = 0;
        for (std::size_t i = 0; i < enemyCount; ++i) {
            const BotTarget& enemy = out[i];
            const engine::Transform* root = enemy.root.Get();
            if (enemy.boss || root == nullptr || glm::distance(root->Position(), at) > reach) {
                continue;
            }
            ++inReach;
        }
        if (inReach < MinKills) {
            continue;
        }
        BotTarget target;
        target.root = &barrel->GetTransform();
        target.aim = &barrel->barrel->GetTransform();
        target.aimCollider = barrel->barrel->GetComponent<engine::Collider>();
        target.secondsToHarm = -SecondsPerExtraKill * static_cast<float>(inReach - 1);
        target.prop = true;
        out.push_back(std::move(target));
    }
}

}  // namespace app
