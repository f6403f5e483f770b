/*
 * Changes content files while their database is in use and checks what each reload does to objects
 * already handed out. The fixture loads one asset and two templates, one of which contains the
 * other; Reload then overwrites a file and asks the database to read it again. The outcome tells
 * whether the change was taken, was broken, or has to wait for a restart. In the last two cases
 * the content loaded before must stay as it was. The first test covers origins, which trace a
 * built object or a copy of it back to its file and JSON pointer.
 */
#include <gtest/gtest.h>

#include "engine/assets/ContentDatabase.h"
#include "engine/core/World.h"
#include "support/Checked.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

namespace {

using engine::ContentDatabase;
using engine::Ref;
using engine::SceneObject;
using Outcome = engine::ContentDatabase::ReloadOutcome;

// The default count of 2 differs from the 5 in the fixture's file, so a field going back to its
// default can be seen.
class Knobs : public engine::Asset {
public:
    float speed = 1.0f;
    int count = 2;
    void Reflect(engine::Fields& f) override {
        LONGSHOT_FIELD(f, speed, {0, 100});
        LONGSHOT_FIELD(f, count);
    }
};

// Holds a reference next to a plain value, so a rebuild can be checked for both.
class Tip : public engine::Component {
public:
    float length = 1.0f;
    Ref<SceneObject> owner;
    void Reflect(engine::Fields& f) override {
        LONGSHOT_FIELD(f, length);
        LONGSHOT_FIELD(f, owner);
    }
};

class ContentReloadTest : public testing_support::WorldFixture {
protected:
    // Checks with EXPECT because ASSERT returns from the function it is in, which a constructor
    // does not allow. CheckAll runs before the check, so every test starts from content without
    // errors.
    ContentReloadTest() {
        types.Register<Tip>();
        types.RegisterAsset<Knobs>();
        dir.Write("settings/Knobs.json",
                  "// tuned by hand\n{\"asset\": \"Knobs\", \"speed\": 4, \"count\": 5}");
        dir.Write("templates/Stick.json", R"({"template": {"name": "Stick", "children": [
            {"name": "End", "components": [{"type": "Tip", "length": 2, "owner": "."}]}]}})");
        dir.Write("templates/Bundle.json", R"({"template": {"name": "Bundle", "children": [
            {"instance": "templates/Stick", "name": "First"}]}})");
        content = std::make_unique<ContentDatabase>(world, types);
        EXPECT_TRUE(content->Load(dir.Path()));
        content->CheckAll();
        EXPECT_TRUE(content->Ok());
    }
    // Clears the list first, so afterwards it holds the errors of this reload alone. Tests that
    // call ReloadFile directly have to do this themselves.
    Outcome Reload(const std::string& file, const std::string& text) {
        dir.Write(file, text);
        errors.clear();
        return content->ReloadFile(file, errors);
    }

    engine::TypeRegistry types;
    testing_support::TempDir dir;
    std::unique_ptr<ContentDatabase> content;
    engine::ContentErrors errors;
};

TEST_F(ContentReloadTest, BuiltObjectsAndTheirCopiesTraceBackToTheirNodes) {
    SceneObject* bundle = content->Template("templates/Bundle");
    ASSERT_NE(bundle, nullptr);
    SceneObject& first = bundle->GetTransform().Find("First")->Object();
    // The root of an inner instance belongs to the file that placed it, so First traces to
    // Bundle.json, and instanceOf names the template it was made from.
    const engine::ContentOrigin* placed = content->Origins().Find(first);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->file, "templates/Bundle.json");
    EXPECT_EQ(placed->pointer, "/template/children/0");
    EXPECT_EQ(placed->instanceOf, "templates/Stick");

    // A copy made in play traces through the template it came from; a part of an inner copy, to the
    // inner template's file.
    SceneObject& copy = world.Instantiate(*bundle);
    // Counts the copies passed on the way back: End in the new copy comes from End in the bundle,
    // which comes from End in the stick, so 2.
    int copies = 0;
    const engine::ContentOrigin* end =
        content->Origins().Trace(copy.GetTransform().Find("First/End")->Object(), &copies);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->file, "templates/Stick.json");
    EXPECT_EQ(end->pointer, "/template/children/0");
    EXPECT_EQ(copies, 2);
    const Tip* tip = copy.GetTransform().Find("First/End")->Object().GetComponent<Tip>();
    // Components have origins too: the pointer is that of their object with "/components/0" added.
    const engine::ContentOrigin* component = content->Origins().Trace(*tip);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->pointer, "/template/children/0/components/0");
    // An object made by code has no node in any file, so the trace gives null.
    EXPECT_EQ(content->Origins().Trace(scene().CreateObject("MadeInPlay")), nullptr);
}

TEST_F(ContentReloadTest, AnAssetIsReadAgainInPlaceAndFieldsNoLongerSetGoBackToTheirDefaults) {
    auto* knobs = content->Get<Knobs>("settings/Knobs");
    ASSERT_NE(knobs, nullptr);
    // The new text leaves count out, so it must drop from 5 to the default 2 and not keep the old
    // value.
    ASSERT_EQ(Outcome::Taken, Reload("settings/Knobs.json", R"({"asset": "Knobs", "speed": 7})"));
    EXPECT_EQ(content->Get<Knobs>("settings/Knobs"), knobs);
    EXPECT_FLOAT_EQ(knobs->speed, 7.0f);
    EXPECT_EQ(knobs->count, 2);

    // 700 is above the field's limit of 100, so the whole file is refused and speed stays at 7.
    EXPECT_EQ(Outcome::Broken, Reload("settings/Knobs.json", R"({"asset": "Knobs", "speed": 700})"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].pointer, "/speed");
    EXPECT_FLOAT_EQ(knobs->speed, 7.0f) << "a file with errors changes nothing";
    // The errors went to the caller's list; the database itself still counts as fine.
    EXPECT_TRUE(content->Ok());

    std::filesystem::remove(dir.Path() / "settings/Knobs.json");
    // The running game may still hold the asset, so a deleted file asks for a restart and the
    // object keeps its values. A path that leaves the folder is Broken instead.
    EXPECT_EQ(content->ReloadFile("settings/Knobs.json", errors), Outcome::NeedsRestart);
    EXPECT_EQ(content->ReloadFile("../outside.json", errors), Outcome::Broken);
    EXPECT_FLOAT_EQ(knobs->speed, 7.0f);
}

TEST_F(ContentReloadTest, ATemplateIsRebuiltUnderItsRootWithTheCopiesOfItInOtherTemplates) {
    SceneObject* stick = content->Template("templates/Stick");
    SceneObject* bundle = content->Template("templates/Bundle");
    ASSERT_NE(stick, nullptr);
    // Kept to show below that a reload with the same shape reuses this very component.
    const Tip* oldTip = stick->GetTransform().Find("End")->Object().GetComponent<Tip>();

    // Same shape: the old objects take the new values, so everything holding them holds on.
    ASSERT_EQ(Outcome::Taken, Reload("templates/Stick.json", R"({"template": {"name": "Stick", "children": [
        {"name": "End", "components": [{"type": "Tip", "length": 3, "owner": "."}]}]}})"))
        << (errors.empty() ? std::string() : errors[0].ToString());
    EXPECT_EQ(content->Template("templates/Stick"), stick);
    EXPECT_EQ(stick->GetTransform().Find("End")->Object().GetComponent<Tip>(), oldTip);
    EXPECT_FLOAT_EQ(oldTip->length, 3.0f);
    // The owner "." is written on End but means the template's root, here the stick. After a
    // reload it must still lead there.
    EXPECT_EQ(oldTip->owner.Get(), stick);
    const Tip& inBundle =
        testing_support::Checked(bundle->GetTransform().Find("First/End")->Object().GetComponent<Tip>());
    EXPECT_FLOAT_EQ(inBundle.length, 3.0f) << "the bundle's copy follows its template";

    // A new shape: new children under the same root, their references to the root pointing at it.
    ASSERT_EQ(Outcome::Taken, Reload("templates/Stick.json", R"({"template": {"name": "Stick", "children": [
        {"name": "Grip"}, {"name": "End", "components": [{"type": "Tip", "length": 4, "owner": "."}]}]}})"));
    EXPECT_EQ(content->Template("templates/Stick"), stick);
    // Lets the world run one frame of zero length before the new children are looked up.
    world.Frame(0.0f);
    ASSERT_NE(stick->GetTransform().Find("Grip"), nullptr);
    // Fetched again and not read through oldTip, because a new shape brings new children.
    const Tip& newTip =
        testing_support::Checked(stick->GetTransform().Find("End")->Object().GetComponent<Tip>());
    EXPECT_FLOAT_EQ(newTip.length, 4.0f);
    EXPECT_EQ(newTip.owner.Get(), stick);
    // The copy inside the bundle takes the new shape as well, although Bundle.json was not
    // touched.
    EXPECT_NE(bundle->GetTransform().Find("First/Grip"), nullptr);

    // Broken: the last good build stays.
    EXPECT_EQ(Outcome::Broken, Reload("templates/Stick.json", R"({"template": {"name": "Stick", "children": [
        {"name": "End", "components": [{"type": "Tip", "length": "long"}]}]}})"));
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].pointer, "/template/children/0/components/0/length");
    world.Frame(0.0f);
    // Grip came with the second reload and is missing from the broken text, so finding it shows
    // that the earlier build was kept.
    EXPECT_NE(stick->GetTransform().Find("Grip"), nullptr);
    EXPECT_TRUE(content->Ok());
}

TEST_F(ContentReloadTest, NewFilesAreLoadedAndWhatOnlyARestartTakesIsToldApart) {
    struct Case {
        const char* file;
        const char* text;
        Outcome outcome;
        const char* says;  // part of the first error's message; empty when taken
    };
    // The order matters, as the cases share one database. Dials and Pebble are first refused and
    // then taken, which shows that a broken new file leaves nothing in the way of its corrected
    // text, and Yard needs the Pebble taken before it. The last two need a restart: one turns an
    // asset into a template, the other puts a component on a template's root, where the earlier
    // test changed only its children.
    const Case cases[] = {
        {"settings/Dials.json", R"({"asset": "Knobs", "speed": 700})", Outcome::Broken, "700"},
        {"settings/Dials.json", R"({"asset": "Knobs", "speed": 3})", Outcome::Taken, ""},
        {"templates/Pebble.json", R"({"template": {"name": "Pebble", "components": [{"type": "Nope"}]}})",
         Outcome::Broken, "Nope"},
        {"templates/Pebble.json", R"({"template": {"name": "Pebble", "components": [{"type": "Tip"}]}})",
         Outcome::Taken, ""},
        {"scenes/Yard.json", R"({"scene": "Yard", "objects": [{"instance": "templates/Pebble"}]})",
         Outcome::Taken, ""},
        {"settings/Knobs.json", R"({"template": {"name": "Knobs"}})", Outcome::NeedsRestart, "restart"},
        {"templates/Stick.json", R"({"template": {"name": "Stick", "components": [{"type": "Tip"}]}})",
         Outcome::NeedsRestart, "restart"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Reload(c.file, c.text), c.outcome) << c.file << " " << c.text;
        if (*c.says == '\0') {
            // The message after << is built only when the check fails, so front() is not called on
            // an empty list.
            EXPECT_TRUE(errors.empty()) << c.file << ": " << errors.front().ToString();
        } else {
            // Stops the test here if there is no error, because the next lines read the first one.
            ASSERT_FALSE(errors.empty()) << c.file;
            EXPECT_EQ(errors.front().file, c.file);
            EXPECT_NE(errors.front().message.find(c.says), std::string::npos) << errors.front().ToString();
        }
        EXPECT_TRUE(content->Ok()) << "the loaded content keeps no errors of a file it did not take";
    }
    EXPECT_FLOAT_EQ(testing_support::Checked(content->Get<Knobs>("settings/Dials")).speed, 3.0f);
    EXPECT_NE(content->Template("templates/Pebble"), nullptr);
    EXPECT_TRUE(content->HasScene("scenes/Yard"));
    // What waits for a restart is still the game's as loaded.
    EXPECT_NE(content->Get<Knobs>("settings/Knobs"), nullptr);
    // The refused text put a Tip on the root, so finding none there shows the old build is still
    // in use.
    EXPECT_EQ(testing_support::Checked(content->Template("templates/Stick")).GetComponent<Tip>(), nullptr);

    // A new file deleted again was never the game's: nothing to restart for. A deleted loaded one is.
    std::filesystem::remove(dir.Path() / "templates/Bundle.json");
    EXPECT_EQ(content->ReloadFile("templates/Bundle.json", errors), Outcome::NeedsRestart);
    // Needed because these calls bypass Reload, and the final check expects an empty list.
    errors.clear();
    EXPECT_EQ(content->ReloadFile("templates/Never.json", errors), Outcome::Taken);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
