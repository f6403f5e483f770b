/*
 * Turns a level's list of boss entries into live bosses and reports how many have died. Load
 * appends to bossEnemies, while the counts, FirstBoss and Clear work from that same list, so a
 * second Load without a Clear adds to the bosses already there.
 */
#include "game/units/BossesSpawner.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/units/BossController.h"
#include "game/units/BossPainter.h"
#include "game/units/LoadBossData.h"

namespace game {

void BossesSpawner::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, container);
    LONGSHOT_FIELD(fields, target);
}

void BossesSpawner::Load(std::span<const BossLevelData> data, int level) {
    for (std::size_t i = 0; i < data.size(); ++i) {
        const BossLevelData& entry = data[i];
        const engine::SceneObject* prototype = entry.bossTemplate.Get();
        APath* path = entry.WanderingPath.Get();
        // Checked on the template, before anything is created, because the copy's BossController
        // is used below without a null test.
        if (prototype == nullptr || prototype->GetComponent<BossController>() == nullptr) {
            GetWorld().GetLog().Error("BossesSpawner: boss entry {} has no boss template; skipped", i);
            continue;
        }
        // Without a wandering path the boss starts at the origin; the quaternion below has w
        // first, so it is the identity rotation.
        const glm::vec3 start = path != nullptr ? path->GetPointAtDistance(0.0f) : glm::vec3(0.0f);
        engine::SceneObject& copy =
            GetWorld().Instantiate(*prototype, start, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), container.Get());
        auto* boss = copy.GetComponent<BossController>();
        if (level > 1) {
            boss->CreateExtraDamagePoint();
        }
        boss->SetPathToPlayer(entry.PathToPlayer.Get());
        boss->Load(LoadBossData(target.Get(), path, entry.health));
        if (auto* painter = copy.GetComponent<BossPainter>()) {
            // The colour follows the entry's index, not the boss's place in bossEnemies: if entry
            // 0 is skipped, entry 1 still gets colour 1.
            painter->Paint(static_cast<int>(i));
        }
        bossEnemies.emplace_back(boss);
    }
}

void BossesSpawner::Clear() {
    for (const engine::Ref<BossController>& ref : bossEnemies) {
        if (BossController* boss = ref.Get()) {
            boss->Object().Destroy();
        }
    }
    bossEnemies.clear();
}

int BossesSpawner::DeadCount() const {
    int dead = 0;
    for (const engine::Ref<BossController>& ref : bossEnemies) {
        if (const BossController* boss = ref.Get(); boss != nullptr && !boss->IsAlive()) {
            ++dead;
        }
    }
    return dead;
}

bool BossesSpawner::IsLastBoss() const {
    // Three bosses with two dead give 1, so true; an empty list gives 0, so false.
    return Count() - DeadCount() == 1;
}

BossController* BossesSpawner::FirstBoss() const {
    return bossEnemies.empty() ? nullptr : bossEnemies.front().Get();
}

}  // namespace game
