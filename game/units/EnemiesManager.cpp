/*
 * Follows a level's opponents from load to win. LoadLevel gathers the enemies, shares them with
 * the holder, gives them the player and reserves their pooled objects; StartGame then sends them
 * off, with the bosses one frame behind. In between, events from the enemy channel drive the
 * direction marks and the dead count, and each death checks for the win. The totals are read from
 * the holder and the bosses spawner at every check, so the dead count and those lists have to be
 * reset together, as Reset does.
 */
#include "game/units/EnemiesManager.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/common/EnemyEventChannel.h"
#include "game/common/GameResultEventChannel.h"
#include "game/foundation/PoolManager.h"
#include "game/ui/TargetsDirectionController.h"
#include "game/units/BossController.h"
#include "game/units/BossesSpawner.h"
#include "game/units/EnemiesHolder.h"
#include "game/units/EnemiesSpawner.h"
#include "game/units/EnemyShootingController.h"
#include "game/units/Player.h"
#include "game/units/SingleEnemy.h"
#include "game/units/SingleEnemyStateMachine.h"

namespace game {

void EnemiesManager::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, enemyEventChannel);
    LONGSHOT_FIELD(fields, enemies);
    LONGSHOT_FIELD(fields, player);
    LONGSHOT_FIELD(fields, gameResultEventChannel);
    LONGSHOT_FIELD(fields, targetsDirectionController);
}

void EnemiesManager::Inject(engine::Container& container) {
    _enemiesSpawner = container.Resolve<EnemiesSpawner>();
    _bossesSpawner = container.Resolve<BossesSpawner>();
}

// Subscriptions last only while the component is enabled, and OnDisable must mirror each pair.
// Deaths raised in between are not counted, which would leave the win check short.
void EnemiesManager::OnEnable() {
    if (enemyEventChannel != nullptr) {
        enemyEventChannel->StartedAttack().Subscribe(this, &EnemiesManager::ObserveEnemy);
        enemyEventChannel->Dead().Subscribe(this, &EnemiesManager::ShowDeathFeedback);
    }
}

void EnemiesManager::OnDisable() {
    if (enemyEventChannel != nullptr) {
        enemyEventChannel->StartedAttack().Unsubscribe(this, &EnemiesManager::ObserveEnemy);
        enemyEventChannel->Dead().Unsubscribe(this, &EnemiesManager::ShowDeathFeedback);
    }
}

void EnemiesManager::LoadLevel(engine::Transform* enemiesContainer, int bossCount) {
    // Emptied before the null check, so a level without a container leaves StartGame none of the
    // previous level's enemies.
    _singleEnemies.clear();
    engine::Transform* container = enemiesContainer;
    if (container == nullptr) {
        return;
    }
    // Enemies placed inactive take no part.
    std::vector<SingleEnemy*> found;
    container->Object().GetComponentsInChildren(found, false);
    for (SingleEnemy* enemy : found) {
        _singleEnemies.emplace_back(enemy);
    }
    // The holder's list is the one that the win check, HasEnemies, Stop and KillAll read;
    // _singleEnemies serves StartGame alone. Loading does not empty the holder, Reset does.
    if (EnemiesHolder* holder = enemies.Get()) {
        holder->AddRange(found);
    }
    if (Player* target = player.Get()) {
        for (SingleEnemy* enemy : found) {
            enemy->Load(*target);
        }
    }
    ReservePooled(found, bossCount);
}

void EnemiesManager::ReservePooled(const std::vector<SingleEnemy*>& found, int bosses) {
    PoolManager* pool = PoolManager::Instance(GetWorld());
    if (pool == nullptr) {
        return;
    }
    // A direction mark for everyone who may attack at once.
    if (TargetsDirectionController* marks = targetsDirectionController.Get();
        marks != nullptr && marks->targetMark) {
        // Five enemies found and one boss reserve six marks.
        pool->Reserve(*marks->targetMark, static_cast<int>(found.size()) + bosses, marks->container.Get());
    }
    // A rock in flight per thrower, and one in the hand for those that pick the next up at once.
    std::vector<std::pair<const Projectile*, int>> rocks;
    // Sums the need per projectile prefab, so throwers sharing a rock end up in one Reserve call.
    // Three throwers of the same rock, one of them preloading, give 1 + 1 + 2 = 4. Enemies without
    // a shooting component or a projectile add nothing.
    for (const SingleEnemy* enemy : found) {
        const EnemyShootingController* shooting = enemy->Shooting();
        const Projectile* rock = shooting != nullptr ? shooting->projectile.Get() : nullptr;
        if (rock == nullptr) {
            continue;
        }
        auto entry = std::find_if(rocks.begin(), rocks.end(), [&](const auto& r) { return r.first == rock; });
        if (entry == rocks.end()) {
            rocks.emplace_back(rock, 0);
            // The insertion may reallocate the vector and invalidate the iterator, so it is taken
            // again from the end.
            entry = rocks.end() - 1;
        }
        entry->second += shooting->preloadProjectile ? 2 : 1;
    }
    for (const auto& [rock, count] : rocks) {
        pool->Reserve(*rock, count, &pool->FreeContainer());
    }
}

void EnemiesManager::StartGame() {
    // A repeated start replaces the pending boss activation instead of running two of them.
    StopRoutine(_bossActivation);
    _bossActivation = StartRoutine(ActivateBosses());
    for (const engine::Ref<SingleEnemy>& ref : _singleEnemies) {
        if (SingleEnemy* enemy = ref.Get()) {
            enemy->GetStateMachine()->MoveToPlayer();
        }
    }
}

engine::Routine EnemiesManager::ActivateBosses() {
    // The boss list is read after this wait, so it is the list as it stands on the next frame. A
    // Stop during the wait cancels the activation and the bosses are not sent.
    co_await engine::NextFrame{};
    if (_bossesSpawner == nullptr) {
        co_return;
    }
    for (const engine::Ref<BossController>& ref : _bossesSpawner->bossEnemies) {
        if (BossController* boss = ref.Get()) {
            boss->MoveToPlayer();
        }
    }
}

void EnemiesManager::ObserveEnemy(Unit* unit) {
    // The channel reports plain units; one that is not a SingleEnemy, or has no centre, gets no
    // mark here.
    auto* enemy = dynamic_cast<SingleEnemy*>(unit);
    TargetsDirectionController* marks = targetsDirectionController.Get();
    if (enemy != nullptr && marks != nullptr && enemy->Center() != nullptr) {
        marks->AddTarget(*enemy->Center());
    }
}

void EnemiesManager::ShowDeathFeedback(Unit* unit) {
    // Counted before the cast, because TryWin compares this number with single enemies and bosses
    // together.
    ++_deadEnemies;
    auto* enemy = dynamic_cast<SingleEnemy*>(unit);
    TargetsDirectionController* marks = targetsDirectionController.Get();
    if (enemy != nullptr && marks != nullptr && enemy->Center() != nullptr) {
        marks->RemoveTarget(*enemy->Center());
    }
    TryWin();
}

// Called only after a death, so a level with no opponents does not complete by itself. With 4
// single enemies and 1 boss the fifth death completes it, provided nothing remains to spawn. The
// holder's count is its list size, so an enemy whose object is gone still belongs to the total.
void EnemiesManager::TryWin() {
    const int singles = enemies ? enemies->Count() : 0;
    const int bosses = _bossesSpawner != nullptr ? _bossesSpawner->Count() : 0;
    const int pending = _enemiesSpawner != nullptr ? _enemiesSpawner->remainToSpawn : 0;
    if (_deadEnemies == singles + bosses && pending == 0 && gameResultEventChannel != nullptr) {
        gameResultEventChannel->CallCompleted();
    }
}

void EnemiesManager::Stop() {
    // Comes before the holder check, so a pending boss activation is cancelled even without a
    // holder.
    StopRoutine(_bossActivation);
    EnemiesHolder* holder = enemies.Get();
    if (holder == nullptr) {
        return;
    }
    for (const engine::Ref<SingleEnemy>& ref : holder->enemies) {
        // The dead are skipped, so a reset does not take them out of their dead state.
        if (SingleEnemy* enemy = ref.Get(); enemy != nullptr && enemy->IsAlive()) {
            enemy->GetStateMachine()->Reset();
        }
    }
}

void EnemiesManager::Reset() {
    _deadEnemies = 0;
    if (EnemiesHolder* holder = enemies.Get()) {
        holder->Clear();
    }
    if (_bossesSpawner != nullptr) {
        _bossesSpawner->Clear();
    }
    if (TargetsDirectionController* marks = targetsDirectionController.Get()) {
        marks->Clear();
    }
}

void EnemiesManager::KillAll() {
    // Kills raise Dead, which may complete the level and change the lists: walk copies.
    std::vector<engine::Ref<SingleEnemy>> singles;
    if (EnemiesHolder* holder = enemies.Get()) {
        singles = holder->enemies;
    }
    // Each reference is resolved and tested again at its turn, since an earlier kill may have
    // removed or killed a later enemy.
    for (const engine::Ref<SingleEnemy>& ref : singles) {
        if (SingleEnemy* enemy = ref.Get(); enemy != nullptr && enemy->IsAlive()) {
            enemy->Kill();
        }
    }
    if (_bossesSpawner == nullptr) {
        return;
    }
    // Copied only now, so it reflects whatever the kills above did to the boss list.
    const std::vector<engine::Ref<BossController>> bosses = _bossesSpawner->bossEnemies;
    for (const engine::Ref<BossController>& ref : bosses) {
        if (BossController* boss = ref.Get(); boss != nullptr && boss->IsAlive()) {
            boss->Kill();
        }
    }
}

engine::Component* EnemiesManager::Boss() const {
    return _bossesSpawner != nullptr ? _bossesSpawner->FirstBoss() : nullptr;
}

bool EnemiesManager::IsLastBoss() const {
    return _bossesSpawner != nullptr && _bossesSpawner->IsLastBoss();
}

// Deaths of single enemies are not counted apart; they are the total less the dead bosses. With 4
// singles and 1 boss, the boss and 3 singles dead give 4 - 1 = 3 < 4, so one is left; the next
// death gives 4 and the answer turns false.
bool EnemiesManager::HasEnemies() const {
    const int singles = enemies ? enemies->Count() : 0;
    const int deadBosses = _bossesSpawner != nullptr ? _bossesSpawner->DeadCount() : 0;
    return _deadEnemies - deadBosses < singles;
}

}  // namespace game
