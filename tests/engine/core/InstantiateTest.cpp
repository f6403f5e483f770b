/*
 * Checks what copying a template object into the live scene carries over. A component lists its
 * designer fields in Reflect; the copy takes those values, and references to objects inside the
 * template are turned to their counterparts in the copy, while references to outside objects stay.
 * The clone map that pairs originals with copies is also tested directly, apart from
 * instantiation.
 */
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "support/WorldFixture.h"

namespace {

using engine::Component;
using engine::Ref;
using engine::SceneObject;

class Muzzle : public Component {};

class Weapon : public Component {
public:
    int rounds = 5;
    std::string label = "rifle";
    Ref<Muzzle> muzzle;             // inside the template
    Ref<engine::Transform> barrel;  // inside the template
    Ref<SceneObject> target;        // outside: kept as is
    std::vector<Ref<Muzzle>> spares;
    int runtimeOnly = 0;  // not a designer field: not copied
    bool awokeWithFields = false;

    // Decides what a copy takes over. runtimeOnly and awokeWithFields are left out, so in a copy
    // they start from their initializers.
    void Reflect(engine::Fields& f) override {
        LONGSHOT_FIELD(f, rounds);
        LONGSHOT_FIELD(f, label);
        LONGSHOT_FIELD(f, muzzle);
        LONGSHOT_FIELD(f, barrel);
        LONGSHOT_FIELD(f, target);
        LONGSHOT_FIELD(f, spares);
    }

protected:
    // Captures what the component could see at creation. The template sets rounds to 9 while the
    // default is 5, so a hook that ran before the fields were copied, or before muzzle was
    // remapped, would leave this false.
    void OnCreate() override { awokeWithFields = muzzle && rounds == 9; }
};

class InstantiateTest : public testing_support::WorldFixture {
protected:
    // Builds a two-object prototype among the templates: a root with the weapon and a child with
    // the muzzle. The caller supplies the outside object, which must not belong to the prototype
    // if the test of kept references is to mean anything.
    SceneObject& MakeTemplate(SceneObject& outside) {
        SceneObject& root = world.Templates().CreateObject("Gun");
        SceneObject& barrel = world.Templates().CreateObject("Barrel", &root.GetTransform());
        barrel.GetTransform().SetLocalPosition({0, 0, 2});
        Muzzle* muzzle = barrel.AddComponent<Muzzle>();
        auto* weapon = root.AddComponent<Weapon>();
        weapon->rounds = 9;
        weapon->label = "sniper";
        weapon->muzzle = muzzle;
        weapon->barrel = &barrel.GetTransform();
        weapon->target = &outside;
        // The same muzzle twice: both elements have to end up at the one copied muzzle.
        weapon->spares = {muzzle, muzzle};
        weapon->runtimeOnly = 42;
        return root;
    }
};

TEST_F(InstantiateTest, CopyRemapsInnerReferencesAndKeepsOuterOnes) {
    SceneObject& outside = scene().CreateObject("Target");
    SceneObject& prototype = MakeTemplate(outside);
    // glm's quaternion constructor takes w first, so this is no rotation. The barrel's local
    // offset of (0, 0, 2) under a root at (1, 0, 0) therefore lands at (1, 0, 2), as checked
    // below.
    SceneObject& copy = world.Instantiate(prototype, {1, 0, 0}, glm::quat(1, 0, 0, 0));
    auto* weapon = copy.GetComponent<Weapon>();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(copy.Name(), "Gun") << "a copy keeps the template's name";
    EXPECT_EQ(weapon->rounds, 9);
    EXPECT_EQ(weapon->label, "sniper");
    EXPECT_EQ(weapon->runtimeOnly, 0);
    SceneObject* barrel = &copy.GetTransform().Find("Barrel")->Object();
    EXPECT_EQ(weapon->muzzle.Get(), barrel->GetComponent<Muzzle>());
    EXPECT_EQ(weapon->barrel.Get(), &barrel->GetTransform());
    EXPECT_EQ(weapon->target.Get(), &outside);
    ASSERT_EQ(weapon->spares.size(), 2u);
    EXPECT_EQ(weapon->spares[1].Get(), barrel->GetComponent<Muzzle>());
    EXPECT_TRUE(weapon->awokeWithFields) << "hooks run only once the copy is complete";
    EXPECT_NEAR(barrel->GetTransform().Position().z, 2.0f, 1e-5f);
    EXPECT_NEAR(barrel->GetTransform().Position().x, 1.0f, 1e-5f);
    // The template itself is untouched and still dormant.
    const Weapon* dormant = prototype.GetComponent<Weapon>();
    ASSERT_NE(dormant, nullptr);
    EXPECT_EQ(dormant->runtimeOnly, 42);
    EXPECT_FALSE(dormant->awokeWithFields);
}

// The copy's map: every original finds the copy it was mapped to, whatever the order of mapping and
// looking up; an original mapped twice finds the later copy; one never mapped finds nothing.
TEST_F(InstantiateTest, TheCloneMapFindsEachOriginalsLatestCopy) {
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 12; ++i) {
        objects.push_back(&scene().CreateObject("Object" + std::to_string(i)));
    }
    engine::CloneContext context;
    EXPECT_EQ(context.Lookup(objects[0]), nullptr) << "an empty map";
    // Originals 0..5 mapped to 6..11, in a shuffled order.
    for (const int i : {3, 0, 5, 1, 4, 2}) {
        context.Map(objects[i], objects[i + 6]);
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(context.Lookup(objects[i]), objects[i + 6]) << i;
    }
    EXPECT_EQ(context.Lookup(objects[7]), nullptr) << "a copy is no original";
    // Mapped again after a lookup: the later mapping wins, the others stay.
    context.Map(objects[4], objects[0]);
    // Object 9 is already the copy of object 3 and now becomes an original too. Looking up 3 must
    // still give 9 and not follow on to object 1: a lookup takes a single step.
    context.Map(objects[9], objects[1]);
    EXPECT_EQ(context.Lookup(objects[4]), objects[0]);
    EXPECT_EQ(context.Lookup(objects[9]), objects[1]);
    EXPECT_EQ(context.Lookup(objects[3]), objects[9]);
    // The third copy for object 4, after objects 10 and 0.
    context.Map(objects[4], objects[11]);
    EXPECT_EQ(context.Lookup(objects[4]), objects[11]);
}

TEST_F(InstantiateTest, InactiveTemplateChildStaysInactiveInTheCopy) {
    SceneObject& outside = scene().CreateObject("Target");
    SceneObject& prototype = MakeTemplate(outside);
    prototype.GetTransform().Find("Barrel")->Object().SetActive(false);
    // This overload takes a parent instead of a position and rotation.
    SceneObject& copy = world.Instantiate(prototype, &scene().CreateObject("Holder").GetTransform());
    SceneObject& barrel = copy.GetTransform().Find("Barrel")->Object();
    // The child's own flag is copied as it was, while the root is active because both it and its
    // new parent are.
    EXPECT_FALSE(barrel.ActiveSelf());
    EXPECT_TRUE(copy.ActiveInHierarchy());
    EXPECT_EQ(copy.GetTransform().Parent()->Object().Name(), "Holder");
}

}  // namespace
