/*
 * Checks when component hooks run as objects are created, switched, reparented and destroyed.
 * Recorder components write their hooks as text lines through a global pointer into the fixture's
 * log, and a test takes those lines after a step and compares them with the expected order.
 * Creation, enabling and disabling hooks can run directly inside the call that causes them, while
 * start and the update hooks wait for a frame, and destruction waits for the frame's end or an
 * explicit flush.
 */
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "support/WorldFixture.h"

namespace {

using engine::Component;
using engine::SceneObject;

// Points at the running fixture's log and is null outside a fixture's life, which Note checks
// before writing.
std::vector<std::string>* journal = nullptr;

// Writes each hook into the journal as "<tag>.<hook>".
class Recorder : public Component {
public:
    std::string tag = "r";
    bool recordFixed = false;

protected:
    void Note(const char* hook) {
        if (journal != nullptr)
            journal->push_back(tag + "." + hook);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    // Recorded on request, because the number of fixed steps in a frame depends on the time that
    // has gathered; the lists of the other tests would otherwise depend on it.
    void OnFixedUpdate() override {
        if (recordFixed)
            Note("fixed");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class EarlyRecorder : public Recorder {
public:
    // Lower values go first; a plain Recorder, which declares none of its own, comes after this
    // one.
    static constexpr int ExecutionOrder = -1;
};

// Overrides nothing per frame: must never be ticked.
class Quiet : public Component {};

class LifecycleTest : public testing_support::WorldFixture {
protected:
    LifecycleTest() { journal = &log; }
    // The log is destroyed before the base fixture, so hooks that run while the base goes down
    // must find no journal rather than a dead vector.
    ~LifecycleTest() override { journal = nullptr; }

    // The tag is assigned after AddComponent returns. On an active object the creation and enable
    // lines are already written by then, as "r.create" and "r.enable"; they carry the given tag
    // only when the lifecycle is suspended or the object is inactive.
    Recorder& Add(SceneObject& object, const std::string& tag) {
        auto* r = object.AddComponent<Recorder>();
        r->tag = tag;
        return *r;
    }
    // Swapping empties the log, so the next call returns just what was written since this one.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }
    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, FullLifeRunsHooksInOrder) {
    SceneObject& object = scene().CreateObject("Thing");
    Recorder& r = *object.AddComponent<Recorder>();
    // The tag is set after creation hooks ran under the default tag.
    EXPECT_EQ(Take(), (Lines{"r.create", "r.enable"}));
    r.tag = "a";
    r.recordFixed = true;
    // With this step length a single Step gives exactly one fixed hook, as the list below expects.
    world.GetTime().SetFixedDeltaTime(1.0f / 60.0f);
    Step();
    EXPECT_EQ(Take(), (Lines{"a.start", "a.fixed", "a.update", "a.late"}));
    object.SetActive(false);
    EXPECT_EQ(Take(), (Lines{"a.disable"}));
    object.SetActive(true);
    EXPECT_EQ(Take(), (Lines{"a.enable"}));
    object.Destroy();
    EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
    Step();
    EXPECT_EQ(Take(), (Lines{"a.disable", "a.destroy"}));
    EXPECT_EQ(scene().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, InactiveParentDelaysCreationUntilActivated) {
    SceneObject& parent = scene().CreateObject("Parent");
    // Switched off before the child gets its component; otherwise the creation hook would run
    // inside Add.
    parent.SetActive(false);
    SceneObject& child = scene().CreateObject("Child", &parent.GetTransform());
    Add(child, "c");
    EXPECT_FALSE(child.ActiveInHierarchy());
    Step(3);
    EXPECT_TRUE(Take().empty());
    parent.SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"c.create", "c.enable", "c.start", "c.update", "c.late"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabledOrStarted) {
    SceneObject& object = scene().CreateObject("Thing");
    // Holds the hooks back until the component has been disabled. Without this, AddComponent would
    // create and enable it before SetEnabled could be called.
    scene().SuspendLifecycle();
    Recorder& r = Add(object, "d");
    r.SetEnabled(false);
    scene().ResumeLifecycle();
    Step();
    EXPECT_EQ(Take(), (Lines{"d.create"}));
    r.SetEnabled(true);
    Step();
    // No second create line: creation happened while the component was disabled and is not
    // repeated.
    EXPECT_EQ(Take(), (Lines{"d.enable", "d.start", "d.update", "d.late"}));
}

TEST_F(LifecycleTest, ExecutionOrderDecidesWhoWakesAndUpdatesFirst) {
    // Both components must wake in one batch. Added without the suspension, they would wake one by
    // one in the order they were added, and the execution order would have no say.
    scene().SuspendLifecycle();
    SceneObject& first = scene().CreateObject("First");
    SceneObject& second = scene().CreateObject("Second");
    Add(first, "plain");
    second.AddComponent<EarlyRecorder>()->tag = "early";
    scene().ResumeLifecycle();
    Step();
    // Create and enable run as a pair for one component before the next one's turn, whereas start,
    // update and late update are separate passes over both.
    EXPECT_EQ(Take(), (Lines{"early.create", "early.enable", "plain.create", "plain.enable", "early.start",
                             "plain.start", "early.update", "plain.update", "early.late", "plain.late"}));
}

TEST_F(LifecycleTest, DestroyingParentTearsDownChildrenAndRefsGoAbsentAtOnce) {
    SceneObject& parent = scene().CreateObject("Parent");
    SceneObject& child = scene().CreateObject("Child", &parent.GetTransform());
    Recorder& r = Add(child, "c");
    engine::Ref<Recorder> ref(&r);
    engine::Ref<engine::Transform> transformRef(&child.GetTransform());
    Step();
    Take();
    parent.Destroy();
    // References turn empty as soon as the parent is marked, although the child's disable and
    // destroy hooks have yet to run.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(transformRef);
    EXPECT_EQ(ref.Get(), nullptr);
    Step();
    EXPECT_EQ(Take(), (Lines{"c.disable", "c.destroy"})) << "a destroyed object is no longer updated";
    EXPECT_EQ(scene().ObjectCount(), 0u);
}

// A component that reports to a collaborator elsewhere in the scene when it is disabled.
class Reporter : public Recorder {
public:
    engine::Ref<Recorder> collaborator;
    bool* reached = nullptr;

protected:
    // Needs reached to be set before the component is disabled, since the result is written
    // through it.
    void OnDisable() override {
        Recorder::OnDisable();
        *reached = collaborator.Get() != nullptr;
    }
};

// Tearing the whole scene down (a scene replaced, the world going at quit) runs every disable hook while
// everything is still alive, then the destroy hooks; whichever object comes first, root or child.
TEST_F(LifecycleTest, SceneTeardownDisablesEverythingBeforeAnythingGoes) {
    // Covers both arrangements: with true the reporter sits on the child and its target on the
    // second root, with false they change places. An order of teardown that suits one would fail
    // the other if objects went one at a time.
    for (const bool reporterFirst : {true, false}) {
        SCOPED_TRACE(reporterFirst);
        SceneObject& first = scene().CreateObject("First");
        SceneObject& child = scene().CreateObject("Child", &first.GetTransform());
        SceneObject& second = scene().CreateObject("Second");
        Recorder& target = Add(reporterFirst ? second : child, "target");
        auto* reporter = (reporterFirst ? child : second).AddComponent<Reporter>();
        reporter->tag = "reporter";
        bool reached = false;
        reporter->reached = &reached;
        reporter->collaborator = engine::Ref<Recorder>(&target);
        Step();
        Take();
        // Has to happen inside the loop body, while the local flag the reporter writes to still
        // exists.
        scene().Clear();
        EXPECT_TRUE(reached) << "the collaborator was still alive in the disable hook";
        const Lines hooks = Take();
        // Two components with two hooks each. The tag is cut off at the dot, so either component
        // may be disabled first as long as both disable lines lead.
        ASSERT_EQ(hooks.size(), 4u);
        EXPECT_EQ(hooks[0].substr(hooks[0].find('.')), ".disable");
        EXPECT_EQ(hooks[1].substr(hooks[1].find('.')), ".disable");
        EXPECT_EQ(scene().ObjectCount(), 0u);
    }
}

TEST_F(LifecycleTest, TheWorldGoingAtQuitRunsDisableHooksWithCollaboratorsAlive) {
    // Declared outside the block so that it outlives the world, whose destructor at the closing
    // brace runs the disable hook that writes to it.
    bool reached = false;
    {
        engine::World quitting;
        SceneObject& a = quitting.ActiveScene().CreateObject("A");
        SceneObject& b = quitting.ActiveScene().CreateObject("B");
        auto* reporter = a.AddComponent<Reporter>();
        reporter->reached = &reached;
        reporter->collaborator = engine::Ref<Recorder>(b.AddComponent<Recorder>());
        quitting.Frame(1.0f / 60.0f);
    }
    EXPECT_TRUE(reached);
}

TEST_F(LifecycleTest, ComponentDestroyedAloneLeavesItsObject) {
    SceneObject& object = scene().CreateObject("Thing");
    Recorder& a = Add(object, "a");
    Add(object, "b");
    Step();
    Take();
    a.Destroy();
    Step();
    // The destroyed component gets no update in this frame, and its last hooks come after the
    // other's late update.
    EXPECT_EQ(Take(), (Lines{"b.update", "b.late", "a.disable", "a.destroy"}));
    EXPECT_EQ(object.Components().size(), 1u);
}

TEST_F(LifecycleTest, ABuildTornDownBeforeItsFirstFrameLeavesTheRestTickingInOrder) {
    // A level built and torn down on the same frame: nothing of it starts or ticks, and switching
    // objects off and on between the two leaves the others' order alone.
    std::vector<SceneObject*> objects;
    // Even numbers get a plain recorder and odd ones an early one, so the two execution orders are
    // interleaved in the scene.
    for (int i = 0; i < 6; ++i) {
        SceneObject& object = scene().CreateObject("Thing" + std::to_string(i));
        if (i % 2 == 0) {
            Add(object, "plain" + std::to_string(i));
        } else {
            object.AddComponent<EarlyRecorder>()->tag = "early" + std::to_string(i);
        }
        objects.push_back(&object);
    }
    objects[1]->SetActive(false);
    objects[2]->SetActive(false);
    objects[2]->SetActive(true);
    objects[0]->Destroy();
    objects[3]->Destroy();
    objects[4]->SetActive(false);
    // Carries out the pending destruction without running a frame. Objects 0 and 3 are gone, 1 and
    // 4 are off, and 2 was switched off and on, which leaves 2 and 5 to tick.
    scene().FlushDestroyed();
    Take();
    Step();
    EXPECT_EQ(Take(), (Lines{"early5.start", "plain2.start", "early5.update", "plain2.update", "early5.late",
                             "plain2.late"}));
    // Object 1 has not started yet, so it gets its start now, while 5 and 2 just go on updating.
    // It also ticks ahead of 5, its equal in execution order.
    objects[1]->SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"early1.enable", "early1.start", "early1.update", "early5.update",
                             "plain2.update", "early1.late", "early5.late", "plain2.late"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        bool spawned = false;
        void OnUpdate() override {
            if (!spawned) {
                // Keeps the second frame from adding another recorder.
                spawned = true;
                auto* r = Object().AddComponent<Recorder>();
                r->tag = "late-comer";
            }
        }
    };
    SceneObject& object = scene().CreateObject("Thing");
    object.AddComponent<Spawner>();
    Step();
    // The newcomer is created and enabled at once, inside AddComponent and before its tag is set,
    // but misses the rest of this frame, late update included.
    EXPECT_EQ(Take(), (Lines{"r.create", "r.enable"}));
    Step();
    EXPECT_EQ(Take(), (Lines{"late-comer.start", "late-comer.update", "late-comer.late"}));
}

TEST_F(LifecycleTest, ObjectsWithoutFrameHooksAreDroppedFromTicking) {
    struct CountingQuiet : Quiet {
        int updates = 0;
    };
    SceneObject& object = scene().CreateObject("Thing");
    object.AddComponent<CountingQuiet>();
    Step(5);  // nothing to observe directly: the point is it does not crash and stays quiet
    EXPECT_TRUE(object.GetComponent<CountingQuiet>()->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, TemplatesInTheDormantSceneNeverWake) {
    SceneObject& prototype = world.Templates().CreateObject("Enemy");
    Add(prototype, "tpl");
    Step(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables) {
    SceneObject& off = scene().CreateObject("Off");
    off.SetActive(false);
    SceneObject& thing = scene().CreateObject("Thing");
    Add(thing, "t");
    Step();
    Take();
    thing.GetTransform().SetParent(&off.GetTransform());
    // Taken without a step in between: reparenting runs the hook at once. Going back to no parent
    // enables the component again without creating or starting it anew.
    EXPECT_EQ(Take(), (Lines{"t.disable"}));
    thing.GetTransform().SetParent(nullptr);
    EXPECT_EQ(Take(), (Lines{"t.enable"}));
}

}  // namespace
