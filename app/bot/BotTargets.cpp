/*
 * Lists what the bot could shoot at and scores each entry, a lower score being more pressing.
 * CollectTargets rebuilds the list from living enemies, then bosses, then explosive props, giving
 * each a time until it does harm. TargetScore adds to that time the cost of turning the camera and
 * a penalty for scenery in the way. Entries refer to scene objects that can go away between
 * frames, so the BotTarget methods look them up and check for null at each call.
 */
#include "app/bot/BotTargets.h"

#include <algorithm>
#include <cmath>

#include "app/bot/BotProps.h"
#include "app/bot/GameView.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/foundation/SphereCastFinder.h"
#include "game/props/ExplosionBarrel.h"
#include "game/props/InteractiveObject.h"
#include "game/shooting/DamagePoint.h"
#include "game/shooting/ShootControllerSniper.h"
#include "game/units/BossController.h"
#include "game/units/BossesSpawner.h"
#include "game/units/EnemiesHolder.h"
#include "game/units/EnemiesManager.h"
#include "game/units/EnemySettings.h"
#include "game/units/Player.h"
#include "game/units/SingleEnemy.h"

namespace app {
namespace {

// A boss kicks a victim every few seconds, so it counts as harming this soon whatever its distance.
constexpr float BossSecondsToHarm = 4.0f;
// A boss one head shot from death waits while others still stand: its fall, last, is replayed.
constexpr float LastHitHealth = 3.0f;
// Added to the boss's usual time: at 3 health or less, with others left, it counts as 4 + 20 = 24
// seconds.
constexpr float LastHitDelaySeconds = 20.0f;
constexpr float DefaultAimRadius = 0.1f;
// How much a degree of turning weighs against a second of the target's approach.
constexpr float SecondsPerDegree = 0.08f;
// Turning costs at most 180 * 0.08 = 14.4 seconds, so the angle alone can't make up for being
// hidden; a much later time to harm still can.
constexpr float HiddenPenaltySeconds = 30.0f;

// Takes enemies and bosses alike. The first active head point becomes the aim; with none, aim
// stays unset and AimPoint falls back to the root.
template <class Unit>
void AddTarget(const Unit& unit, float secondsToHarm, bool boss, std::vector<BotTarget>& out) {
    BotTarget target;
    target.root = &unit.GetTransform();
    target.secondsToHarm = secondsToHarm;
    target.boss = boss;
    for (const auto& pointRef : unit.DamagePoints()) {
        const game::DamagePoint* point = pointRef.Get();
        if (point != nullptr && point->IsHead() && point->Object().ActiveInHierarchy()) {
            target.aim = &point->GetTransform();
            target.aimCollider = point->Object().template GetComponent<engine::Collider>();
            break;
        }
    }
    out.push_back(std::move(target));
}

}  // namespace

// The entry doesn't store its kind, so the component found on the root decides which check
// applies. A root with none of the four counts as dead.
bool BotTarget::Alive() const {
    const engine::Transform* body = root.Get();
    if (body == nullptr || !body->Object().ActiveInHierarchy()) {
        return false;
    }
    if (const auto* enemy = body->Object().GetComponent<game::SingleEnemy>()) {
        return enemy->IsAlive();
    }
    if (const auto* bossUnit = body->Object().GetComponent<game::BossController>()) {
        return bossUnit->IsAlive();
    }
    if (const auto* barrel = body->Object().GetComponent<game::ExplosionBarrel>()) {
        return barrel->IsStanding();
    }
    if (const auto* cart = body->Object().GetComponent<game::InteractiveObject>()) {
        return cart->IsActive();
    }
    return false;
}

// The collider's centre is in local space, hence TransformPoint. Without an aim, a root at (2, 0,
// 5) gives (2, 1, 5); with the root gone too the result is the world origin, which is no real
// target.
glm::vec3 BotTarget::AimPoint() const {
    const engine::Transform* point = aim.Get();
    if (point == nullptr) {
        const engine::Transform* body = root.Get();
        return body != nullptr ? body->Position() + glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(0.0f);
    }
    const engine::Collider* collider = aimCollider.Get();
    return collider != nullptr ? point->TransformPoint(collider->center) : point->Position();
}

// Scales by the largest axis: radius 0.1 under scale (1, 2, 1) gives 0.2. A collider that isn't a
// sphere gets the default.
float BotTarget::AimRadius() const {
    const auto* sphere = dynamic_cast<const engine::SphereCollider*>(aimCollider.Get());
    const engine::Transform* point = aim.Get();
    if (sphere == nullptr || point == nullptr) {
        return DefaultAimRadius;
    }
    const glm::vec3 scale = point->LossyScale();
    return sphere->radius * std::max({scale.x, scale.y, scale.z});
}

void CollectTargets(const GameView& view, std::vector<BotTarget>& out) {
    out.clear();
    const game::EnemiesManager* enemies = view.Enemies();
    if (enemies == nullptr) {
        return;
    }
    const game::Player* player = enemies->player.Get();
    const glm::vec3 playerAt = player != nullptr ? player->GetTransform().Position() : glm::vec3(0.0f);
    if (const game::EnemiesHolder* holder = enemies->enemies.Get()) {
        for (const auto& enemyRef : holder->enemies) {
            const game::SingleEnemy* enemy = enemyRef.Get();
            if (enemy == nullptr || !enemy->Object().ActiveInHierarchy() || !enemy->IsAlive()) {
                continue;
            }
            // Seconds until it stands at its throwing distance.
            const game::EnemySettings& tuning = enemy->Tuning();
            glm::vec3 offset = enemy->GetTransform().Position() - playerAt;
            // Height is dropped, so only distance along the ground counts.
            offset.y = 0.0f;
            // From 12 away with an attack distance of 7 and speed 2, this gives 5 / 2 = 2.5
            // seconds; inside the attack distance it is 0. The floor of 0.1 on speed keeps the
            // division finite.
            const float walk = std::max(0.0f, glm::length(offset) - tuning.AttackDistance);
            AddTarget(*enemy, walk / std::max(tuning.MovementSpeed, 0.1f), false, out);
        }
    }
    // Taken before any boss is added, so it counts ordinary enemies only.
    const std::size_t others = out.size();
    if (const game::BossesSpawner* bosses = enemies->Bosses()) {
        const int bossesAlive = bosses->Count() - bosses->DeadCount();
        for (const auto& bossRef : bosses->bossEnemies) {
            const game::BossController* boss = bossRef.Get();
            if (boss == nullptr || !boss->Object().ActiveInHierarchy() || !boss->IsAlive()) {
                continue;
            }
            // bossesAlive includes this boss, so another one remains only above 1.
            const bool othersLeft = others > 0 || bossesAlive > 1;
            const bool lastHit = boss->HealthValue() <= LastHitHealth;
            AddTarget(*boss, BossSecondsToHarm + (othersLeft && lastHit ? LastHitDelaySeconds : 0.0f), true,
                      out);
        }
    }
    // Must come last: it takes the list's size on entry as the number of opponents and counts
    // those near each prop.
    AddPropTargets(view, out);
}

float DegreesBetween(const glm::vec3& a, const glm::vec3& b) {
    const float cosine = glm::dot(glm::normalize(a), glm::normalize(b));
    // Rounding can push the cosine just past 1, where acos gives NaN. Neither vector may have zero
    // length.
    return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

// A target 5 seconds from harm and 25 degrees off centre scores 5 + 2 = 7, or 37 when hidden.
// Without a finder there is no layer mask to cast with, so nothing counts as hidden.
float TargetScore(const GameView& view, const engine::Camera& camera, const BotTarget& target) {
    const glm::vec3 eye = camera.GetTransform().Position();
    const glm::vec3 point = target.AimPoint();
    const glm::vec2 centre = glm::vec2(view.World().Get<engine::Screen>().Size()) * 0.5f;
    float score = target.secondsToHarm +
                  DegreesBetween(point - eye, camera.ScreenPointToRay(centre).direction) * SecondsPerDegree;
    // Hidden behind scenery: a shot now would hit the wall.
    const game::SphereCastFinder* finder = view.AimFinder();
    engine::Physics& physics = view.World().Get<engine::Physics>();
    const float distance = glm::distance(point, eye);
    engine::RaycastHit hit;
    if (finder != nullptr && distance > 0.0f &&
        physics.Raycast(engine::Ray{eye, (point - eye) / distance}, hit, distance,
                        physics.MaskOf(finder->layerMask), engine::QueryTriggerInteraction::Ignore)) {
        const engine::Transform* root = target.root.Get();
        const engine::SceneObject* struck = hit.Object();
        // A hit on the target's own parts doesn't hide it, nor does one within half a unit of the
        // aim point: at distance 20, a hit at 19.7 is ignored and one at 12 counts.
        if (root != nullptr && struck != nullptr && !struck->GetTransform().IsChildOf(*root) &&
            hit.distance < distance - 0.5f) {
            score += HiddenPenaltySeconds;
        }
    }
    return score;
}

}  // namespace app
