/*
 * Sets up a world in which tests can spawn shipped props and throwers and count what happens to
 * them. SetUp builds the ground and the pool, then subscribes counters to the enemy channel and to
 * the world's prop events, and ends with one step. Tests then call the spawn helpers, step the
 * world, and read the tallies.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/EnemyEventChannel.h"
#include "game/foundation/PoolManager.h"
#include "game/props/PropEvents.h"
#include "game/units/SingleEnemy.h"
#include "tests/integration/RealContentFixture.h"

namespace props_test {

// The shipped props and throwers on a flat yard with real physics: ground tagged "Ground" at height 0,
// the pool, and a tally of the enemies' deaths and of what props report.
class PropsFixture : public testing_support::RealContentFixture {
protected:
    PropsFixture() : RealContentFixture("longshot-props") {}

    void SetUp() override {
        // A fatal failure here keeps the test body from running, so tests can count on loaded
        // content.
        ASSERT_TRUE(content->Ok()) << (content->Errors().empty() ? "" : content->Errors()[0].ToString());
        ground = &scene().CreateObject("Ground");
        ground->SetTag("Ground");
        // Centre at -0.5 with a height of 1 puts the top face at -0.5 + 0.5 = 0.
        ground->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<engine::BoxCollider>()->size = {120.0f, 1.0f, 120.0f};
        scene().CreateObject("Pool").AddComponent<game::PoolManager>();
        auto* channel = content->Get<game::EnemyEventChannel>("settings/EnemyEventChannel");
        ASSERT_NE(channel, nullptr);
        deaths = channel->Dead().Connect([this](game::Unit*) { ++dead; });
        auto& events = world.ClassWide<game::PropEvents>();
        shots = events.Shot().Connect([this](engine::Component*) { ++propShots; });
        // One report can cover several kills, so the count is added; the other two tallies go up
        // by one per event.
        kills = events.Killed().Connect([this](int count) { propKills += count; });
        Step();
    }

    engine::SceneObject& Spawn(const char* templateId, const glm::vec3& at, const char* name = nullptr) {
        engine::SceneObject* prefab = content->Template(templateId);
        EXPECT_NE(prefab, nullptr) << templateId;
        // glm's quaternion constructor takes w first, so this is the identity rotation.
        engine::SceneObject& copy = world.Instantiate(*prefab, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (name != nullptr) {
            copy.SetName(name);
        }
        return copy;
    }
    game::SingleEnemy* Thrower(const glm::vec3& at) {
        return Spawn("templates/characters/Thrower", at).GetComponent<game::SingleEnemy>();
    }
    // A solid box; with `kinematic` set, a body that only moves where it is put.
    engine::SceneObject& Box(const char* name, const glm::vec3& at, const glm::vec3& size,
                             bool trigger = false) {
        engine::SceneObject& box = scene().CreateObject(name);
        box.GetTransform().SetPosition(at);
        auto* collider = box.AddComponent<engine::BoxCollider>();
        collider->size = size;
        collider->isTrigger = trigger;
        return box;
    }

    engine::SceneObject* ground = nullptr;
    int dead = 0;
    int propShots = 0;
    int propKills = 0;
    // The handlers write to this fixture's counters, so the connections are its members and go
    // before the base class's world does.
    engine::ScopedConnection deaths;
    engine::ScopedConnection shots;
    engine::ScopedConnection kills;
};

}  // namespace props_test
