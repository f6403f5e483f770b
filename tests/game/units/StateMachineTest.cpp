/*
 * Steps a small logic controller whose states journal their calls, and checks which state the
 * machine reports as current. A second controller holds the parameters that EnemyAnimator writes;
 * its test reads them back without stepping. The fixture registers NotingState before Load,
 * because the logic controller names that behaviour. The first test hands out its journal after
 * Initialize but before the first Step, so that entering the default state is recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimTestContent.h"
#include "game/units/EnemyAnimator.h"
#include "game/units/StateMachine.h"
#include "game/units/StateMachineState.h"

namespace {

// Notes what it hears, and which machine it was handed.
class NotingState : public game::StateMachineState {
public:
    // Must match the "behaviours" entries in Logic.json, which refer to the class by this text.
    static constexpr const char* TypeName = "NotingState";
    std::vector<std::string>* journal = nullptr;

    void OnStateEnter(engine::Animator& a, const engine::AnimatorStateInfo& s, int layer) override {
        // The base call comes first because the test expects "subscribe" ahead of "enter" in the
        // journal.
        StateMachineState::OnStateEnter(a, s, layer);
        Note("enter");
    }
    void Subscribe() override { Note("subscribe"); }
    void UnSubscribe() override { Note("unsubscribe"); }

private:
    void Note(const char* what) {
        // The animator creates these states itself, so the pointer stays null, and notes are
        // dropped, until a test fills it in.
        if (journal != nullptr) {
            journal->push_back(what);
        }
    }
};

class StateMachineTest : public anim_test::AnimContentFixture {
protected:
    StateMachineTest() {
        engine::RegisterStateBehaviour<NotingState>(types);
        // Reset and Die leave from any state, while Activate works from Idle only. Death has no
        // behaviour, which the end of the first test relies on.
        dir.Write("anim/Logic.json", R"({"asset": "AnimatorController",
            "parameters": [{"name": "Activate", "type": "Trigger"}, {"name": "Reset", "type": "Trigger"},
                           {"name": "Die", "type": "Trigger"}],
            "layers": [{"defaultState": "Idle", "states": [
                {"name": "Idle", "behaviours": ["NotingState"],
                 "transitions": [{"to": "Walk", "conditions": [{"parameter": "Activate"}]}]},
                {"name": "Walk", "behaviours": ["NotingState"]},
                {"name": "Death"}],
              "anyStateTransitions": [{"to": "Idle", "conditions": [{"parameter": "Reset"}]},
                                      {"to": "Death", "conditions": [{"parameter": "Die"}]}]}]})");
        // No transition here uses a parameter, so a trigger stays set until EnemyAnimator clears
        // it.
        dir.Write("anim/Body.json", R"({"asset": "AnimatorController",
            "parameters": [{"name": "Die", "type": "Trigger"}, {"name": "Attack", "type": "Trigger"},
                           {"name": "TakeDamage", "type": "Trigger"}, {"name": "Throw", "type": "Trigger"},
                           {"name": "Victory", "type": "Trigger"}, {"name": "IsMoving", "type": "Bool"},
                           {"name": "Offset", "type": "Float"}],
            "layers": [{"defaultState": "Idle", "states": [{"name": "Idle"}, {"name": "Walk"}]}]})");
        EXPECT_TRUE(Load()) << ErrorText();
    }
};

TEST_F(StateMachineTest, StatesRunTheLogicAndTriggersMoveThem) {
    engine::Animator& animator = MakeCharacter("anim/Logic");
    auto* machine = animator.Object().AddComponent<game::StateMachine>();
    std::vector<std::string> journal;
    machine->Initialize();
    std::vector<NotingState*> states;
    animator.GetBehaviours(states);
    // Two, not three, as Death has no behaviour. The checks below rely on the controller's order:
    // states[0] belongs to Idle and states[1] to Walk.
    ASSERT_EQ(states.size(), 2u);
    for (NotingState* state : states) {
        EXPECT_EQ(state->GetStateMachine(), machine);
        state->journal = &journal;
    }
    EXPECT_TRUE(animator.keepStateOnDisable);

    Step();
    EXPECT_EQ(machine->StateName(), "Idle");
    EXPECT_EQ(journal, (std::vector<std::string>{"subscribe", "enter"}));

    machine->SetTrigger(game::StringToHash("Activate"), true);
    Step();
    EXPECT_EQ(machine->StateName(), "Walk");
    EXPECT_EQ(machine->currentState, states[1]);

    // Reset clears a pending Die, so only Reset is taken.
    animator.SetTrigger("Die");
    machine->Reset();
    // Die is checked before the step, so it was Reset that cleared it and not a transition that
    // used it up.
    EXPECT_FALSE(animator.GetTrigger(game::StringToHash("Die")));
    Step();
    EXPECT_EQ(machine->StateName(), "Idle");

    // A state without a behaviour leaves the last one as current.
    machine->SetTrigger(game::StringToHash("Die"), true);
    Step();
    // Entering Death calls no behaviour, so currentState still points at the one from Idle. Code
    // that needs the real state has to ask for StateName instead.
    EXPECT_EQ(machine->currentState, states[0]);
}

TEST_F(StateMachineTest, EnemyAnimatorResetsTriggersOnlyForOrders) {
    engine::Animator& animator = MakeCharacter("anim/Body");
    auto* body = animator.Object().AddComponent<game::EnemyAnimator>();
    ASSERT_EQ(body->Animator(), &animator);
    const int die = game::StringToHash("Die");
    const int attack = game::StringToHash("Attack");

    // Attack is an order and clears other triggers before setting its own; Die only adds its own.
    // Calling them in both orders shows the difference.
    body->Attack();
    body->Die();
    EXPECT_TRUE(animator.GetTrigger(attack)) << "Die keeps a pending Attack";
    EXPECT_TRUE(animator.GetTrigger(die));
    body->Attack();
    EXPECT_FALSE(animator.GetTrigger(die)) << "Attack clears a pending Die";
    EXPECT_TRUE(animator.GetTrigger(attack));

    body->StartMoveWithOffset();
    EXPECT_TRUE(animator.GetBool("IsMoving"));
    const float offset = animator.GetFloat("Offset");
    // Only the range is checked, as the test does not fix which offset is picked.
    EXPECT_GE(offset, 0.0f);
    EXPECT_LE(offset, 1.0f);
    body->StopMove();
    EXPECT_FALSE(animator.GetBool("IsMoving"));

    body->Freeze();
    // Freezing slows the animator to a quarter of its speed and does not stop it.
    EXPECT_FLOAT_EQ(animator.Speed(), 0.25f);
    body->UnFreeze();
    EXPECT_FLOAT_EQ(animator.Speed(), 1.0f);
}

}  // namespace
