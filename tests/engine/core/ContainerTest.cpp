/*
 * Binds objects in a container, lets it fill in their references and checks who gets initialised
 * and in what order. The sequence is bind, inject the scene, inject the constructed objects,
 * initialise, with scene lifecycle suspended until all of it is done. Initialize calls append to
 * one list shared by the tests, which is compared as a whole.
 */
#include <string>
#include <vector>

#include "engine/core/Container.h"
#include "engine/core/World.h"
#include "support/WorldFixture.h"

namespace {

std::vector<std::string> order;

class IShooter {
public:
    virtual ~IShooter() = default;
    virtual int Power() const = 0;
};

class Gun : public engine::Component, public IShooter, public engine::IInitializable {
public:
    int Power() const override { return 7; }
    void Initialize() override { order.push_back("gun"); }
};

class Holder : public engine::Component, public engine::IInitializable {
public:
    void Initialize() override { order.push_back("holder"); }
};

// This is not a component, so scene injection does not reach it; its own pointer stays null until
// InjectConstructed runs.
class Built : public engine::IInitializable {
public:
    IShooter* shooter = nullptr;
    void Inject(engine::Container& c) { shooter = c.Resolve<IShooter>(); }
    void Initialize() override { order.push_back("built"); }
};

class User : public engine::Component {
public:
    IShooter* _shooter = nullptr;
    Built* _built = nullptr;
    void Inject(engine::Container& c) override {
        _shooter = c.Resolve<IShooter>();
        _built = c.Resolve<Built>();
    }
};

class ContainerTest : public testing_support::WorldFixture {
protected:
    // The list outlives each test, so leftovers from an earlier one would break an exact
    // comparison.
    ContainerTest() { order.clear(); }
};

TEST_F(ContainerTest, BindsInjectsAndInitialisesInBindingOrder) {
    engine::Container container(world.GetLog());
    scene().SuspendLifecycle();
    auto* holder = scene().CreateObject("Holder").AddComponent<Holder>();
    auto* gun = scene().CreateObject("Gun").AddComponent<Gun>();
    engine::SceneObject& hidden = scene().CreateObject("Hidden");
    hidden.SetActive(false);
    auto* user = hidden.AddComponent<User>();

    container.BindInstance(holder);  // class only: never initialised
    container.BindInstanceWithInterfaces<Gun, IShooter>(gun);
    Built* built = container.BindConstructedWithInterfaces<Built>();
    container.InjectScene(scene());
    container.InjectConstructed();
    container.InitializeAll();
    container.InitializeAll();  // once only
    scene().ResumeLifecycle();

    EXPECT_EQ(user->_shooter, gun) << "inactive objects are injected too";
    EXPECT_EQ(user->_built, built);
    EXPECT_EQ(built->shooter, gun);
    EXPECT_EQ(container.Resolve<Holder>(), holder);
    // Holder also implements the initialise interface, yet it is missing because it was bound by
    // class alone. Two entries after two InitializeAll calls show that the second call repeats
    // nothing.
    EXPECT_EQ(order, (std::vector<std::string>{"gun", "built"}));
}

TEST_F(ContainerTest, MissingBindingResolvesToNothingWithAMessage) {
    engine::Container container(world.GetLog());
    // A failed lookup gives null, so code that resolves an optional type can test the pointer.
    EXPECT_EQ(container.Resolve<IShooter>(), nullptr);
    EXPECT_TRUE(world.GetLog().HasCaptured("nothing is bound as IShooter"));
}

}  // namespace
