/*
 * Passes each listed collection name to the world's ShaderWarmup in OnCreate, so the list must be
 * filled before the component is created.
 */
#include "game/flow/ShaderVariantPreloader.h"

#include "engine/core/World.h"
#include "engine/render/ShaderWarmup.h"

namespace game {

void ShaderVariantPreloader::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, collections);
}

void ShaderVariantPreloader::OnCreate() {
    engine::ShaderWarmup& warmup = GetWorld().Get<engine::ShaderWarmup>();
    for (const std::string& collection : collections) {
        warmup.WarmUp(collection);
    }
}

}  // namespace game
