/*
 * Loads a small content folder from disk and checks what the database makes of it: typed assets,
 * templates, a scene, and the references between them. The fixture registers the types and writes
 * the good files, and each test then builds its own database over that folder. The mistakes test
 * copies the folder once per case and adds one broken file, so each error is looked for on its
 * own. The last tests check that neither a path nor a symbolic link can reach outside the content
 * folder.
 */
#include <filesystem>
#include <string>

#include "engine/assets/ContentDatabase.h"
#include "engine/core/World.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

namespace {

using engine::ContentDatabase;
using engine::Ref;
using engine::SceneObject;

enum class Mode { Calm, Angry };

}  // namespace

// Stands outside the unnamed namespace because a template can be specialized only in a namespace
// that encloses it. The strings are the spellings content uses: "Angry" reads as Mode::Angry,
// while "Sleepy" is reported as an unknown Mode.
template <>
struct engine::EnumNames<Mode> {
    static constexpr std::pair<Mode, const char*> values[] = {{Mode::Calm, "Calm"}, {Mode::Angry, "Angry"}};
};

namespace {

// An asset with one field of each kind the tests need: a ranged number, an enum, a pointer to
// another asset and a reference to a template. The defaults differ from what Tuning.json sets, so
// a field that was skipped in reading would show.
class Tuning : public engine::Asset {
public:
    float speed = 1.0f;
    Mode mode = Mode::Calm;
    Tuning* fallback = nullptr;
    Ref<SceneObject> prefab;
    void Reflect(engine::Fields& f) override {
        // The range is enforced on reading: 4.5 passes and -1 is reported as out of range.
        LONGSHOT_FIELD(f, speed, {0, 100});
        LONGSHOT_FIELD(f, mode);
        LONGSHOT_FIELD(f, fallback);
        LONGSHOT_FIELD(f, prefab);
    }
};

// Has no fields; it exists as the target of typed references, which must fail when the object
// named has no Part.
class Part : public engine::Component {};

// Covers the component side: a ranged integer, a colour, a vector, references to a component, a
// transform and objects, and a pointer to an asset.
class Rig : public engine::Component {
public:
    int count = 0;
    engine::Color tint;
    glm::vec3 offset{0.0f};
    Ref<Part> part;
    Ref<engine::Transform> anchor;
    Tuning* tuning = nullptr;
    std::vector<Ref<SceneObject>> spawns;
    void Reflect(engine::Fields& f) override {
        LONGSHOT_FIELD(f, count, {0, 10});
        LONGSHOT_FIELD(f, tint);
        LONGSHOT_FIELD(f, offset);
        LONGSHOT_FIELD(f, part);
        LONGSHOT_FIELD(f, anchor);
        LONGSHOT_FIELD(f, tuning);
        LONGSHOT_FIELD(f, spawns);
    }
};

class ContentDatabaseTest : public testing_support::WorldFixture {
protected:
    // The files are written here but not loaded, so a test can still add to the folder before it
    // builds its database.
    ContentDatabaseTest() {
        types.Register<Part>();
        types.Register<Rig>();
        types.RegisterAsset<Tuning>();
        types.RegisterAsset<engine::ProjectSettings>();
        // A layer's number is its place in this list, so "Enemy" is layer 1, which the first test
        // checks on the gun.
        dir.Write("ProjectSettings.json", R"({"asset": "ProjectSettings", "layers": ["Default", "Enemy"]})");
        // Assets are named by their path without the extension. The prefab's leading @ marks a
        // template rather than an object path.
        dir.Write("settings/Tuning.json", R"({
            // designers may comment
            "asset": "Tuning", "speed": 4.5, "mode": "Angry", "fallback": "settings/Other",
            "prefab": "@templates/Gun" })");
        dir.Write("settings/Other.json", R"({"asset": "Tuning"})");
        // Paths in a template start at its root: "." is the gun itself and "Barrel/Tip" is two
        // levels down. The gun also lists its own template in spawns, which is allowed because
        // that is a reference; placing itself as a child instance would be the "contains itself"
        // mistake.
        dir.Write("templates/Gun.json", R"({"template": {
            "name": "Gun", "layer": "Enemy",
            "components": [{"type": "Rig", "count": 3, "tint": "#FF000080", "offset": [1, 2, 3],
                            "part": "Barrel", "anchor": "Barrel/Tip", "tuning": "settings/Tuning",
                            "spawns": [".", "@templates/Gun"]}],
            "children": [{"name": "Barrel", "position": [0, 0, 2], "components": [{"type": "Part"}],
                          "children": [{"name": "Tip", "active": false}]}]
        }})");
        // Systems refers to a part inside an instance that comes later in the file, so the
        // reference can be resolved only after the objects behind it are built.
        dir.Write("scenes/Range.json", R"({"scene": "Range", "objects": [
            {"name": "Systems", "components": [{"type": "Rig", "part": "Armory/Gun/Barrel"},
                                               {"type": "Part", "enabled": false}]},
            {"name": "Armory", "children": [{"instance": "templates/Gun", "position": [5, 0, 0]}]}
        ]})");
    }
    engine::TypeRegistry types;
    testing_support::TempDir dir;
};

TEST_F(ContentDatabaseTest, LoadsAssetsTemplatesAndScenesWithTheirReferences) {
    ContentDatabase content(world, types);
    ASSERT_TRUE(content.Load(dir.Path()));
    auto* tuning = content.Get<Tuning>("settings/Tuning");
    ASSERT_NE(tuning, nullptr);
    EXPECT_FLOAT_EQ(tuning->speed, 4.5f);
    EXPECT_EQ(tuning->mode, Mode::Angry);
    EXPECT_EQ(tuning->fallback, content.Get<Tuning>("settings/Other"));
    SceneObject* gun = content.Template("templates/Gun");
    ASSERT_NE(gun, nullptr);
    // Compares addresses: the reference must lead to the very template the database hands out, not
    // to a copy of it.
    EXPECT_EQ(tuning->prefab.Get(), gun);
    EXPECT_EQ(gun->Layer(), 1);
    auto* rig = gun->GetComponent<Rig>();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->count, 3);
    // The last two hex digits of #FF000080 are the alpha: 0x80 is 128, and 128 / 255 is about
    // 0.502.
    EXPECT_NEAR(rig->tint.a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(rig->offset, glm::vec3(1, 2, 3));
    EXPECT_EQ(rig->part.Get(), gun->GetTransform().Find("Barrel")->Object().GetComponent<Part>());
    EXPECT_EQ(rig->anchor.Get(), gun->GetTransform().Find("Barrel/Tip"));
    EXPECT_EQ(rig->tuning, tuning);
    ASSERT_EQ(rig->spawns.size(), 2u);
    EXPECT_EQ(rig->spawns[0].Get(), gun);

    // Builds into the fixture's running scene, where the gun becomes a copy placed under Armory.
    ASSERT_TRUE(content.BuildScene("scenes/Range", scene()));
    SceneObject* systems = scene().Find("Systems");
    SceneObject* placed = scene().Find("Armory/Gun");
    ASSERT_NE(systems, nullptr);
    ASSERT_NE(placed, nullptr);
    EXPECT_NEAR(placed->GetTransform().Position().x, 5.0f, 1e-5f);
    EXPECT_EQ(systems->GetComponent<Rig>()->part.Get(),
              scene().Find("Armory/Gun/Barrel")->GetComponent<Part>());
    // A component switched off in content joins its object switched off.
    ASSERT_NE(systems->GetComponent<Part>(), nullptr);
    EXPECT_FALSE(systems->GetComponent<Part>()->IsActiveAndEnabled());
    EXPECT_TRUE(systems->GetComponent<Rig>()->IsActiveAndEnabled());
    // Inside the copy, the template's own references point inside the copy.
    EXPECT_EQ(placed->GetComponent<Rig>()->part.Get(),
              scene().Find("Armory/Gun/Barrel")->GetComponent<Part>());
    EXPECT_TRUE(content.Ok());
}

// Each broken file gives an error naming the file and the JSON pointer, and the content is not OK.
TEST_F(ContentDatabaseTest, EveryKindOfMistakeIsReportedWithFileAndPointer) {
    // One broken file and the error it must give; the fragment is a part of the message, not the
    // whole of it.
    struct Case {
        const char* file;
        std::string text;
        std::string pointer;
        const char* fragment;
    };
    // Children inside children, deeper than any reader should recurse.
    std::string deep = R"({"name": "Leaf"})";
    std::string deepPointer = "/template";
    // Each pass wraps the text so far in one more parent, which puts the leaf 200 levels below the
    // template's root.
    for (int level = 0; level < 200; ++level) {
        deep = R"({"children": [)" + deep + "]}";
    }
    // The reader stops long before the leaf. The error is expected 31 levels below the root, at
    // the "children" key of the 32nd object counting the root, so this number has to change
    // together with the reader's limit.
    for (int level = 0; level < 31; ++level) {
        deepPointer += "/children/0";
    }
    // The pointer names the smallest place at fault, and an empty one means the whole document, as
    // when the text does not parse. Numbers fail in two ways: 1e390 does not fit a double and is a
    // number overflow, while 1e308 does fit and is stopped by the content bound instead. An
    // overflow inside an array points at the element, as in "/position/1", but a bound error
    // points at the whole vector.
    const Case cases[] = {
        {"a/Unknown.json", R"({"template": {"components": [{"type": "Nope"}]}})",
         "/template/components/0/type", "unknown component type 'Nope'"},
        {"a/Field.json", R"({"template": {"components": [{"type": "Rig", "colour": 1}]}})",
         "/template/components/0/colour", "unknown field 'colour'"},
        {"a/Wrong.json", R"({"template": {"components": [{"type": "Rig", "count": "three"}]}})",
         "/template/components/0/count", "expected an integer"},
        {"a/Range.json", R"({"template": {"components": [{"type": "Rig", "count": 11}]}})",
         "/template/components/0/count", "out of range"},
        {"a/Missing.json", R"({"template": {"components": [{"type": "Rig", "part": "Nowhere"}]}})",
         "/template/components/0/part", "no object at 'Nowhere'"},
        {"a/NoPart.json", R"({"template": {"components": [{"type": "Rig", "part": "."}]}})",
         "/template/components/0/part", "has no Part"},
        {"a/Asset.json", R"({"asset": "Tuning", "fallback": "settings/Nope"})", "/fallback", "no asset"},
        {"a/Enum.json", R"({"asset": "Tuning", "mode": "Sleepy"})", "/mode", "unknown Mode 'Sleepy'"},
        {"a/Negative.json", R"({"asset": "Tuning", "speed": -1})", "/speed", "out of range"},
        {"a/Type.json", R"({"asset": "Gadget"})", "/asset", "unknown asset type"},
        {"a/Layer.json", R"({"template": {"layer": "Sky"}})", "/template/layer", "unknown layer 'Sky'"},
        {"a/Self.json", R"({"template": {"children": [{"instance": "a/Self"}]}})", "/template",
         "contains itself"},
        {"a/Syntax.json", R"({"asset": "Tuning", )", "", "not valid JSON"},
        {"a/Vec.json", R"({"template": {"position": [1, 2]}})", "/template/position", "array of 3 numbers"},
        {"a/Overflow.json", R"({"asset": "Tuning", "speed": 1e390})", "/speed", "number overflow"},
        {"a/OverflowInside.json", R"({"template": {"children": [{}, {"position": [0, -1e400, 0]}]}})",
         "/template/children/1/position/1", "number overflow"},
        {"a/Far.json", R"({"template": {"position": [1e308, 0, 0]}})", "/template/position", "content bound"},
        {"a/FarOffset.json", R"({"template": {"components": [{"type": "Rig", "offset": [0, 0, 2e6]}]}})",
         "/template/components/0/offset", "content bound"},
        {"a/FarTint.json", R"({"template": {"components": [{"type": "Rig", "tint": [1e39, 0, 0]}]}})",
         "/template/components/0/tint", "content bound"},
        {"a/Flat.json", R"({"template": {"scale": [1, 0, 1]}})", "/template/scale", "positive on every axis"},
        {"a/Mirrored.json", R"({"template": {"scale": [-1, 1, 1]}})", "/template/scale", "positive"},
        {"a/MirroredWidget.json",
         R"({"template": {"scale": [-1, 1, 1], "components": [{"type": "RectTransform"}]}})",
         "/template/scale", "positive"},
        {"a/NoTurn.json", R"({"template": {"rotation": [0, 0, 0, 0]}})", "/template/rotation", "length 0"},
        {"a/Deep.json", R"({"template": )" + deep + "}", deepPointer + "/children", "nested deeper"},
    };
    for (const Case& c : cases) {
        testing_support::TempDir broken;
        // Copies the good files along, so project settings such as the layer names still apply and
        // the added file is the one mistake.
        std::filesystem::copy(dir.Path(), broken.Path(), std::filesystem::copy_options::recursive);
        broken.Write(c.file, c.text);
        // A world of its own for each case, with the console off because errors are expected here.
        engine::World local;
        local.GetLog().SetConsole(false);
        ContentDatabase content(local, types);
        content.Load(broken.Path());
        // Load's result is not looked at: a mistake may be found by Load or by CheckAll, and what
        // counts is the state after both.
        content.CheckAll();
        ASSERT_FALSE(content.Ok()) << c.file;
        bool found = false;
        for (const auto& error : content.Errors()) {
            // Searches the whole list, since one mistake may bring further errors with it.
            if (error.file == c.file && error.pointer == c.pointer &&
                error.message.find(c.fragment) != std::string::npos) {
                found = true;
            }
        }
        EXPECT_TRUE(found) << c.file << " gave: " << content.Errors().front().ToString();
    }
}

TEST_F(ContentDatabaseTest, PathsCannotLeaveTheContentFolder) {
    ContentDatabase content(world, types);
    ASSERT_TRUE(content.Load(dir.Path()));
    EXPECT_TRUE(content.ResolvePath("settings/Tuning.json").has_value());
    EXPECT_FALSE(content.ResolvePath("../outside.json").has_value());
    // Goes down one folder and up two, so it ends beside the content folder although it starts
    // inside.
    EXPECT_FALSE(content.ResolvePath("settings/../../outside.json").has_value());
    EXPECT_FALSE(content.ResolvePath("/etc/passwd").has_value());
    testing_support::TempDir outside;
    outside.Write("secret.png", "x");
    // The path has no ".." and the file behind it exists, so it can be refused only by following
    // the link to where it really leads.
    std::filesystem::create_directory_symlink(outside.Path(), dir.Path() / "escape");
    EXPECT_FALSE(content.ResolvePath("escape/secret.png").has_value());
}

// The same rule holds for files that Load finds by itself: the linked file is well-formed, yet
// Load fails and no asset comes of it.
TEST_F(ContentDatabaseTest, LinkedFileOutsideTheFolderIsRefused) {
    testing_support::TempDir outside;
    const auto target = outside.Write("Evil.json", R"({"asset": "Tuning"})");
    std::filesystem::create_symlink(target, dir.Path() / "settings" / "Evil.json");
    ContentDatabase content(world, types);
    EXPECT_FALSE(content.Load(dir.Path()));
    EXPECT_EQ(content.Get<Tuning>("settings/Evil"), nullptr);
    // The error names the link's path inside the content folder, not the target's.
    EXPECT_EQ(content.Errors().front().file, "settings/Evil.json");
}

}  // namespace
