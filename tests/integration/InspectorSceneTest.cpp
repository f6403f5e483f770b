/*
 * Drives the inspector's model against the gameplay scene loaded from a copy of the content, so
 * that saving can really write files. A test picks an object, then reads or changes its
 * components' fields or its transform; each accepted change reaches the live object and is also
 * kept as a pending edit, which names a file and a JSON pointer into it. SaveEdits turns the
 * pending edits into file changes, and the tests read the files back to see what moved and what
 * stayed. Component indices belong to the object picked at that moment, so they are looked up
 * again after a new pick.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/inspector/ContentSaver.h"
#include "app/inspector/InspectorModel.h"
#include "engine/assets/JsonSpanEdit.h"
#include "engine/core/JsonRead.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/Camera.h"
#include "game/common/TakeDamageInfo.h"
#include "game/flow/GameStatesManager.h"
#include "game/levels/GameResult.h"
#include "game/levels/LevelInfo.h"
#include "game/shooting/DamagePoint.h"
#include "game/units/SingleEnemy.h"
#include "support/Checked.h"
#include "tests/integration/ContentCopy.h"
#include "tests/integration/GameplayFlowFixture.h"

namespace {

using app::InspectorModel;
using app::TransformPart;

constexpr const char* LevelFile = "levels/Village/Level1.json";
// A scene path starts with the level's root object. Paths saved inside the level file leave that
// first segment out.
constexpr const char* ChestPath = "VillageLevel1/Enemies/Thrower1/Body/Hips/Spine/Chest";

class InspectorSceneTest : public testing_support::ContentCopy, public testing_support::GameplayFlowFixture {
protected:
    // Bases are constructed in the order they are listed, so ContentCopy has to stay first: its
    // directory is already passed on here, while GameplayFlowFixture is being built.
    InspectorSceneTest() : GameplayFlowFixture("longshot-inspector", ContentDir()) {}

    void SetUp() override {
        // A fatal assertion inside a helper returns from that helper alone. The wrapper makes
        // SetUp stop too, so no model is built on a scene that failed to load.
        ASSERT_NO_FATAL_FAILURE(LoadGameplay());
        ASSERT_EQ(Top(), game::GameStateName::Menu);
        model = std::make_unique<InspectorModel>(world);
    }

    // The picked object's component of type T, by its index in the inspector's list.
    template <class T>
    std::size_t IndexOf() {
        const auto& components = model->Components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            // The cast also accepts a component derived from T, and the first match wins.
            if (dynamic_cast<T*>(components[i].component.Get()) != nullptr) {
                return i;
            }
        }
        // A function that returns a value cannot use the ASSERT macros, so the failure is recorded
        // and the test runs on with index 0, which may be some other component.
        ADD_FAILURE() << "the picked object has no such component";
        return 0;
    }
    const app::InspectorField& FieldOf(std::size_t component, const std::string& name) {
        // Stays null when no field has the name, and Checked is then given that null. An index
        // past the component list makes at() throw instead.
        const app::InspectorField* found = nullptr;
        for (const app::InspectorField& field : model->Components().at(component).fields) {
            if (field.name == name) {
                found = &field;
            }
        }
        return testing_support::Checked(found, "the field");
    }
    // Goes through the engine's reader because content files may hold comments, which nlohmann's
    // own parser rejects by default. A failed read is reported, but the test carries on with
    // whatever json holds.
    static nlohmann::json Parse(const std::string& text) {
        nlohmann::json json;
        engine::JsonReadError error;
        EXPECT_TRUE(engine::ReadJson(text, json, error)) << error.message;
        return json;
    }
    // The text with the value at each pointer cut out: what must not change when only those values do.
    static std::string OutsideValues(const std::string& text, std::vector<std::string> pointers) {
        // The spans are all measured in the untouched text before anything is replaced. The
        // pointers must name values that do not lie inside one another.
        std::vector<engine::JsonSpan> spans;
        for (const std::string& pointer : pointers) {
            engine::JsonSpan span;
            std::string error;
            EXPECT_TRUE(engine::FindJsonValue(text, pointer, span, error)) << pointer << ": " << error;
            spans.push_back(span);
        }
        // Replacing from the back keeps the earlier offsets valid. With spans 10 to 20 and 50 to
        // 60, putting the seven characters of the marker in the first one would move the second to
        // 47; done last to first, nothing still to be replaced has moved.
        std::sort(spans.begin(), spans.end(), [](auto& a, auto& b) { return a.begin > b.begin; });
        std::string out = text;
        for (const engine::JsonSpan& span : spans) {
            out.replace(span.begin, span.end - span.begin, "<value>");
        }
        return out;
    }

    // Being a member of the derived fixture, it is destroyed before the base that holds the world
    // it was built on.
    std::unique_ptr<InspectorModel> model;
};

TEST_F(InspectorSceneTest, AnEditedFieldChangesPlay) {
    Tap(MainButtonCentre);
    ASSERT_EQ(Top(), game::GameStateName::Gameplay);
    engine::SceneObject* chest = scene().Find(ChestPath);
    ASSERT_NE(chest, nullptr);
    auto* thrower = scene().Find("VillageLevel1/Enemies/Thrower1")->GetComponent<game::SingleEnemy>();
    ASSERT_NE(thrower, nullptr);

    model->Pick(chest);
    const std::size_t damage = IndexOf<game::DamagePoint>();
    std::string note;
    ASSERT_TRUE(model->SetField(damage, "damageMultiplier", 5, note)) << note;
    // Read again through the model after the change, so this checks that the inspector's own list
    // follows the live component.
    EXPECT_EQ(FieldOf(damage, "damageMultiplier").value, 5);
    Step();

    // A body hit of 1 took one of three lives before; five times that now takes them all.
    auto& point = *chest->GetComponent<game::DamagePoint>();
    // The hit goes straight to the damage point, with no shot or ray, so only the multiplier
    // decides the result: 1 times 5 against three lives.
    point.TakeDamage(game::TakeDamageInfo(nullptr, point.GetTransform().Position(), {0, 0, 1}, 1.0f));
    Step();
    EXPECT_FALSE(thrower->IsAlive());
    // The other thrower's chest keeps the template's multiplier.
    auto* other = scene().Find("VillageLevel1/Enemies/Thrower2")->GetComponent<game::SingleEnemy>();
    auto& otherChest = *other->Object()
                            .GetTransform()
                            .Find("Body/Hips/Spine/Chest")
                            ->Object()
                            .GetComponent<game::DamagePoint>();
    otherChest.TakeDamage(
        game::TakeDamageInfo(nullptr, otherChest.GetTransform().Position(), {0, 0, 1}, 1.0f));
    Step();
    EXPECT_TRUE(other->IsAlive());
}

TEST_F(InspectorSceneTest, OutOfRangeEditsAreClampedAndValuesThatDoNotFitChangeNothing) {
    model->Pick(scene().Find(ChestPath));
    const std::size_t damage = IndexOf<game::DamagePoint>();
    auto& point = *scene().Find(ChestPath)->GetComponent<game::DamagePoint>();
    const int before = point.damageMultiplier;
    std::string note;

    // A number outside the range still counts as accepted: SetField returns true, stores the
    // nearest limit and reports it in the note. Here 5000 becomes 1000, and -3 below becomes 0.
    ASSERT_TRUE(model->SetField(damage, "damageMultiplier", 5000, note));
    EXPECT_EQ(point.damageMultiplier, 1000);
    EXPECT_NE(note.find("clamped to 1000"), std::string::npos) << note;
    ASSERT_TRUE(model->SetField(damage, "damageMultiplier", -3, note));
    EXPECT_EQ(point.damageMultiplier, 0);
    ASSERT_TRUE(model->SetField(damage, "damageMultiplier", before, note));
    // The note still held text from the clamped call, so an accepted value in range must also
    // clear it.
    EXPECT_TRUE(note.empty()) << note;

    struct Case {
        const char* field;
        nlohmann::json value;
    };
    // A string for a number, a number for isHead, and a name that no field has. Each is refused
    // with a reason, and the component keeps the value it had.
    const Case refused[] = {{"damageMultiplier", "lots"}, {"isHead", 1}, {"nothing", true}};
    for (const Case& c : refused) {
        EXPECT_FALSE(model->SetField(damage, c.field, c.value, note)) << c.field;
        EXPECT_FALSE(note.empty());
    }
    EXPECT_EQ(point.damageMultiplier, before);

    model->Pick(scene().Find("VillageLevel1/Farmhouse"));
    // Scale has a lower limit above zero on each axis tested: -5 and 0 are both raised to
    // something positive, and the note says so. The exact minimum is left open here.
    ASSERT_TRUE(model->SetTransform(TransformPart::Scale, {8, -5, 0}, note));
    EXPECT_FALSE(note.empty());
    const glm::vec3 scale = model->TransformValue(TransformPart::Scale);
    EXPECT_GT(scale.y, 0.0f);
    EXPECT_GT(scale.z, 0.0f);
}

TEST_F(InspectorSceneTest, TheHierarchyIsSearchedByNameAndAClickInTheViewPicks) {
    std::vector<app::HierarchyRow> rows;
    // The lower-case text finds Thrower2, so the search ignores case.
    model->Hierarchy("thrower2", rows);
    ASSERT_FALSE(rows.empty());
    // The match and the ancestors that lead to it, nothing beside them.
    EXPECT_EQ(InspectorModel::PathOf(*rows.back().object), "VillageLevel1/Enemies/Thrower2");
    // Rows run from the root down, so the first one has depth 0 and the match comes last.
    EXPECT_EQ(rows.front().depth, 0);
    for (const app::HierarchyRow& row : rows) {
        // rfind with position 0 returns 0 only when the text starts with the argument.
        // "VillageLevel1/Enemies" passes as a prefix of the match's path, while a sibling such as
        // "VillageLevel1/Enemies/Thrower1" would give npos.
        EXPECT_EQ(InspectorModel::PathOf(*rows.back().object).rfind(InspectorModel::PathOf(*row.object), 0),
                  0u);
    }

    engine::SceneObject* farmhouse = scene().Find("VillageLevel1/Farmhouse");
    ASSERT_NE(farmhouse, nullptr);
    const engine::Camera* camera = engine::Camera::Main(world);
    ASSERT_NE(camera, nullptr);
    Step(2);
    // The conversion to vec2 drops the depth. No step runs between this projection and the pick,
    // so both use the same camera view.
    const glm::vec2 onScreen(camera->WorldToScreenPoint(farmhouse->GetTransform().Position()));
    ASSERT_TRUE(model->PickAt(onScreen));
    EXPECT_EQ(model->Picked(), farmhouse);
    // A source is the file, a '#' and the JSON pointer inside it. Indices count from 0, so the
    // farmhouse is the third child of the level's template.
    EXPECT_EQ(model->Source(), std::string(LevelFile) + "#/template/children/2");
    // The top of the screen looks at the sky.
    const engine::Screen& screen = world.Get<engine::Screen>();
    // Screen y grows upwards, so a point two pixels below the full height lies at the upper edge.
    EXPECT_FALSE(model->PickAt({screen.Width() / 2.0f, screen.Height() - 2.0f}));
    EXPECT_EQ(model->Picked(), farmhouse) << "a miss keeps the pick";
}

TEST_F(InspectorSceneTest, ReferencesAssetsAndEnumerationsOfferTheirChoices) {
    engine::SceneObject* root = scene().Find("VillageLevel1");
    ASSERT_NE(root, nullptr);
    model->Pick(root);
    const std::size_t level = IndexOf<game::LevelInfo>();
    std::vector<std::string> choices;
    model->ReferenceChoices(level, "EnemiesContainer", choices);
    EXPECT_NE(std::find(choices.begin(), choices.end(), "VillageLevel1/Enemies"), choices.end());
    EXPECT_EQ(FieldOf(level, "EnemiesContainer").value, "VillageLevel1/Enemies");
    EXPECT_EQ(FieldOf(level, "EnemiesContainer").kind, engine::FieldKind::Reference);
    // Emptied by hand so that front() below can only come from the enumeration, whether or not the
    // call clears the list itself.
    choices.clear();
    model->EnumChoices(level, "Difficulty", choices);
    EXPECT_EQ(choices.front(), "Easy");

    std::string note;
    // The new target is given by its scene path and resolved at once: the live field points at the
    // Victims object, while the pending edit keeps only "Victims", without the level's root.
    ASSERT_TRUE(model->SetField(level, "EnemiesContainer", "VillageLevel1/Victims", note)) << note;
    EXPECT_EQ(
        testing_support::Checked(root->GetComponent<game::LevelInfo>()).EnemiesContainer->Object().Name(),
        "Victims");
    // Saved as the path inside its file.
    ASSERT_FALSE(model->Edits().empty());
    EXPECT_EQ(model->Edits().back().value, "Victims");
    // A path that leads to no object is refused rather than stored as an empty reference.
    EXPECT_FALSE(model->SetField(level, "EnemiesContainer", "No/Such/Object", note));

    model->Pick(scene().Find("VillageLevel1/Enemies/Thrower1"));
    const std::size_t enemy = IndexOf<game::SingleEnemy>();
    choices.clear();
    model->AssetChoices(enemy, "Settings", choices);
    // Asset choices are content ids: relative to the content directory and without the .json
    // ending.
    EXPECT_NE(std::find(choices.begin(), choices.end(), "settings/Enemies/Thrower"), choices.end());
    EXPECT_EQ(FieldOf(enemy, "Settings").kind, engine::FieldKind::AssetReference);
}

TEST_F(InspectorSceneTest, SavingALevelEditRoundTripsTheFileWithItsCommentsIntact) {
    // Read before anything is saved, as the baseline for both the text and the parsed comparison.
    const std::string original = ReadContent(LevelFile);
    model->Pick(scene().Find("VillageLevel1/Farmhouse"));
    std::string note;
    ASSERT_TRUE(model->SetTransform(TransformPart::Position, {-12.5f, 2.5f, 11.0f}, note));
    model->Pick(scene().Find("VillageLevel1"));
    ASSERT_TRUE(model->SetField(IndexOf<engine::NavMeshSurface>(), "size",
                                nlohmann::json::array({31, 12, 64}), note));
    // Picking another object keeps the edits made so far, so one save covers both, in the order
    // they were made.
    ASSERT_EQ(model->Edits().size(), 2u);
    EXPECT_EQ(model->Edits()[0].target.file, LevelFile);
    EXPECT_EQ(model->Edits()[0].target.pointer, "/template/children/2/position");
    EXPECT_EQ(model->Edits()[1].target.pointer, "/template/components/1/size");

    // The last argument is the answer to a conflict on disk: false makes the save stop and ask,
    // true lets it go ahead.
    const app::SaveResult saved = app::SaveEdits(*content, model->Edits(), false, false);
    ASSERT_EQ(saved.outcome, app::SaveOutcome::Saved) << saved.message;
    const std::string written = ReadContent(LevelFile);
    const std::vector<std::string> pointers{"/template/children/2/position", "/template/components/1/size"};
    // Compares the raw text, so comments, spacing and key order must all survive; the parsed
    // comparison below then checks the two new values.
    EXPECT_EQ(OutsideValues(written, pointers), OutsideValues(original, pointers));
    nlohmann::json expected = Parse(original);
    // The numbers have exact float forms, so nothing is lost between float and JSON, and nlohmann
    // treats 11 and 11.0 as equal.
    expected["template"]["children"][2]["position"] = {-12.5, 2.5, 11};
    expected["template"]["components"][1]["size"] = {31, 12, 64};
    EXPECT_EQ(Parse(written), expected);

    // The loaded template has it too, so the next build of the level does.
    engine::SceneObject* level = content->Template("levels/Village/Level1");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetTransform().Find("Farmhouse")->LocalPosition(), glm::vec3(-12.5f, 2.5f, 11.0f));
    // Saving again writes again: the file is the version loaded now.
    ASSERT_TRUE(model->SetField(IndexOf<engine::NavMeshSurface>(), "size",
                                nlohmann::json::array({32, 12, 64}), note));
    // The conflict flag is still false, so this succeeds only if the first save did not leave its
    // own write looking like someone else's change.
    EXPECT_EQ(app::SaveEdits(*content, model->Edits(), false, false).outcome, app::SaveOutcome::Saved);
}

TEST_F(InspectorSceneTest, ASaveToAFileChangedOnDiskSinceItWasLoadedAsksFirst) {
    model->Pick(scene().Find("VillageLevel1/Farmhouse"));
    std::string note;
    ASSERT_TRUE(model->SetTransform(TransformPart::Position, {-13, 2.5f, 12}, note));
    // A line added at the front shifts each value's place in the text while the JSON content stays
    // the same. The save therefore has to find the value in the text now on disk instead of
    // relying on earlier offsets.
    const std::string theirs = "// edited by someone else\n" + ReadContent(LevelFile);
    WriteContent(LevelFile, theirs);

    const app::SaveResult asked = app::SaveEdits(*content, model->Edits(), false, false);
    EXPECT_EQ(asked.outcome, app::SaveOutcome::ChangedOnDisk);
    EXPECT_EQ(asked.files, std::vector<std::string>{LevelFile});
    EXPECT_EQ(ReadContent(LevelFile), theirs) << "nothing is written without the answer";

    const app::SaveResult overwritten = app::SaveEdits(*content, model->Edits(), false, true);
    ASSERT_EQ(overwritten.outcome, app::SaveOutcome::Saved) << overwritten.message;
    const std::string written = ReadContent(LevelFile);
    EXPECT_EQ(written.rfind("// edited by someone else\n", 0), 0u)
        << "their comment stays: only the value changes";
    // The position must be in the newer text with its added line, not in a file rebuilt from what
    // was loaded.
    EXPECT_EQ(Parse(written)["template"]["children"][2]["position"], nlohmann::json::array({-13, 2.5, 12}));
}

TEST_F(InspectorSceneTest, AnEditOnACopyOfATemplateSaysSoAndCanWriteTheTemplateInstead) {
    model->Pick(scene().Find("VillageLevel1/Enemies/Thrower1"));
    EXPECT_EQ(model->CopyOf(), "templates/characters/Thrower");
    std::string note;
    ASSERT_TRUE(model->SetTransform(TransformPart::Position, {-4, 0, 29}, note));
    ASSERT_EQ(model->Edits().size(), 1u);
    const app::PendingEdit& move = model->Edits()[0];
    EXPECT_EQ(move.target.file, LevelFile) << "the copy's own override by default";
    // The edit carries both destinations: target is the level's override, which moves this copy
    // alone, and templateTarget is the same property in the shared template.
    ASSERT_TRUE(move.templateTarget.has_value());
    EXPECT_EQ(move.templateTarget->file, "templates/characters/Thrower.json");
    EXPECT_EQ(move.templateTarget->pointer, "/template/position");
    EXPECT_NE(move.note.find("copy of templates/characters/Thrower"), std::string::npos) << move.note;

    // A part inside the copy lives in the template alone, and says so.
    model->ClearEdits();
    model->Pick(scene().Find(ChestPath));
    const std::size_t damage = IndexOf<game::DamagePoint>();
    // The chest comes from the body template the thrower copies.
    const std::string bodyFile = "templates/characters/ThrowerBody.json";
    EXPECT_EQ(model->Components()[damage].templateFile, bodyFile);
    ASSERT_TRUE(model->SetField(damage, "damageMultiplier", 2, note));
    ASSERT_EQ(model->Edits().size(), 1u);
    // The level file has no entry for an object nested inside the copy, so the main target is
    // already the template, here the nested body template rather than the thrower's own.
    EXPECT_EQ(model->Edits()[0].target.file, bodyFile);
    EXPECT_FALSE(model->Edits()[0].note.empty());
    const std::string before = ReadContent(bodyFile);
    ASSERT_EQ(app::SaveEdits(*content, model->Edits(), false, false).outcome, app::SaveOutcome::Saved);
    const nlohmann::json after = Parse(ReadContent(bodyFile));
    // Saving leaves the pending edits in the model, so the pointer can still be read from them
    // here.
    EXPECT_EQ(after.at(nlohmann::json::json_pointer(model->Edits()[0].target.pointer)), 2);
    EXPECT_EQ(Parse(before)["template"]["name"], after["template"]["name"]);
}

// Who listens to what, as the components subscribed: lambdas held by their owner and member functions
// alike, gone once they are disconnected.
TEST_F(InspectorSceneTest, ThePickedObjectsSubscriptionsAreListedWhileTheyLast) {
    // Starts from a new list on each call, so the counts never include lines from an earlier
    // query.
    const auto subscriptions = [&] {
        std::vector<std::string> lines;
        model->Subscriptions(lines);
        return lines;
    };
    const auto count = [](const std::vector<std::string>& lines, const std::string& line) {
        return std::count(lines.begin(), lines.end(), line);
    };
    EXPECT_TRUE(subscriptions().empty()) << "nothing picked";

    auto& result = testing_support::Checked(scene().FindComponent<game::GameResult>(), "the game result");
    model->Pick(&result.Object());
    const std::vector<std::string> heard = subscriptions();
    // Each line reads as listener, then source and event. Asking for exactly one catches a double
    // subscription as well as a missing one.
    EXPECT_EQ(count(heard, "GameResult: GameResultEventChannel.Completed"), 1);
    EXPECT_EQ(count(heard, "GameResult: GameResultEventChannel.Lost"), 1);
    EXPECT_EQ(count(heard, "GameResult: ShootControllerBase.LastShot"), 1);

    result.SetEnabled(false);
    // Other components on the same object may keep their own lines, so only those that begin with
    // this listener are forbidden.
    for (const std::string& line : subscriptions()) {
        EXPECT_NE(line.rfind("GameResult:", 0), 0u) << line << " outlived the component's hookups";
    }
    result.SetEnabled(true);
    // Compares the whole list, so a hookup lost, doubled or put in another order after enabling
    // would fail.
    EXPECT_EQ(subscriptions(), heard) << "hooked up again, once each";

    // Member functions subscribed by the flow while a level plays, and removed when it ends.
    model->Pick(&testing_support::Checked(manager, "the flow").Object());
    EXPECT_EQ(count(subscriptions(), "GameStatesManager: GameResult.Won"), 0);
    Tap(MainButtonCentre);
    ASSERT_EQ(Top(), game::GameStateName::Gameplay);
    EXPECT_EQ(count(subscriptions(), "GameStatesManager: GameResult.Won"), 1);
    EXPECT_EQ(count(subscriptions(), "GameStatesManager: GameResult.Lost"), 1);
    ASSERT_NO_FATAL_FAILURE(FinishAndReturnToMenu(false));
    // Back to none after the level: a hookup left behind would be doubled by the next level
    // played.
    EXPECT_EQ(count(subscriptions(), "GameStatesManager: GameResult.Won"), 0);
}

}  // namespace
