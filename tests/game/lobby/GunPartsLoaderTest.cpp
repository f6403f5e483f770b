/*
 * Tests the lobby step by step assembly of a gun: which parts are laid out, which are locked, and
 * what happens when the player attaches a part and moves on. Build creates place points, templates
 * and one catalogue per step, then leaves the loader inactive; Open activates it, which lays out
 * the first step. NextStep goes on to the next catalogue or finishes after the last. Ownership
 * comes from a stored index list or, without one, from a count, so a test sets either between
 * Build and Open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/KeyValueStore.h"
#include "game/common/GunPartData.h"
#include "game/common/GunPartsSet.h"
#include "game/common/ILevelsManager.h"
#include "game/levels/IndicesList.h"
#include "game/lobby/GunPartsLoader.h"
#include "game/lobby/LobbyGun.h"
#include "game/lobby/LobbyGunHolder.h"
#include "game/lobby/LobbyGunPoints.h"
#include "game/ui/ClickHandler3D.h"
#include "support/SaverContainer.h"
#include "support/WorldFixture.h"

namespace {

// Only the level matters to these tests, and they may change it after Build because the loader is
// bound to this object. The other answers are fixed.
class FixedLevel : public game::ILevelsManager {
public:
    int level = 1;
    int Level() const override { return level; }
    int LevelNumber() const override { return level; }
    int TotalLevels() const override { return 15; }
    int TotalGamesPlayed() const override { return 0; }
    void IncrementTotalGamesPlayed() override {}
    bool IsRandomLevel() const override { return false; }
    bool TryGetCurrentLevelLabels(game::LevelLabels&) const override { return false; }
};

// A lobby built by hand: `slots` place points, catalogues of plain box models (no part component, no
// collider: the loader makes them ready), a locked placeholder that can be tapped.
class GunPartsLoaderTest : public testing_support::WorldFixture {
protected:
    // One entry in catalogueSizes makes one step with that many models, so {1, 3} is a step of one
    // part followed by a step of three.
    void Build(int slots, std::vector<int> catalogueSizes) {
        engine::SceneObject& points = scene().CreateObject("PlacePoints");
        auto* array = points.AddComponent<game::PointsArray>();
        for (int slot = 0; slot < slots; ++slot) {
            engine::SceneObject& point =
                scene().CreateObject("Slot" + std::to_string(slot), &points.GetTransform());
            // The height is a value the layout has to leave alone when it moves the points in x
            // and z.
            point.GetTransform().SetLocalPosition({0.0f, 0.8f, 0.0f});
            array->points.emplace_back(&point.GetTransform());
        }
        engine::SceneObject& locked = world.Templates().CreateObject("Locked");
        auto* lockedPart = locked.AddComponent<game::GunPart>();
        lockedPart->IsUnlocked = false;
        locked.AddComponent<game::ClickHandler3D>();
        Box(locked);

        holder = scene().CreateObject("Holder").AddComponent<game::LobbyGunHolder>();
        engine::SceneObject& assembly = scene().CreateObject("Assembly");
        // Inactive until Open, so a test can still change the unlocked count or save an owned list
        // before anything is laid out.
        assembly.SetActive(false);
        loader = assembly.AddComponent<game::GunPartsLoader>();
        loader->partsUnlocked = 1;
        loader->lockedPart = &locked;
        loader->placePoints = array;
        loader->lobbyGunHolder = holder;
        // Steps take their kinds in turn: the first is Gun, the second Aim, the third Power, and a
        // fourth would be Gun again.
        const game::LobbyGunPartType kinds[] = {game::LobbyGunPartType::Gun, game::LobbyGunPartType::Aim,
                                                game::LobbyGunPartType::Power};
        for (std::size_t step = 0; step < catalogueSizes.size(); ++step) {
            auto set = std::make_unique<game::GunPartsSet>();
            // Each step has its own key, "Owned0", "Owned1" and so on, so owning a part in one
            // step says nothing about another.
            set->listKey = "Owned" + std::to_string(step);
            set->Type = kinds[step % 3];
            for (int index = 0; index < catalogueSizes[step]; ++index) {
                auto data = std::make_unique<game::GunPartData>();
                engine::SceneObject& model = world.Templates().CreateObject("Model" + std::to_string(index));
                Box(model);
                // The data refers to the model template by raw pointer, and the set refers to the
                // data the same way. The fixture's vectors own the data and the sets for the
                // length of the test.
                data->lobbyPart = &model;
                set->parts.push_back(data.get());
                parts.push_back(std::move(data));
            }
            loader->steps.push_back(set.get());
            sets.push_back(std::move(set));
        }
        // The levels manager is bound before the container is handed to the loader and the holder,
        // so that it can be found during injection.
        container.BindInstance<game::ILevelsManager>(&levels);
        loader->Inject(container);
        holder->Inject(container);
        loader->SetShowShopAction([this](game::LobbyGunPartType kind) { shopOpened.push_back(kind); });
    }
    // The mesh sits on a scaled child and not on the model itself, so the model's own object
    // carries no renderer or size. Whatever makes it tappable has to take its extent from the
    // child.
    static void Box(engine::SceneObject& model) {
        engine::SceneObject& mesh = model.GetScene().CreateObject("Mesh", &model.GetTransform());
        mesh.AddComponent<engine::MeshRenderer>();
        mesh.GetTransform().SetLocalScale({0.2f, 0.1f, 0.8f});
    }
    void Open() {
        loader->Object().SetActive(true);
        Step();
    }
    // Ids come out in layout order, and locked placeholders are left out.
    std::vector<int> OwnedIds() const {
        std::vector<int> ids;
        for (const auto& part : loader->Parts()) {
            if (part->IsUnlocked) {
                ids.push_back(part->Id);
            }
        }
        return ids;
    }
    int ActivePoints() const {
        int active = 0;
        for (const auto& point : loader->placePoints->points) {
            active += point->Object().ActiveSelf() ? 1 : 0;
        }
        return active;
    }

    // Declared before the container, whose initialiser dereferences it; the order of these two
    // members has to stay.
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
    testing_support::SaverContainer container{*store, world.GetLog()};
    FixedLevel levels;
    std::vector<std::unique_ptr<game::GunPartData>> parts;
    std::vector<std::unique_ptr<game::GunPartsSet>> sets;
    game::LobbyGunHolder* holder = nullptr;
    game::GunPartsLoader* loader = nullptr;
    std::vector<game::LobbyGunPartType> shopOpened;
};

struct OwnedCase {
    const char* name;
    int partsUnlocked;
    std::vector<int> stored;  // empty: nothing stored
    std::vector<int> owned;
};

class OwnedPartsTest : public GunPartsLoaderTest, public testing::WithParamInterface<OwnedCase> {};

TEST_P(OwnedPartsTest, OwnedPartsAreModelsAndTheRestLockedPlaceholders) {
    Build(4, {4});
    loader->partsUnlocked = GetParam().partsUnlocked;
    // An empty list in the case means the key is not written at all, which is different from
    // saving a list without entries.
    if (!GetParam().stored.empty()) {
        container.saver.Save("Owned0", game::IndicesList(GetParam().stored));
    }
    Open();
    EXPECT_EQ(OwnedIds(), GetParam().owned);
    ASSERT_EQ(loader->Parts().size(), 4u);
    // Checks models and placeholders alike. Neither template was given a collider, so the ones
    // found here were added while laying out.
    for (const auto& part : loader->Parts()) {
        EXPECT_NE(part->Object().GetComponent<engine::BoxCollider>(), nullptr) << "a finger can find it";
    }
}

// A count of 0 still yields part 0, so the player has something to start with. In the last case
// index 3 is owned although the count is 1, and the gap at 1 and 2 is kept: the stored indices
// decide, not their number.
INSTANTIATE_TEST_SUITE_P(Catalogue, OwnedPartsTest,
                         testing::Values(OwnedCase{"NothingStoredNoneUnlocked", 0, {}, {0}},
                                         OwnedCase{"NothingStoredTwoUnlocked", 2, {}, {0, 1}},
                                         OwnedCase{"Stored", 1, {0, 3}, {0, 3}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(GunPartsLoaderTest, SurplusPlacePointsAreOffAndTheActiveOnesAreSpreadOut) {
    Build(8, {3});
    Open();
    EXPECT_EQ(ActivePoints(), 3);
    const auto& points = loader->placePoints->points;
    // The first two points stand 1.1 apart around the centre. The third has no partner, so it is
    // centred at x 0 and set back to z -0.83.
    EXPECT_NEAR(points[0]->LocalPosition().x, -0.55f, 1e-3f);
    EXPECT_NEAR(points[1]->LocalPosition().x, 0.55f, 1e-3f);
    EXPECT_NEAR(points[2]->LocalPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(points[2]->LocalPosition().z, -0.83f, 1e-3f);
    EXPECT_FLOAT_EQ(points[2]->LocalPosition().y, 0.8f) << "the height stays";
}

TEST_F(GunPartsLoaderTest, ACatalogueLargerThanTheGridIsNamedAndWhatFitsIsLaidOut) {
    // Three parts for two points: the mismatch is logged during Build, and Open then lays out two
    // parts instead of failing.
    Build(2, {3});
    EXPECT_TRUE(world.GetLog().HasCaptured("has 3 parts but the lobby has 2 place points"))
        << "named as the scene is put together, before any visit";
    Open();
    EXPECT_EQ(loader->Parts().size(), 2u);
}

TEST_F(GunPartsLoaderTest, AnEmptyCatalogueIsNamedAndLaysOutNothing) {
    Build(3, {0});
    EXPECT_TRUE(world.GetLog().HasCaptured("has no parts"));
    Open();
    EXPECT_TRUE(loader->Parts().empty());
    // With no parts to place, all three points have to be switched off.
    EXPECT_EQ(ActivePoints(), 0);
}

struct TapCase {
    int level;
    bool opensShop;
};

class LockedTapTest : public GunPartsLoaderTest, public testing::WithParamInterface<TapCase> {};

TEST_P(LockedTapTest, ALockedPlaceholderOpensTheShopForTheStepsKindFromLevelTwo) {
    // The gun step has a single part and the aim step three, so there are two locked placeholders
    // to tap once the aims are shown.
    Build(3, {1, 3});
    levels.level = GetParam().level;
    Open();
    loader->NextStep();  // on to the aims, of which only the first is owned
    // The loop keeps the last locked part it meets; either of them would do, since both belong to
    // the same step.
    game::ClickHandler3D* tap = nullptr;
    for (const auto& part : loader->Parts()) {
        if (!part->IsUnlocked) {
            tap = part->Object().GetComponent<game::ClickHandler3D>();
        }
    }
    ASSERT_NE(tap, nullptr);
    tap->PointerDown();
    tap->PointerUp();
    // On level 1 the tap has no effect. From level 2 the callback receives Aim, the kind of the
    // current step's set, though the placeholder template was given no kind of its own.
    const std::vector<game::LobbyGunPartType> expected = GetParam().opensShop
                                                             ? std::vector{game::LobbyGunPartType::Aim}
                                                             : std::vector<game::LobbyGunPartType>{};
    EXPECT_EQ(shopOpened, expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, LockedTapTest, testing::Values(TapCase{1, false}, TapCase{2, true}));

TEST_F(GunPartsLoaderTest, EachStepKeepsTheAttachedPartAndTheLastOneFinishes) {
    // Two steps with two parts each: the first NextStep moves on, and the second has nowhere
    // further to go.
    Build(3, {2, 2});
    int placed = 0;
    int finished = 0;
    auto placedWatch = loader->PartPlaced().Connect([&] { ++placed; });
    auto finishedWatch = loader->Finished().Connect([&] { ++finished; });
    Open();
    game::GunPart* body = loader->Parts()[0].Get();
    holder->SetPart(*body);
    loader->NextStep();
    // Lets the world advance after the change of step, so that a body wrongly removed with the
    // rest of its step would be seen as destroyed.
    Step();
    EXPECT_FALSE(body->Object().IsDestroyed()) << "the attached body stays";
    EXPECT_EQ(holder->AttachedGun(), &body->Object());
    EXPECT_NE(body->Object().GetComponent<game::LobbyGunPoints>(), nullptr) << "points made for the body";
    EXPECT_NE(body->Object().GetComponent<game::LobbyGun>(), nullptr);
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(loader->CurrentStep(), sets[1].get());

    game::GunPart* aim = loader->Parts()[0].Get();
    ASSERT_EQ(aim->Type, game::LobbyGunPartType::Aim);
    holder->SetPart(*aim);
    EXPECT_TRUE(aim->GetTransform().IsChildOf(body->GetTransform())) << "the aim sits on the body";
    loader->NextStep();
    // Leaving the last step raises Finished and not PartPlaced, so the first counter stays at 1
    // and no step is current any more.
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(loader->CurrentStep(), nullptr);
    // The body and the aim were both the first of their catalogue, index 0. No third step was
    // built, so its entry is 0 as well.
    EXPECT_EQ(holder->gunData, (game::GunData{0, 0, 0}));
}

}  // namespace
