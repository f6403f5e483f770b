/*
 * Checks how a saved trio of gun, aim and power indices becomes a built gun in a live scene. The
 * fixture loads the content, gives the configurator its three catalogues and binds a recording
 * shoot controller in the container that is injected. A test may first save a GunData through that
 * container's saver, then calls LoadGun and reads the result from CurrentGun, the aim view's
 * sprite, the recorder and the captured log. Saving has to come before LoadGun, because the stored
 * indices decide which parts are built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Container.h"
#include "engine/core/SceneObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "game/GameTypes.h"
#include "game/common/DataSaver.h"
#include "game/common/GunData.h"
#include "game/common/GunPartsSet.h"
#include "game/foundation/PoolEffect.h"
#include "game/foundation/PoolManager.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/Gun.h"
#include "game/shooting/GunConfigurator.h"
#include "game/shooting/IShootController.h"
#include "support/Checked.h"
#include "support/SaverContainer.h"
#include "support/WorldFixture.h"

namespace {

using testing_support::Checked;

// Takes the gun the way the real controller does and remembers it.
class GunTaker : public engine::Component, public game::IShootController {
public:
    // The fixed answers and empty bodies only satisfy the interface; SetGun is the one call that
    // records anything.
    bool IsLastShot() const override { return false; }
    void HideGun() override {}
    void TryActivate() override {}
    void Deactivate() override {}
    void Reset() override {}
    engine::Event<>& LastShot() override { return lastShot; }
    void SetIsLastShot(bool) override {}
    bool LastShotSkipped() const override { return false; }
    // Keeps the pointer without owning it and counts every call, so two loads in a row show up as
    // handed == 2 even though only the latest gun is remembered.
    void SetGun(game::Gun* value) override {
        gun = value;
        ++handed;
    }
    void Load(const game::ShootingCameras&) override {}

    // LastShot returns a reference to this, so it has to be a member that lives as long as the
    // component.
    engine::Signal<> lastShot;
    game::Gun* gun = nullptr;
    int handed = 0;
};

// The shipped catalogues and parts, with a configurator in a scene like the gameplay one.
class GunConfiguratorTest : public testing_support::WorldFixture {
protected:
    // Done here and not in a constructor because the ASSERT macros return from the function, which
    // a constructor does not allow. A fatal failure here also keeps the test body from running
    // with null catalogues.
    void SetUp() override {
        // Both sets of types are registered before Load, since the database is built on this
        // registry.
        engine::RegisterEngineTypes(types);
        game::RegisterGameTypes(types);
        content = std::make_unique<engine::ContentDatabase>(world, types);
        ASSERT_TRUE(content->Load(LONGSHOT_CONTENT_DIR));

        scene().CreateObject("Pool").AddComponent<game::PoolManager>();
        gunPlace = &scene().CreateObject("GunPlace").GetTransform();
        // A place away from the origin gives the local position check its force: a gun left at
        // world zero under it would read (-1, -2, -3), not zero.
        gunPlace->SetPosition({1, 2, 3});
        aimView = scene().CreateObject("AimView").AddComponent<engine::Image>();
        engine::SceneObject& rig = scene().CreateObject("Rig");
        taker = rig.AddComponent<GunTaker>();
        configurator = rig.AddComponent<game::GunConfigurator>();
        configurator->gunPlace = gunPlace;
        configurator->aimView = aimView;
        configurator->guns = content->Get<game::GunPartsSet>("lobby/Guns");
        configurator->aims = content->Get<game::GunPartsSet>("lobby/Aims");
        configurator->powers = content->Get<game::GunPartsSet>("lobby/Powers");
        ASSERT_NE(configurator->guns, nullptr);
        ASSERT_NE(configurator->aims, nullptr);
        ASSERT_NE(configurator->powers, nullptr);
        // The recorder is bound before Inject, so it is already there when the configurator is
        // given the container.
        container.BindInstance<game::IShootController>(taker);
        configurator->Inject(container);
        Step();
    }
    bool Logged(std::string_view text) { return world.GetLog().HasCaptured(text); }

    // Declared before content, so it is destroyed after the database that was built with it.
    engine::TypeRegistry types;
    std::unique_ptr<engine::ContentDatabase> content;
    // Members are initialised in this order: the store must exist before the container takes it,
    // and the container before saver can point into it.
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
    testing_support::SaverContainer container{*store, world.GetLog()};
    game::DataSaver* saver = &container.saver;
    engine::Transform* gunPlace = nullptr;
    engine::Image* aimView = nullptr;
    GunTaker* taker = nullptr;
    game::GunConfigurator* configurator = nullptr;
};

TEST_F(GunConfiguratorTest, WithNothingStoredPartZeroOfEachCatalogueIsBuilt) {
    configurator->LoadGun();
    game::Gun* gun = configurator->CurrentGun();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(taker->gun, gun);
    EXPECT_EQ(gun->GetTransform().Parent(), gunPlace);
    EXPECT_EQ(gun->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(configurator->LoadedGunData(), game::GunData{});
    // Scope 0 on the aim point, its reticle in the aim view.
    ASSERT_NE(gun->aimPoint.Get(), nullptr);
    ASSERT_EQ(gun->aimPoint->ChildCount(), 1);
    EXPECT_EQ(gun->aimPoint->GetChild(0)->Object().Name(), "Scope");
    EXPECT_EQ(aimView->sprite, "sprites/ScopeReticle");
    // Power 0: its bullet template and a hidden muzzle flash under the muzzle point.
    const game::Bullet* bullet = gun->GetBullet();
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->Object().Name(), "Bullet");
    game::PoolEffect* muzzle = gun->ShootEffect();
    ASSERT_NE(muzzle, nullptr);
    EXPECT_EQ(muzzle->GetTransform().Parent(), gun->muzzlePoint.Get());
    EXPECT_FALSE(muzzle->Object().ActiveSelf());
    EXPECT_FALSE(Logged("GunConfigurator"));

    // The first shot shows the flash; when it has played it stays with the gun.
    gun->ShowShootEffect();
    EXPECT_TRUE(muzzle->Object().ActiveSelf());
    StepSeconds(0.5);
    EXPECT_EQ(muzzle->GetTransform().Parent(), gun->muzzlePoint.Get());
}

TEST_F(GunConfiguratorTest, TheStoredCompositionIsBuilt) {
    // The fields run gun, aim, power: gun 1 is the Carbine, aim 2 the LongScope and power 2 the
    // one with the SabotBullet and SabotFlash.
    saver->Save(game::GunData{1, 2, 2});
    configurator->LoadGun();
    EXPECT_EQ(configurator->LoadedGunData(), (game::GunData{1, 2, 2}));
    game::Gun* gun = configurator->CurrentGun();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->Object().Name(), "Carbine");
    ASSERT_EQ(gun->aimPoint->ChildCount(), 1);
    EXPECT_EQ(gun->aimPoint->GetChild(0)->Object().Name(), "LongScope");
    ASSERT_NE(gun->Lens(), nullptr);
    EXPECT_FLOAT_EQ(Checked(gun->Lens()).fieldOfView, 9.0f);
    EXPECT_EQ(aimView->sprite, "sprites/LongScopeReticle");
    ASSERT_NE(gun->GetBullet(), nullptr);
    EXPECT_EQ(Checked(gun->GetBullet()).Object().Name(), "SabotBullet");
    EXPECT_EQ(Checked(gun->ShootEffect()).Object().Name(), "SabotFlash");
    EXPECT_FALSE(Logged("GunConfigurator"));
}

TEST_F(GunConfiguratorTest, AStoredIndexOutsideItsCatalogueFallsBackToPartZeroWithAWarning) {
    struct Case {
        game::GunData stored;
        // Expected warning fragments in logged order, gun then aim then power, with one entry for
        // each index out of range.
        std::vector<const char*> warned;
        const char* gun;
        const char* reticle;
        const char* bullet;
    };
    // Each index falls back on its own. With {7, 1, 1} only the gun drops to part 0, the Rifle,
    // while aim 1 and power 1 keep the red dot and the tracer. The last row breaks all three at
    // once, with a negative, a too large and the largest 32-bit value.
    const Case cases[] = {
        {{7, 1, 1}, {"Stored gun index 7"}, "Rifle", "sprites/RedDotReticle", "TracerBullet"},
        {{2, -1, 2}, {"Stored aim index -1"}, "Marksman", "sprites/ScopeReticle", "SabotBullet"},
        {{1, 2, 3}, {"Stored power index 3"}, "Carbine", "sprites/LongScopeReticle", "Bullet"},
        {{-5, 99, 2147483647},
         {"Stored gun index -5", "Stored aim index 99", "Stored power index 2147483647"},
         "Rifle",
         "sprites/ScopeReticle",
         "Bullet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gun);
        // All cases share one world, so warnings from the previous pass would otherwise be counted
        // in this one.
        world.GetLog().ClearCaptured();
        saver->Save(c.stored);
        configurator->LoadGun();
        game::Gun* gun = configurator->CurrentGun();
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->Object().Name(), c.gun);
        EXPECT_EQ(aimView->sprite, c.reticle);
        const game::Bullet* bullet = gun->GetBullet();
        ASSERT_NE(bullet, nullptr);
        EXPECT_EQ(bullet->Object().Name(), c.bullet);
        EXPECT_EQ(taker->gun, gun) << "the fallen-back gun is still handed over";
        std::vector<std::string> warnings;
        for (const auto& record : world.GetLog().Captured()) {
            EXPECT_NE(record.level, engine::LogLevel::Error) << record.text;
            if (record.level == engine::LogLevel::Warning) {
                warnings.push_back(record.text);
            }
        }
        // Equal sizes also keep c.warned[i] in range in the loop below.
        ASSERT_EQ(warnings.size(), c.warned.size());
        for (std::size_t i = 0; i < warnings.size(); ++i) {
            EXPECT_NE(warnings[i].find(c.warned[i]), std::string::npos) << warnings[i];
            EXPECT_NE(warnings[i].find("using 0"), std::string::npos) << warnings[i];
        }
    }
}

TEST_F(GunConfiguratorTest, LoadingTwiceLeavesExactlyOneGunUnderThePlace) {
    configurator->LoadGun();
    // Kept only to compare addresses; after the Step below it must not be dereferenced. The old
    // gun still exists while the second is built, so the new one cannot reuse its address.
    game::Gun* first = configurator->CurrentGun();
    configurator->LoadGun();
    Step();  // destruction happens at the end of the frame
    EXPECT_EQ(gunPlace->ChildCount(), 1);
    EXPECT_NE(configurator->CurrentGun(), first);
    EXPECT_EQ(taker->gun, configurator->CurrentGun());
    EXPECT_EQ(taker->handed, 2);
}

TEST_F(GunConfiguratorTest, ADesignerReferenceStandsInForAMissingBinding) {
    // Shares the store and log but has no shoot controller bound. Injecting it must displace the
    // binding from SetUp, which is why handed has to stay 0 after the load.
    testing_support::SaverContainer noShooter(*store, world.GetLog());
    configurator->Inject(noShooter);
    configurator->LoadGun();
    EXPECT_TRUE(Logged("No shoot controller"));
    EXPECT_EQ(taker->handed, 0);

    // The reference names the scene object, and the recorder is found on it at the next LoadGun
    // without another Inject.
    configurator->shootController = &taker->Object();
    configurator->LoadGun();
    EXPECT_EQ(taker->handed, 1);
}

}  // namespace
