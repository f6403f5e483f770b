/*
 * Builds the world that the boss tests share and offers short ways to reach into the boss and act
 * on it. SetUp registers the types, loads the shipped content, creates a player, then copies the
 * boss template, loads it with 10 health and steps once, so that a test begins with the boss in
 * Idle. The helpers depend on that having succeeded. A fixture derived from this one must check
 * HasFatalFailure after calling SetUp, because a failed assertion leaves the later pointers null.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/GameTypes.h"
#include "game/common/Health.h"
#include "game/units/BossController.h"
#include "game/units/Player.h"
#include "game/units/Victim.h"
#include "game/units/VictimsHolder.h"
#include "support/Checked.h"
#include "support/WorldFixture.h"

namespace boss_test {

using testing_support::Checked;

// The shipped boss template in an empty scene, facing a player 20 units down +Z. No navmesh: the
// hunt's agent then simply waits, and tests move the boss and the victims by hand.
class BossFixture : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        // Both sets of types have to be known before Load, which builds objects of these types
        // from the content files.
        engine::RegisterEngineTypes(types);
        game::RegisterGameTypes(types);
        content = &world.Emplace<engine::ContentDatabase>(world, types);
        ASSERT_TRUE(content->Load(LONGSHOT_CONTENT_DIR));
        ASSERT_TRUE(BossContentClean()) << FirstBossContentError();

        engine::SceneObject& playerObject = scene().CreateObject("Player");
        playerObject.GetTransform().SetPosition({0, 0, 20});
        playerObject.AddComponent<game::Health>();
        player = playerObject.AddComponent<game::Player>();

        engine::SceneObject* original = content->Template("templates/characters/Boss");
        ASSERT_NE(original, nullptr);
        bossObject = &world.Instantiate(*original);
        boss = bossObject->GetComponent<game::BossController>();
        ASSERT_NE(boss, nullptr);
        // Health 10 and no wandering path. The expected values in the tests count from this 10, so
        // changing it changes them.
        boss->Load(game::LoadBossData(&playerObject.GetTransform(), nullptr, 10));
        Step();
    }

    // Errors in the files this feature ships (other files are other features' business).
    std::vector<std::string> BossContentErrors() const {
        // The match is made on the error's text and is case-sensitive, so a mention of either name
        // anywhere in the message counts.
        std::vector<std::string> found;
        for (const auto& error : content->Errors()) {
            const std::string text = error.ToString();
            if (text.find("Boss") != std::string::npos || text.find("LoseCamera") != std::string::npos) {
                found.push_back(text);
            }
        }
        return found;
    }
    bool BossContentClean() const { return BossContentErrors().empty(); }
    std::string FirstBossContentError() const {
        const auto errors = BossContentErrors();
        // The string is returned by value, so it outlives the local list it is taken from.
        return errors.empty() ? "" : errors.front();
    }

    // The boss has two animators: this one on its own object runs the logic states, and Body() is
    // the one that plays the poses.
    engine::Animator& Logic() { return Checked(bossObject->GetComponent<engine::Animator>()); }
    engine::Animator& Body() { return Checked(Checked(boss->GetAnimator()).Animator()); }
    const std::string& StateName() { return Checked(boss->GetStateMachine()).StateName(); }
    game::Health& BossHealth() { return Checked(boss->GetHealth()); }
    game::DamagePoint& PointAt(const char* path) {
        return Checked(
            Checked(bossObject->GetTransform().Find(path)).Object().GetComponent<game::DamagePoint>());
    }
    // A bullet's hit on a damage point: damage 1 flying along +Z.
    void Shoot(game::DamagePoint& point) {
        // The hit position is the point's own position, so no ray or collider takes part. The
        // point's multiplier decides what the damage of 1 costs.
        point.TakeDamage(game::TakeDamageInfo(nullptr, point.GetTransform().Position(), {0, 0, 1}, 1.0f));
    }
    // Includes one Step, so the resulting state can be read as soon as this returns.
    void SetTrigger(const char* name) {
        boss->GetStateMachine()->SetTrigger(engine::Animator::StringToHash(name), true);
        Step();
    }

    engine::TypeRegistry types;
    // These are plain views of objects that live in the world, null until SetUp has filled them.
    engine::ContentDatabase* content = nullptr;
    game::Player* player = nullptr;
    engine::SceneObject* bossObject = nullptr;
    game::BossController* boss = nullptr;
};

}  // namespace boss_test
