/*
 * Steps the boss through its logic states: hunting victims, coming up to the player, the melee
 * attack, wandering and waiting for death. One fixture adds two victims and a player who pays for
 * their deaths, another fires triggers until the boss stands in Attack, and the last tests use the
 * plain boss. Kicks and blows land some time after they start, so the tests change the scene
 * within that gap and then step past it. Positions set by hand take effect on the next Step.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/units/AttackVictimBossState.h"
#include "game/units/BossAttack.h"
#include "game/units/EnemyAnimator.h"
#include "game/units/StateMachine.h"
#include "support/Checked.h"
#include "tests/game/units/BossFixture.h"

namespace {

using testing_support::Checked;

using boss_test::BossFixture;

// The boss at the origin with two bare victims under a holder, ready to hunt.
class BossHuntTest : public BossFixture {
protected:
    void SetUp() override {
        BossFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // One health for each victim: a death costs the player 1, so 2 reaches zero exactly when
        // both are dead.
        player->SetHealth(2);
        holder = &scene().CreateObject("Victims");
        for (int i = 0; i < 2; ++i) {
            engine::SceneObject& victim = scene().CreateObject("Victim", &holder->GetTransform());
            victims.push_back(victim.AddComponent<game::Victim>());
        }
        // The victims are already children when the holder arrives, and the holder is then
        // activated with the player who is to pay for them.
        holder->AddComponent<game::VictimsHolder>();
        Checked(holder->GetComponent<game::VictimsHolder>()).Activate(player);
        Step();
        hunt = Logic().GetBehaviour<game::AttackVictimBossState>();
        ASSERT_NE(hunt, nullptr);
        // Read from the shipped content, so that the distance test follows a change of the value
        // there.
        hitDistance = hunt->hitDistance;
    }

    // The index must be 0 or 1; it is not checked.
    void Place(int victim, const glm::vec3& position) {
        victims[victim]->GetTransform().SetPosition(position);
    }
    void StartHunt() {
        boss->MoveToPlayer();
        Step();
        // A failed assertion leaves only this helper, so the calling test would carry on.
        ASSERT_EQ(StateName(), "HuntVictims");
        // Entered this frame; the first hunting step comes with the next.
        Step();
    }
    // The body took the kick order (it consumes the trigger as it starts blending into the kick).
    bool Kicked() {
        // Either sign is enough, but both are gone once the blend is over, so this must be asked
        // soon after the kick starts.
        return Body().GetTrigger(game::AttackVictimBossState::KickTrigger) ||
               Body().GetNextAnimatorStateInfo(0).shortNameHash == engine::Animator::StringToHash("Kick");
    }

    engine::SceneObject* holder = nullptr;
    std::vector<game::Victim*> victims;
    game::AttackVictimBossState* hunt = nullptr;
    float hitDistance = 0.0f;
};

TEST_F(BossHuntTest, TheHuntGoesForTheNearestLivingVictimAsDistancesChange) {
    Place(0, {0, 0, 10});
    Place(1, {0, 0, -15});
    StartHunt();
    // The boss stays at the origin, so the distances are simply 10 against 15. Later 5 beats 10,
    // and then 3 beats 5.
    EXPECT_EQ(hunt->TargetVictim(), victims[0]);
    EXPECT_TRUE(bossObject->GetComponent<engine::NavMeshAgent>()->IsActiveAndEnabled());
    Place(1, {0, 0, -5});
    Step();
    EXPECT_EQ(hunt->TargetVictim(), victims[1]);
    Place(0, {3, 0, 0});
    Step();
    EXPECT_EQ(hunt->TargetVictim(), victims[0]);
}

TEST_F(BossHuntTest, TheTargetSwitchesDuringTheWindUpAndTheKickHitsTheCurrentOne) {
    Place(0, {0, 0, 1});
    Place(1, {0, 0, -8});
    StartHunt();
    ASSERT_TRUE(hunt->IsKicking());
    EXPECT_TRUE(Kicked());
    // Before the kick lands the other victim is suddenly nearer.
    Place(0, {0, 0, 9});
    // Victim 0 is now 9 away and victim 1 only 0.5, while the kick begun for victim 0 is still
    // pending.
    Place(1, {0, 0, -0.5f});
    Step();
    EXPECT_EQ(hunt->TargetVictim(), victims[1]);
    StepSeconds(0.3);
    // The victim is chosen when the kick lands, not when it starts, so the one aimed at first
    // survives and the player goes from 2 to 1.
    EXPECT_TRUE(victims[0]->IsAlive());
    EXPECT_FALSE(victims[1]->IsAlive());
    EXPECT_FLOAT_EQ(player->GetHealth()->Value(), 1.0f);
}

TEST_F(BossHuntTest, AVictimExactlyAtHitDistanceIsNotKicked) {
    // The comparison is strict: at exactly the hit distance nothing happens, and one hundredth
    // less starts the kick on the next step.
    Place(0, {0, 0, hitDistance});
    Place(1, {0, 0, -30});
    StartHunt();
    Step(5);
    EXPECT_FALSE(hunt->IsKicking());
    Place(0, {0, 0, hitDistance - 0.01f});
    Step();
    EXPECT_TRUE(hunt->IsKicking());
}

TEST_F(BossHuntTest, AKickAfterTheLastVictimDiedDoesNothingAndTheNextFrameWins) {
    Place(0, {0, 0, 1});
    Place(1, {0, 0, 40});
    StartHunt();
    ASSERT_TRUE(hunt->IsKicking());
    // Both die some other way before the kick lands.
    victims[0]->TakeDamage({0, 0, 1});
    victims[1]->TakeDamage({0, 0, 1});
    // Both deaths are paid for before the hunt has taken another step, 2 - 1 - 1 = 0.
    ASSERT_FLOAT_EQ(player->GetHealth()->Value(), 0.0f);
    Step();
    EXPECT_EQ(hunt->TargetVictim(), nullptr);
    // Winning takes two steps: the first finds no living victim and sets the trigger, the second
    // enters Victory.
    EXPECT_TRUE(Logic().GetTrigger(game::BossStateMachine::WinHash));
    Step();
    EXPECT_EQ(StateName(), "Victory");
    // Long enough for the pending kick to have landed, had it not been dropped.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(player->GetHealth()->Value(), 0.0f);
}

TEST_F(BossHuntTest, AKickThatLandsAfterTheLastDeathHurtsNoOneThenTheBossWins) {
    Place(0, {0, 0, 1});
    Place(1, {0, 0, 40});
    StartHunt();
    ASSERT_TRUE(hunt->IsKicking());
    victims[1]->TakeDamage({0, 0, 1});
    // The kick lands on victim 0, the last one: the player pays once for each.
    StepSeconds(0.3);
    EXPECT_FALSE(victims[0]->IsAlive());
    EXPECT_FLOAT_EQ(player->GetHealth()->Value(), 0.0f);
    Step();
    EXPECT_EQ(StateName(), "Victory");
}

TEST_F(BossHuntTest, LeavingTheHuntCancelsAPendingKick) {
    Place(0, {0, 0, 1});
    Place(1, {0, 0, 40});
    StartHunt();
    ASSERT_TRUE(hunt->IsKicking());
    boss->TakeDamage(100.0f, 1.0f);
    // In the tests above a kick has landed within 0.3 s, so after 0.5 s a kick that was still
    // pending would have shown.
    StepSeconds(0.5);
    EXPECT_EQ(StateName(), "Death");
    EXPECT_TRUE(victims[0]->IsAlive());
    EXPECT_FLOAT_EQ(player->GetHealth()->Value(), 2.0f);
    // Leaving the hunt also switches the agent off, so it cannot go on steering a dead boss.
    EXPECT_FALSE(bossObject->GetComponent<engine::NavMeshAgent>()->IsActiveAndEnabled());
}

// Brings the boss into Attack the way the game's triggers would, asserting the states on the way.
// A trigger counts only in a state that listens for it: MoveToPlayerVictim sent from Idle does not
// save the later one, which leads from HuntVictims to Come.
class BossMeleeTest : public BossFixture {
protected:
    void SetUp() override {
        BossFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        player->SetHealth(5);
        SetTrigger("Attack");
        ASSERT_EQ(StateName(), "Idle");  // "Attack" only ends the approach
        SetTrigger("MoveToPlayerVictim");
        SetTrigger("MoveToPlayer");
        ASSERT_EQ(StateName(), "HuntVictims");
        SetTrigger("MoveToPlayerVictim");
        ASSERT_EQ(StateName(), "Come");
        SetTrigger("Attack");
        ASSERT_EQ(StateName(), "Attack");
    }
    // Until the first turn has faced the player and the first swing has started.
    void StepUntilSwing() {
        // The cap of 120 steps, two seconds, keeps a boss that never swings from hanging the run;
        // the assertion after the loop then reports it.
        for (int i = 0;
             i < 120 && Checked(boss->GetAttack()).CurrentState != game::BossAttack::State::WaitForAttack;
             ++i) {
            Step();
        }
        ASSERT_EQ(Checked(boss->GetAttack()).CurrentState, game::BossAttack::State::WaitForAttack);
    }
};

TEST_F(BossMeleeTest, TheBlowLandsASecondAfterTheSwing) {
    StepUntilSwing();
    // The two waits close in on the one-second mark: nothing at 0.9 s, and by 1.05 s the player
    // has gone from 5 to 4.
    StepSeconds(0.9);
    EXPECT_FLOAT_EQ(Checked(player->GetHealth()).Value(), 5.0f);
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(Checked(player->GetHealth()).Value(), 4.0f);
    EXPECT_EQ(Checked(boss->GetAttack()).CurrentState, game::BossAttack::State::Reloading);
}

TEST_F(BossMeleeTest, LeavingTheAttackWithinASecondCancelsTheBlow) {
    StepUntilSwing();
    StepSeconds(0.5);
    SetTrigger("Reset");
    ASSERT_EQ(StateName(), "Idle");
    // By now 2.5 s have passed since the swing, well beyond the second after which the blow would
    // have landed.
    StepSeconds(2.0);
    EXPECT_FLOAT_EQ(player->GetHealth()->Value(), 5.0f);
    EXPECT_FALSE(Checked(boss->GetAttack()).IsActive);
    EXPECT_EQ(Checked(boss->GetAttack()).CurrentState, game::BossAttack::State::Reloading);
}

TEST_F(BossMeleeTest, ABossThatDiedBeforeItsBlowHurtsNoOne) {
    StepUntilSwing();
    // Killed without leaving the state (the logic has not stepped yet when the blow is due).
    boss->GetHealth()->TakeDamage(100.0f, 0.0f);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(Checked(player->GetHealth()).Value(), 5.0f);
}

TEST_F(BossFixture, DieAfterWaitForDeathRestoresSpeedAndStopsWalkingFirst) {
    boss->MoveToPlayer();
    Step();
    ASSERT_EQ(StateName(), "HuntVictims");
    // Confirms that the boss really walks, so that the false expected after the death means it was
    // stopped.
    ASSERT_TRUE(Body().GetBool(game::EnemyAnimator::IsMoving));
    boss->WaitForDeath();
    Step();
    ASSERT_EQ(StateName(), "WaitForDeath");
    ASSERT_FLOAT_EQ(Body().Speed(), 0.25f);
    // The final bullet arrives.
    boss->TryKill(game::TakeDamageInfo(nullptr, {0, 2, 0}, {0, 0, 1}, 1.0f));
    Step();
    EXPECT_EQ(StateName(), "Death");
    // The slow speed set for the wait has to be undone on the way into Death, or the body would
    // keep playing at a quarter speed.
    EXPECT_FLOAT_EQ(Body().Speed(), 1.0f);
    EXPECT_FALSE(Body().GetBool(game::EnemyAnimator::IsMoving));
    EXPECT_TRUE(Checked(boss->GetRagdoll()).IsActive());
}

TEST_F(BossFixture, TheApproachWithoutAPathWalksToThePlayerAndAttacks) {
    SetTrigger("MoveToPlayer");
    SetTrigger("MoveToPlayerVictim");
    ASSERT_EQ(StateName(), "Come");
    EXPECT_TRUE(Checked(boss->GetMoveToTargetPosition()).IsActive());
    // 20 units at 2.5 per second.
    StepSeconds(9.0);
    EXPECT_EQ(StateName(), "Attack");
    EXPECT_LT(glm::distance(bossObject->GetTransform().Position(), player->GetTransform().Position()), 0.01f);
}

TEST_F(BossFixture, WanderingPacesThePathAndStopsOnLeaving) {
    SetTrigger("Wander");
    EXPECT_EQ(StateName(), "Wander");
    // Moving is expected even though the fixture loaded the boss with a null path.
    EXPECT_EQ(Checked(boss->GetWanderBetweenPoints()).CurrentState(),
              game::WanderBetweenPoints::State::Moving);
    EXPECT_TRUE(Body().GetBool(game::EnemyAnimator::IsMoving));
    SetTrigger("MoveToPlayer");
    EXPECT_EQ(StateName(), "HuntVictims");
    // Leaving the state stops the pacing, so it does not compete with the hunt for control of the
    // boss.
    EXPECT_EQ(Checked(boss->GetWanderBetweenPoints()).CurrentState(), game::WanderBetweenPoints::State::None);
}

}  // namespace
