#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/MissingService.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace {

struct Scoreboard {
    int points = 0;
};

// Class-wide state that wants to know its world, as a static member that reads the world's clock would.
struct ShotCounter {
    static constexpr bool IsClassWide = true;
    explicit ShotCounter(engine::World& w) : world(&w) {}
    engine::World* world;
    int shots = 0;
};

struct Journal {
    static constexpr bool IsClassWide = true;
    std::vector<std::string> entries;
};

template <class T>
concept MadeClassWide = requires(engine::World& world) {
    world.ClassWide<T>();
};

// Engine systems and plain services never opt in, so they cannot appear on first use through ClassWide.
static_assert(MadeClassWide<Journal> && MadeClassWide<ShotCounter>);
static_assert(!MadeClassWide<engine::Physics> && !MadeClassWide<Scoreboard>);

class WorldServicesTest : public ::testing::Test {
protected:
    WorldServicesTest() {
        world.GetLog().SetCapture(true);
        world.GetLog().SetConsole(false);
    }

    // The name the exception carries, or "" when Get did not throw MissingService.
    template <class T>
    std::string MissingName() {
        try {
            world.Get<T>();
        } catch (const engine::MissingService& missing) {
            EXPECT_NE(std::string(missing.what()).find(missing.ServiceName()), std::string::npos);
            return missing.ServiceName();
        }
        return "";
    }

    engine::World world;
};

TEST_F(WorldServicesTest, AskingForAServiceNobodyMadeThrowsAndLogsItsNameAndMakesNothing) {
    EXPECT_EQ(MissingName<engine::Physics>(), "engine::Physics");
    EXPECT_EQ(MissingName<Scoreboard>(), "(anonymous namespace)::Scoreboard");
    EXPECT_TRUE(world.GetLog().HasCaptured("no engine::Physics in this world"));
    EXPECT_TRUE(world.GetLog().HasCaptured("Scoreboard"));
    EXPECT_EQ(world.Find<engine::Physics>(), nullptr);
    EXPECT_EQ(world.Find<Scoreboard>(), nullptr);
    // A logic error: the code asked for something its run never builds.
    EXPECT_THROW(world.Get<Scoreboard>(), std::logic_error);
}

TEST_F(WorldServicesTest, ClassWideStateIsMadeOnFirstUseOncePerWorld) {
    EXPECT_EQ(world.Find<Journal>(), nullptr);
    Journal& journal = world.ClassWide<Journal>();
    journal.entries.push_back("first");
    EXPECT_EQ(&world.ClassWide<Journal>(), &journal);
    EXPECT_EQ(world.Find<Journal>(), &journal) << "Find tells whether it was made yet";

    engine::World other;
    EXPECT_NE(&other.ClassWide<Journal>(), &journal);
    EXPECT_TRUE(other.ClassWide<Journal>().entries.empty()) << "two games never share it";
    EXPECT_EQ(world.ClassWide<Journal>().entries, std::vector<std::string>{"first"});
}

TEST_F(WorldServicesTest, ClassWideStateThatTakesTheWorldGetsItsOwn) {
    engine::World other;
    EXPECT_EQ(world.ClassWide<ShotCounter>().world, &world);
    EXPECT_EQ(other.ClassWide<ShotCounter>().world, &other);
}

}  // namespace
