#include "game/units/EnemiesHolder.h"

#include "engine/core/SceneObject.h"
#include "game/units/SingleEnemy.h"

namespace game {

void EnemiesHolder::AddRange(std::span<SingleEnemy* const> added) {
    for (SingleEnemy* enemy : added) {
        enemies.emplace_back(enemy);
    }
}

void EnemiesHolder::Clear() {
    for (const engine::Ref<SingleEnemy>& ref : enemies) {
        // Switched off rather than queued in the pool: the enemies belong to the level copy and go
        // with it, where queued ones would pile up in the pool one level after another.
        if (SingleEnemy* enemy = ref.Get()) {
            enemy->Object().SetActive(false);
        }
    }
    enemies.clear();
}

SingleEnemy* EnemiesHolder::operator[](int index) const {
    return index >= 0 && index < Count() ? enemies[static_cast<std::size_t>(index)].Get() : nullptr;
}

}  // namespace game
