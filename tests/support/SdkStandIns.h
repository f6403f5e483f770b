#pragma once

#include "engine/core/World.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/AnalyticsSink.h"
#include "engine/sdk/Haptics.h"

namespace testing_support {

// The SDK stand-ins as InstallSdk puts them on the world, but kept off the disk: the analytics queue in
// memory with no exporter, haptics that never probe a device, the ad network with its built-in behaviour.
inline void PutSdkStandIns(engine::World& world) {
    world.Emplace<engine::AdNetwork>(world);
    world.Emplace<engine::AnalyticsSink>(world);
    world.Emplace<engine::Haptics>().SetUseDevice(false);
}

}  // namespace testing_support
