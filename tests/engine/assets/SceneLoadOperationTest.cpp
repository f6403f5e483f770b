#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ContentDatabase.h"
#include "engine/assets/SceneLoadOperation.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/SceneLoading.h"
#include "engine/core/Container.h"
#include "engine/core/World.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

namespace {

// What happened to the probes, in order, kept on the world so it outlives every scene.
struct ProbeLog {
    static constexpr bool IsClassWide = true;
    std::vector<std::string> events;
};

class Probe : public engine::Component, public engine::IInitializable {
public:
    std::string label;
    void Reflect(engine::Fields& f) override { LONGSHOT_FIELD(f, label); }
    void Initialize() override { Record("Initialize"); }

protected:
    void OnCreate() override { Record("OnCreate"); }
    void OnStart() override { Record("OnStart"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const char* hook) { GetWorld().ClassWide<ProbeLog>().events.push_back(label + "." + hook); }
};

// Binds the probe on its own object, so the container's Initialize step can be watched.
class ProbeInstaller : public engine::Component, public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override {
        container.BindInstanceWithInterfaces<Probe>(Object().GetComponent<Probe>());
    }
};

class SceneLoadOperationTest : public testing_support::WorldFixture {
protected:
    SceneLoadOperationTest() {
        types.Register<Probe>();
        types.Register<ProbeInstaller>();
        std::string objects;
        for (int i = 0; i < RootCount; ++i) {
            objects += (i == 0 ? "" : ",") + std::string(R"({"name": "Root)") + std::to_string(i) +
                       R"(", "children": [{"name": "Child"}]})";
        }
        dir.Write("scenes/Big.json", R"({"scene": "Big", "objects": [)" + objects + R"(,
            {"name": "Service", "components": [{"type": "ProbeInstaller"}, {"type": "Probe", "label": "new"}]}
        ]})");
        // The error sits in the last object, so most of the scene is built before it shows.
        dir.Write("scenes/Broken.json", R"({"scene": "Broken", "objects": [)" + objects + R"(,
            {"name": "Bad", "components": [{"type": "NoSuchType"}]}
        ]})");
        content = &world.Emplace<engine::ContentDatabase>(world, types);
        content->Load(dir.Path());
        world.Emplace<engine::Container>(world.GetLog());
        // The scene that runs while the other one loads.
        engine::SceneObject& old = scene().CreateObject("Old");
        old.AddComponent<Probe>()->label = "old";
        Step();
        world.ClassWide<ProbeLog>().events.clear();
    }

    // One frame, then the host's step between frames.
    void Frame() {
        Step();
        engine::AdvanceSceneLoading(world);
    }
    std::vector<std::string>& Events() { return world.ClassWide<ProbeLog>().events; }

    static constexpr int RootCount = 12;
    testing_support::TempDir dir;
    engine::TypeRegistry types;
    engine::ContentDatabase* content = nullptr;
};

TEST_F(SceneLoadOperationTest, BuildsOverSeveralFramesOutOfSightHoldsAtNineTenthsThenReplacesTheScene) {
    // Two roots (or two components' fields) a step: the scene takes several frames.
    engine::SceneLoadOperation load(world, *content, "scenes/Big", 2);
    engine::SceneLoadOperation* op = &load;
    op->SetAllowSceneActivation(false);
    std::vector<float> progress{op->Progress()};
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        op->Step();
        progress.push_back(op->Progress());
        // The running scene never sees the new objects, and none of their hooks runs.
        ASSERT_EQ(scene().Find("Root0"), nullptr);
        ASSERT_NE(scene().Find("Old"), nullptr);
        ASSERT_TRUE(Events().empty()) << Events().front();
    }
    EXPECT_FLOAT_EQ(progress.front(), 0.0f);
    int rising = 0;
    for (size_t i = 1; i < progress.size(); ++i) {
        EXPECT_GE(progress[i], progress[i - 1]);
        rising += progress[i] > progress[i - 1] ? 1 : 0;
    }
    EXPECT_GE(rising, 3) << "the build is spread over frames";
    EXPECT_FLOAT_EQ(progress.back(), engine::SceneLoadOperation::BuiltProgress);
    EXPECT_FALSE(op->IsDone()) << "held back, the load never reports done";

    // A binding of the old scene's composition root.
    world.Get<engine::Container>().BindInstance<ProbeLog>(&world.ClassWide<ProbeLog>());
    op->SetAllowSceneActivation(true);
    Step();
    op->Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Failed());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(scene().Name(), "scenes/Big");
    EXPECT_EQ(scene().Find("Old"), nullptr);
    EXPECT_NE(scene().Find("Root11/Child"), nullptr);
    // The old scene goes with its hooks, then the new one comes up as LoadScene brings a scene up, all before
    // its first frame; its bindings live in a fresh container.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"old.OnDestroy", "new.OnCreate", "new.Initialize", "new.OnStart"}));
    engine::Container& container = world.Get<engine::Container>();
    EXPECT_EQ(container.TryResolve<ProbeLog>(), nullptr) << "the old bindings went with the old scene";
    EXPECT_NE(container.TryResolve<Probe>(), nullptr);
}

TEST_F(SceneLoadOperationTest, BrokenContentLeavesTheRunningSceneAsItWasAndNothingOfTheNewOne) {
    auto* op = world.Get<engine::SceneLoading>().LoadSceneAsync("scenes/Broken");
    ASSERT_NE(op, nullptr);
    engine::SceneLoadingStep last = engine::SceneLoadingStep::Loading;
    for (int frame = 0; frame < 60 && last == engine::SceneLoadingStep::Loading; ++frame) {
        Step();
        last = engine::AdvanceSceneLoading(world);
    }
    EXPECT_EQ(last, engine::SceneLoadingStep::Failed);
    EXPECT_TRUE(op->Failed());
    EXPECT_EQ(scene().ObjectCount(), 1u);
    EXPECT_NE(scene().Find("Old"), nullptr);
    EXPECT_TRUE(Events().empty()) << "neither scene's hooks ran";
    EXPECT_FALSE(content->Ok());
    // The next load may start; a missing scene fails the same way.
    auto* missing = world.Get<engine::SceneLoading>().LoadSceneAsync("scenes/Nowhere");
    ASSERT_NE(missing, nullptr);
    Frame();
    EXPECT_TRUE(missing->Failed());
    EXPECT_NE(scene().Find("Old"), nullptr);
}

TEST_F(SceneLoadOperationTest, OneLoadAtATimeAndWorldServicesOutliveTheSwitch) {
    struct Cache {
        int entries = 0;
    };
    world.Emplace<Cache>().entries = 3;
    auto& loading = world.Get<engine::SceneLoading>();
    auto* op = loading.LoadSceneAsync("scenes/Big");
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(loading.LoadSceneAsync("scenes/Big"), nullptr) << "a second load while one runs is refused";
    for (int frame = 0; frame < 60 && !op->IsDone(); ++frame) {
        Frame();
    }
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(world.Get<Cache>().entries, 3);
    EXPECT_EQ(engine::AdvanceSceneLoading(world), engine::SceneLoadingStep::Idle);
}

TEST_F(SceneLoadOperationTest, LoadSceneStillBuildsAndBringsUpInOneGo) {
    engine::Container& container = world.Get<engine::Container>();
    ASSERT_TRUE(engine::LoadScene(world, *content, "scenes/Big", container));
    EXPECT_NE(scene().Find("Old"), nullptr) << "LoadScene adds to the active scene";
    EXPECT_NE(scene().Find("Root5/Child"), nullptr);
    EXPECT_EQ(Events(), (std::vector<std::string>{"new.OnCreate", "new.Initialize", "new.OnStart"}));
    EXPECT_FALSE(engine::LoadScene(world, *content, "scenes/Broken", container));
    EXPECT_EQ(scene().ObjectCount(), 0u) << "a broken scene is not kept";
}

}  // namespace
