/*
 * Drives an Animator through a small hero controller and checks its states, parameters, poses,
 * behaviour callbacks and handling of time. The fixture writes the clips and the controller as
 * JSON and loads them before a test body runs. The tests then make characters, set parameters or
 * call Play or CrossFade, and step the world by frames. Results are read back from the state info,
 * the bones' local positions or a journal the behaviours write to. Trigger transitions and
 * callbacks happen inside a step, so the number and length of frames is part of what is expected.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AnimTestContent.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace {

using anim_test::JournalBehaviour;
using engine::Animator;

class AnimatorTest : public anim_test::AnimContentFixture {
protected:
    AnimatorTest() {
        // The clips hold the hips at different heights, Idle at 0, Walk at 1 and Shoot at 2, so
        // the bone's y tells which clip drives the pose.
        dir.Write("anim/Idle.json", anim_test::HoldClip("Hips", 0.0f));
        // Walk lasts 2 seconds, and the speed check relies on it: with Pace at 2 the state's
        // length must read 2 / 2 = 1.
        dir.Write("anim/Walk.json", anim_test::HoldClip("Hips", 1.0f, 2.0f));
        // Half a second, once: the hips jump up, the spine slides from x = 0 to x = 1.
        dir.Write("anim/Shoot.json", R"({"asset": "AnimationClip", "length": 0.5, "curves": [
            {"path": "Hips", "position": [{"time": 0, "value": [0, 2, 0]}]},
            {"path": "Hips/Spine", "position": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [1, 0, 0]}]}]})");
        // Idle, Walk and Blend each carry a JournalBehaviour, Shoot and Dead none; the journal and
        // behaviour count tests depend on this. Walk's behaviour is given no label, so its journal
        // entries stop after the space. Idle to Blend is the one transition with a duration.
        dir.Write("anim/Hero.json", R"({"asset": "AnimatorController",
            "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Die", "type": "Trigger"},
                           {"name": "Reset", "type": "Trigger"}, {"name": "Run", "type": "Bool"},
                           {"name": "Pace", "type": "Float", "default": 1}, {"name": "Level", "type": "Int"}],
            "layers": [{"name": "Base Layer", "defaultState": "Idle",
                "states": [
                    {"name": "Idle", "clip": "anim/Idle", "behaviours": [{"type": "JournalBehaviour", "label": "Idle"}],
                     "transitions": [
                        {"to": "Walk", "conditions": [{"parameter": "Go"}]},
                        {"to": "Shoot", "conditions": [{"parameter": "Level", "mode": "Equals", "threshold": 2}]},
                        {"to": "Blend", "conditions": [{"parameter": "Run", "mode": "If"}], "duration": 0.5}]},
                    {"name": "Walk", "clip": "anim/Walk", "speedParameter": "Pace", "tag": "Moving",
                     "behaviours": ["JournalBehaviour"],
                     "transitions": [{"to": "Idle", "conditions": [{"parameter": "Run", "mode": "IfNot"},
                                                                   {"parameter": "Pace", "mode": "Less", "threshold": 0.5}]}]},
                    {"name": "Shoot", "clip": "anim/Shoot", "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
                    {"name": "Blend", "clip": "anim/Walk", "behaviours": [{"type": "JournalBehaviour", "label": "Blend"}]},
                    {"name": "Dead", "clip": "anim/Idle", "transitions": [{"to": "Idle", "conditions": [{"parameter": "Reset"}]}]}],
                "anyStateTransitions": [{"to": "Dead", "conditions": [{"parameter": "Die"}], "canTransitionToSelf": false}]}]})");
        // Load comes after all the writes so that it finds every file. GoogleTest's fatal
        // assertions can't be used in a constructor, so a failed load is recorded here and the
        // test body still runs.
        EXPECT_TRUE(Load()) << ErrorText();
    }

    // The state info is asked about names rather than giving one, so this tries each state of the
    // controller in turn. A state added there must be added here too, or it comes back as "?" and
    // matches no expected name.
    static std::string StateName(const Animator& animator) {
        const engine::AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
        for (const char* name : {"Idle", "Walk", "Shoot", "Blend", "Dead"}) {
            if (info.IsName(name))
                return name;
        }
        return "?";
    }
    // The behaviours keep a pointer to the vector, not a copy, so it has to stay alive for as long
    // as the animator is stepped.
    void Journal(Animator& animator, std::vector<std::string>& journal) {
        std::vector<JournalBehaviour*> behaviours;
        animator.GetBehaviours(behaviours);
        for (JournalBehaviour* behaviour : behaviours)
            behaviour->journal = &journal;
    }
};

TEST_F(AnimatorTest, TransitionTable) {
    Animator& animator = MakeCharacter("anim/Hero");
    // One step of the script: act runs first, then the frames pass, then the state and the two
    // pending flags are compared.
    struct Row {
        const char* what;
        std::function<void(Animator&)> act;
        int frames;
        const char* state;
        bool goPending;
        bool diePending;
    };
    // The rows are one continuous story on a single animator, so each starts from the state,
    // parameters and pending triggers the last one left. Moving, adding or removing a row changes
    // what the later ones should expect. For example, the Go left waiting in Walk is what takes
    // Idle back to Walk two rows later.
    const Row rows[] = {
        {"starts in the default state", [](Animator&) {}, 1, "Idle", false, false},
        {"a trigger is consumed by the transition it fires", [](Animator& a) { a.SetTrigger("Go"); }, 1,
         "Walk", false, false},
        {"a consumed trigger fires nothing more", [](Animator&) {}, 3, "Walk", false, false},
        {"a trigger no transition wants stays set", [](Animator& a) { a.SetTrigger("Go"); }, 2, "Walk", true,
         false},
        {"every condition must hold", [](Animator& a) { a.SetFloat("Pace", 0.2f); }, 1, "Idle", true, false},
        {"the pending trigger fires once a transition wants it",
         [](Animator& a) { a.SetFloat("Pace", 1.0f); }, 1, "Walk", false, false},
        {"any state leads to death", [](Animator& a) { a.SetTrigger(Animator::StringToHash("Die")); }, 1,
         "Dead", false, false},
        {"not into itself: the trigger waits", [](Animator& a) { a.SetTrigger("Die"); }, 1, "Dead", false,
         true},
        {"out of death, the waiting trigger brings it back", [](Animator& a) { a.SetTrigger("Reset"); }, 2,
         "Dead", false, false},
        {"reset of all triggers",
         [](Animator& a) {
             // All three are set and cleared before any frame passes. Had Reset survived, the
             // first of the two frames would have left Dead for Idle.
             a.SetTrigger("Reset");
             a.SetTrigger("Go");
             a.SetTrigger("Die");
             a.ResetAllTriggers();
         },
         2, "Dead", false, false},
        {"back to idle", [](Animator& a) { a.SetTrigger("Reset"); }, 1, "Idle", false, false},
        {"integer equals", [](Animator& a) { a.SetInteger("Level", 2); }, 1, "Shoot", false, false},
        {"exit time not reached", [](Animator& a) { a.SetInteger("Level", 0); }, 20, "Shoot", false, false},
        {"exit time reached", [](Animator&) {}, 12, "Idle", false, false},
    };
    for (const Row& row : rows) {
        row.act(animator);
        Step(row.frames);
        EXPECT_EQ(StateName(animator), row.state) << row.what;
        // Reading a trigger must not consume it: Go is seen as pending here after two rows in
        // succession and still fires in the next.
        EXPECT_EQ(animator.GetTrigger(Animator::StringToHash("Go")), row.goPending) << row.what;
        EXPECT_EQ(animator.GetTrigger(Animator::StringToHash("Die")), row.diePending) << row.what;
    }
    EXPECT_FALSE(animator.GetBool("Run")) << "resetting triggers leaves bools alone";
}

TEST_F(AnimatorTest, ParametersByNameAndByHashAreTheSame) {
    Animator& animator = MakeCharacter("anim/Hero");
    // Run is written by hash and read by name, Pace the other way round, so both forms must reach
    // the same parameter.
    animator.SetBool(engine::StringToHash("Run"), true);
    animator.SetFloat("Pace", 0.25f);
    EXPECT_TRUE(animator.GetBool("Run"));
    EXPECT_FLOAT_EQ(animator.GetFloat(Animator::StringToHash("Pace")), 0.25f);
    animator.SetBool("Pace", true);  // wrong type: ignored with a warning
    animator.SetTrigger("Nope");
    EXPECT_FLOAT_EQ(animator.GetFloat("Pace"), 0.25f);
    // Setting an unknown name must not create the parameter.
    EXPECT_FALSE(animator.HasParameter(engine::StringToHash("Nope")));
}

TEST_F(AnimatorTest, PlayJumpsToANormalisedTimeAtOnce) {
    Animator& animator = MakeCharacter("anim/Hero");
    Step();
    // No frame passes between this call and the reads below, so they show that Play changes the
    // state itself, not just at the next update.
    animator.Play("Shoot", 0, 0.5f);
    engine::AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Shoot"));
    EXPECT_TRUE(info.IsName("Base Layer.Shoot"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_FALSE(info.loop);
    Step();
    info = animator.GetCurrentAnimatorStateInfo(0);
    // Normalised time counts clip lengths, so a frame adds its seconds divided by the 0.5 second
    // length, twice FrameTime.
    const float expected = 0.5f + FrameTime / 0.5f;
    EXPECT_NEAR(info.normalizedTime, expected, 1e-5f);
    // The spine moves from 0 to 1 over the whole clip, which makes its x equal to the normalised
    // time.
    EXPECT_NEAR(Bone(animator, "Hips/Spine").LocalPosition().x, expected, 1e-4f) << "spine follows the clip";
    EXPECT_FLOAT_EQ(Bone(animator, "Hips").LocalPosition().y, 2.0f);
    // The state's speed parameter scales both its length and its time.
    animator.Play(Animator::StringToHash("Walk"), -1, 0.0f);
    // Changed after Play and read back without a step, so the length has to follow the parameter's
    // present value.
    animator.SetFloat("Pace", 2.0f);
    info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsTag("Moving"));
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    Step(6);
    // Six frames at double speed cover 12 * FrameTime seconds of a 2 second clip, which is 6 *
    // FrameTime in normalised time.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 6 * FrameTime * 2.0f / 2.0f, 1e-4f);
}

TEST_F(AnimatorTest, CrossFadeBlendsThePosesOverItsDuration) {
    Animator& animator = MakeCharacter("anim/Hero");
    Step();
    EXPECT_FLOAT_EQ(Bone(animator, "Hips").LocalPosition().y, 0.0f);
    // The transition exists as soon as the call returns: Idle stays the current state and Walk is
    // the next one until the blend ends.
    animator.CrossFade("Walk", 0.5f);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // Two frames of 0.125 are 0.25 of the 0.5 second blend, so the hips stand midway between 0 and
    // 1. An eighth is exact in binary, so four such frames add up to 0.5 without rounding.
    Step(2, 0.125f);
    EXPECT_NEAR(Bone(animator, "Hips").LocalPosition().y, 0.5f, 1e-4f) << "halfway through the blend";
    Step(2, 0.125f);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_FLOAT_EQ(Bone(animator, "Hips").LocalPosition().y, 1.0f);
}

TEST_F(AnimatorTest, BehavioursHearEnterUpdateAndExitInOrder) {
    Animator& animator = MakeCharacter("anim/Hero");
    std::vector<std::string> journal;
    Journal(animator, journal);
    // The first frame enters the default state and only the second updates it.
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"Enter Idle", "Update Idle"}));

    journal.clear();
    animator.SetTrigger("Go");
    // The first frame makes the cut, with no update for either state; the second updates Walk.
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"Exit Idle", "Enter ", "Update "}))
        << "a cut exits, then enters";

    journal.clear();
    animator.Play("Idle");
    EXPECT_TRUE(journal.empty()) << "Play notifies on the next update";
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Exit ", "Enter Idle"}));

    // A half-second transition: the destination enters when it starts, the source exits when it ends.
    journal.clear();
    animator.SetBool("Run", true);
    // In the frame that starts the blend the source is still updated, while the destination is
    // only entered.
    Step(1, 0.125f);
    EXPECT_EQ(journal, (std::vector<std::string>{"Enter Blend", "Update Idle"}));
    journal.clear();
    // Three frames update both states, source first. With the fourth, 4 * 0.125 = 0.5 seconds have
    // passed since the start, so Idle exits before Blend gets its update.
    Step(4, 0.125f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Update Idle", "Update Blend", "Update Idle", "Update Blend",
                                        "Update Idle", "Update Blend", "Exit Idle", "Update Blend"}));
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnBehaviours) {
    Animator& first = MakeCharacter("anim/Hero");
    Animator& second = MakeCharacter("anim/Hero");
    JournalBehaviour* a = first.GetBehaviour<JournalBehaviour>();
    JournalBehaviour* b = second.GetBehaviour<JournalBehaviour>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->label, "Idle") << "designer fields come from the controller";
    std::vector<JournalBehaviour*> all;
    first.GetBehaviours(all);
    // One each from Idle, Walk and Blend.
    EXPECT_EQ(all.size(), 3u);
}

TEST_F(AnimatorTest, DisablingResetsUnlessTheStateIsKept) {
    for (const bool keep : {false, true}) {
        Animator& animator = MakeCharacter("anim/Hero");
        animator.keepStateOnDisable = keep;
        animator.SetTrigger("Go");
        // 0.75 differs from the default of 1, so a reset shows, yet is not below the 0.5 that is
        // one of the conditions for leaving Walk.
        animator.SetFloat("Pace", 0.75f);
        Step();
        ASSERT_EQ(StateName(animator), "Walk");
        animator.SetEnabled(false);
        Step(3);
        animator.SetEnabled(true);
        // Read before any further frame, so the reset or the kept state must already be in place
        // once the animator is enabled again.
        EXPECT_EQ(StateName(animator), keep ? "Walk" : "Idle") << keep;
        EXPECT_FLOAT_EQ(animator.GetFloat("Pace"), keep ? 0.75f : 1.0f) << keep;
    }
}

TEST_F(AnimatorTest, GameTimeScalesAnimatorsUnlessTheyRunInRealTime) {
    Animator& game = MakeCharacter("anim/Hero");
    Animator& menu = MakeCharacter("anim/Hero");
    menu.unscaledTime = true;
    world.GetTime().SetTimeScale(0.0f);
    // With the time scale at 0 only the menu animator moves on. Idle is one second long, so its
    // normalised time equals the seconds passed.
    Step(10);
    EXPECT_FLOAT_EQ(game.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_NEAR(menu.GetCurrentAnimatorStateInfo(0).normalizedTime, 10 * FrameTime, 1e-4f);
    // The time scale goes back to 1 below, so from here only the animator's own speed can hold it
    // at 0.
    game.speed = 0.0f;
    world.GetTime().SetTimeScale(1.0f);
    Step(10);
    EXPECT_FLOAT_EQ(game.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f) << "speed 0 freezes it";
}

}  // namespace
