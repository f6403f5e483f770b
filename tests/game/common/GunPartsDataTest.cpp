/*
 * Checks the stored record of chosen gun parts and the catalogues of parts that are loaded from
 * content. The record tests set ids by part kind and look at the JSON that DataSaver writes. The
 * catalogue tests write small JSON files into a temporary folder, register the types, load the
 * folder into a ContentDatabase and then follow the references from catalogue to part to picture.
 * Types have to be registered before Load, since the files name them in their "asset" field.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineTypes.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/VectorSprite.h"
#include "game/common/CommonTypes.h"
#include "game/common/DataSaver.h"
#include "game/common/GunData.h"
#include "game/common/GunPartData.h"
#include "game/common/GunPartsSet.h"
#include "support/TempDir.h"

namespace {

using game::LobbyGunPartType;

TEST(GunDataTest, IsStoredUnderItsTypeNameInFieldOrder) {
    engine::World world;
    auto store = engine::KeyValueStore::OpenInMemory();
    // The saver is given the world's log, so the world is declared first and outlives it.
    game::DataSaver saver(*store, world.GetLog());
    game::GunData gun;
    // Only the aim is set; the 0 of the other two fields in the stored text is their initial
    // value.
    gun.SetIdByType(LobbyGunPartType::Aim, 1);
    saver.Save(gun);
    EXPECT_EQ(store->GetString("GunData"), R"({"GunId":0,"AimId":1,"PowerId":0})");
    EXPECT_EQ(saver.Get(game::GunData{}), gun);
}

TEST(GunDataTest, OnlyTheStoredKindsHaveIds) {
    game::GunData gun;
    for (LobbyGunPartType type : {LobbyGunPartType::Gun, LobbyGunPartType::Aim, LobbyGunPartType::Power}) {
        // The ids differ by kind, so a setter that wrote to the wrong field would be noticed. The
        // final comparison with {2, 3, 4} also fixes the numbers of Gun, Aim and Power as 0, 1 and
        // 2.
        gun.SetIdByType(type, 2 + static_cast<int>(type));
        EXPECT_EQ(gun.GetPartId(type), 2 + static_cast<int>(type));
    }
    for (LobbyGunPartType type :
         {LobbyGunPartType::Butt, LobbyGunPartType::Magazine, LobbyGunPartType::Barrel}) {
        // For a kind without a field the setter does nothing and the getter returns 0, so the 9 is
        // dropped without an error.
        gun.SetIdByType(type, 9);
        EXPECT_EQ(gun.GetPartId(type), 0);
    }
    EXPECT_EQ(gun, (game::GunData{2, 3, 4}));
}

TEST(GunPartsSetTest, CataloguesLoadFromContentWithTheirShopPictures) {
    engine::World world;
    world.GetLog().SetCapture(true);
    world.GetLog().SetConsole(false);
    engine::TypeRegistry types;
    // Needed here for VectorSprite; the test of bad catalogues uses no sprites and registers only
    // the game's types.
    engine::RegisterEngineTypes(types);
    game::RegisterCommonTypes(types);
    testing_support::TempDir dir("gun-parts");
    // An asset's id is its path below the content folder without ".json", which is how the other
    // files refer to it.
    dir.Write("sprites/ScopeIcon.json", R"({"asset": "VectorSprite", "shape": "Circle", "size": [64, 64]})");
    dir.Write("sprites/ScopeBig.json", R"({"asset": "VectorSprite", "shape": "Circle", "size": [256, 256]})");
    dir.Write("templates/lobby/Scope.json", R"({"template": {"name": "Scope"}})");
    // A leading "@" refers to a template, while sprites are named by plain id. The two pictures
    // differ, so a swap of icon and preview would show.
    dir.Write("lobby/parts/Scope.json", R"({"asset": "AimGunPartData", "lobbyPart": "@templates/lobby/Scope",
        "gameplayAim": "@templates/lobby/Scope", "aimSprite": "sprites/ScopeBig",
        "shopIcon": "sprites/ScopeIcon", "shopPreviewSprite": "sprites/ScopeBig"})");
    dir.Write("lobby/parts/Rifle.json", R"({"asset": "BaseGunPartData",
        "unlockItemPresentation": {"fill": "sprites/ScopeBig", "background": "sprites/ScopeIcon"}})");
    dir.Write("lobby/Aims.json", R"({"asset": "GunPartsSet", "listKey": "AimsUnlocked", "Type": "Aim",
        "parts": ["lobby/parts/Scope"]})");
    dir.Write("lobby/Guns.json", R"({"asset": "GunPartsSet", "listKey": "GunsUnlocked", "Type": "Gun",
        "parts": ["lobby/parts/Rifle"]})");
    engine::ContentDatabase content(world, types);
    content.Load(dir.Path());
    content.CheckAll();
    // Gathered into one text so that a failure prints every content error, not just the first.
    std::string errors;
    for (const auto& error : content.Errors()) {
        errors += error.ToString() + "\n";
    }
    ASSERT_TRUE(content.Ok()) << errors;

    const auto* aims = content.Get<game::GunPartsSet>("lobby/Aims");
    ASSERT_NE(aims, nullptr);
    EXPECT_EQ(aims->Type, LobbyGunPartType::Aim);
    EXPECT_EQ(aims->listKey, "AimsUnlocked");
    ASSERT_EQ(aims->Count(), 1);
    // The catalogue hands out parts through a common type, and the cast finds out whether this one
    // can be sold. AimGunPartData can; BaseGunPartData, checked at the end, can't.
    const auto* shopItem = dynamic_cast<const game::IShopItem*>((*aims)[0]);
    ASSERT_NE(shopItem, nullptr);
    EXPECT_EQ(shopItem->CellIcon()->Id(), "sprites/ScopeIcon");
    EXPECT_EQ(shopItem->PreviewSprite()->Id(), "sprites/ScopeBig");
    const auto* aim = dynamic_cast<const game::AimGunPartData*>((*aims)[0]);
    ASSERT_NE(aim, nullptr);
    ASSERT_NE(aim->lobbyPart.Get(), nullptr);
    EXPECT_EQ(aim->lobbyPart.Get()->Name(), "Scope");

    const auto* guns = content.Get<game::GunPartsSet>("lobby/Guns");
    const auto* rifle = dynamic_cast<const game::BaseGunPartData*>((*guns)[0]);
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(rifle->unlockItemPresentation.fill->Id(), "sprites/ScopeBig");
    EXPECT_EQ(dynamic_cast<const game::IShopItem*>(rifle), nullptr) << "gun bodies are not sold";
}

TEST(GunPartsSetTest, AnUnknownPartKindOrACatalogueWithoutPartsIsAContentError) {
    // Each error text is the file, the JSON path inside it and the message. An empty list and a
    // missing one must give the same error.
    const struct {
        const char* catalogue;
        const char* error;
    } cases[] = {
        {R"({"asset": "GunPartsSet", "listKey": "Stocks", "Type": "Stock", "parts": ["lobby/parts/Part"]})",
         "lobby/Set.json: /Type: unknown"},
        {R"({"asset": "GunPartsSet", "listKey": "Aims", "Type": "Aim", "parts": []})",
         "lobby/Set.json: /parts: the catalogue has no parts"},
        {R"({"asset": "GunPartsSet", "listKey": "Aims", "Type": "Aim"})",
         "lobby/Set.json: /parts: the catalogue has no parts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.catalogue);
        engine::World world;
        world.GetLog().SetCapture(true);
        world.GetLog().SetConsole(false);
        engine::TypeRegistry types;
        game::RegisterCommonTypes(types);
        testing_support::TempDir dir("gun-parts-bad");
        // The part exists, so the first case fails on its unknown kind alone and not on a dangling
        // reference as well.
        dir.Write("lobby/parts/Part.json", R"({"asset": "GunPartData"})");
        dir.Write("lobby/Set.json", c.catalogue);
        engine::ContentDatabase content(world, types);
        // Load reports these faults by itself, without a call to CheckAll.
        EXPECT_FALSE(content.Load(dir.Path()));
        // Exactly one error: a bad field must not set off further messages.
        ASSERT_EQ(content.Errors().size(), 1u) << content.Errors()[0].ToString();
        EXPECT_NE(content.Errors()[0].ToString().find(c.error), std::string::npos)
            << content.Errors()[0].ToString();
    }
}

}  // namespace
