#pragma once

#include <chrono>
#include <glm/glm.hpp>
#include <string>
#include <thread>

#include "engine/core/SceneObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSource.h"
#include "engine/nav/NavigationService.h"
#include "support/WorldFixture.h"

namespace nav_test {

// A flat 40 x 40 m level whose walkable top is at height 0, with helpers to add walls and areas.
class NavFixture : public testing_support::WorldFixture {
protected:
    // The level is created in the initializer list because AddBox parents the ground to it. The
    // top is at -0.5 + 1 / 2 = 0.
    NavFixture() : level(scene().CreateObject("Level")) {
        AddBox("Ground", glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(40.0f, 1.0f, 40.0f));
    }

    engine::NavigationService& nav() { return world.Get<engine::NavigationService>(); }

    engine::NavSource& AddBox(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
        auto& object = scene().CreateObject(name, &level.GetTransform());
        object.GetTransform().SetPosition(position);
        auto* source = object.AddComponent<engine::NavSource>();
        source->size = size;
        return *source;
    }

    // The area's name must be one the service knows, since it is matched by name; the object's own
    // name just gets "Area" added.
    void AddArea(const std::string& area, const glm::vec3& position, const glm::vec3& size) {
        auto& object = scene().CreateObject(area + "Area", &level.GetTransform());
        object.GetTransform().SetPosition(position);
        auto* volume = object.AddComponent<engine::NavAreaVolume>();
        volume->area = area;
        volume->size = size;
    }

    bool Build(const std::string& key = "level") { return nav().BuildLevel(key, level); }

    engine::NavMeshAgent& AddAgent(const glm::vec3& position, float stoppingDistance = 0.5f) {
        auto& object = scene().CreateObject("Agent");
        // The position is set before the component is added, so the agent starts out from the
        // right place when a mesh already exists.
        object.GetTransform().SetPosition(position);
        auto* agent = object.AddComponent<engine::NavMeshAgent>();
        agent->stoppingDistance = stoppingDistance;
        return *agent;
    }

    // Steps until the agent counts as arrived the way game code asks it, or the time runs out.
    bool WalkUntilArrived(engine::NavMeshAgent& agent, double seconds) {
        const double end = world.GetTime().RealTime() + seconds;
        while (world.GetTime().RealTime() < end) {
            Step();
            // PathPending is asked first, so that a distance read before the path is found does
            // not pass for an arrival.
            if (!agent.PathPending() && agent.RemainingDistance() < agent.stoppingDistance) {
                return true;
            }
        }
        return false;
    }

    // Frames (and wall-clock time, which is what the workers take) until no bake is under way.
    bool StepUntilBaked() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (nav().Meshes().BakesUnderWay() > 0 && std::chrono::steady_clock::now() < end) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return nav().Meshes().BakesUnderWay() == 0;
    }

    engine::SceneObject& level;
};

}  // namespace nav_test
