#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/EngineSystems.h"
#include "engine/core/World.h"

namespace testing_support {

// A headless world with the engine's systems, as the game builds them, stepped by a fixed clock.
class WorldFixture : public ::testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60.0f;

    WorldFixture() {
        world.GetLog().SetCapture(true);
        world.GetLog().SetConsole(false);
        engine::BuildEngineSystems(world);
    }

    void Step(int frames = 1, float dt = FrameTime) {
        for (int i = 0; i < frames; ++i) {
            world.Frame(dt);
        }
    }
    // Steps until `seconds` of real time have passed.
    void StepSeconds(double seconds, float dt = FrameTime) {
        const double end = world.GetTime().RealTime() + seconds - 1e-9;
        while (world.GetTime().RealTime() < end) {
            world.Frame(dt);
        }
    }
    // Steps until `done` holds, for at most `seconds` of real time; whether it came to hold.
    bool StepUntil(const std::function<bool()>& done, double seconds, float dt = FrameTime) {
        const double end = world.GetTime().RealTime() + seconds;
        while (!done() && world.GetTime().RealTime() < end) {
            world.Frame(dt);
        }
        return done();
    }
    engine::Scene& scene() { return world.ActiveScene(); }

    engine::World world;
};

}  // namespace testing_support
