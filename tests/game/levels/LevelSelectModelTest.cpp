/*
 * Exercises the level picker's model against a real levels manager and a catalogue of four sets.
 * Enable takes the manager's current level as a separate choice, stepping or typing moves only
 * that choice, and Load writes it back and then runs the two callbacks. Both callbacks append to
 * one list, so a test can check what ran and in which order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LevelsFixture.h"
#include "game/levels/LevelSelectModel.h"

namespace {

class LevelSelectModelTest : public levels_test::LevelsFixture {
protected:
    LevelSelectModelTest() {
        // A 40-level catalogue.
        MakeCatalogue({10, 10, 10, 10}, game::LevelsEndSelection::Loop);
        Start();
        // The first callback reads the selection at the moment it runs, so its entry shows whether
        // the choice was stored before the build was asked for.
        model = std::make_unique<game::LevelSelectModel>(
            *manager, [this] { calls.push_back("LoadLevel:" + Selected()); },
            [this] { calls.push_back("ToMenu"); });
    }

    std::vector<std::string> calls;
    std::unique_ptr<game::LevelSelectModel> model;
};

TEST_F(LevelSelectModelTest, BrowsesTheCatalogueWithoutChangingTheSelection) {
    manager->SetLevel(12);
    model->Enable();
    EXPECT_EQ(model->LevelNumberText(), "12 / 40");
    EXPECT_EQ(model->LevelNameText(), "S1L1");
    EXPECT_EQ(model->InputText(), "12");

    model->Previous();
    EXPECT_EQ(model->LevelNameText(), "S1L0");
    EXPECT_EQ(Selected(), "S1L1") << "browsing does not change what the menu rebuilds";

    manager->SetLevel(1);
    // Enabling again takes up level 1 in place of the browsed level 11, so one step back wraps to
    // 40.
    model->Enable();
    model->Previous();
    EXPECT_EQ(model->ChosenLevel(), 40);
    model->Next();
    EXPECT_EQ(model->ChosenLevel(), 1);
}

TEST_F(LevelSelectModelTest, TypedNumbersAreKeptInsideTheCatalogue) {
    model->Enable();
    struct Typed {
        const char* text;
        int chosen;
    };
    // The rows share one model, so their order matters. Text that is not a whole number keeps the
    // choice of the row before ("abc" keeps 7, "12x" keeps 15), while numbers out of range are
    // clamped to 1 or 40.
    for (const Typed& typed :
         {Typed{"999", 40}, Typed{"7", 7}, Typed{"abc", 7}, Typed{"", 7}, Typed{"0", 1}, Typed{" 15 ", 15},
          Typed{"12x", 15}, Typed{"-3", 1}, Typed{"99999999999999", 40}}) {
        model->LevelNumberChanged(typed.text);
        EXPECT_EQ(model->ChosenLevel(), typed.chosen) << '"' << typed.text << '"';
        EXPECT_EQ(model->InputText(), std::to_string(typed.chosen));
    }
}

TEST_F(LevelSelectModelTest, LoadStoresBuildsAndGoesToTheMenu) {
    model->Enable();
    model->LevelNumberChanged("23");
    model->Load();
    EXPECT_EQ(manager->Level(), 23);
    EXPECT_EQ(store->GetString("LevelKey"), "23");
    EXPECT_EQ(calls, (std::vector<std::string>{"LoadLevel:S2L2", "ToMenu"}));
}

TEST_F(LevelSelectModelTest, PastTheCatalogueTheNameIsEmpty) {
    manager->SetLevel(55);
    model->Enable();
    EXPECT_EQ(model->LevelNumberText(), "55 / 40");
    EXPECT_EQ(model->LevelNameText(), "");
    model->Next();
    EXPECT_EQ(model->ChosenLevel(), 1);
}

}  // namespace
