/*
 * Checks how a level progress bar turns a level count and a current index into coloured, sized and
 * pulsing elements. The fixture wires a bar by hand in a test world, Load hands it a location and
 * advances the world, and ShownColors reads back the visible elements in bar order. The last level
 * has no element of its own: the location's icon stands for it, so the tests check the icon
 * separately from the list. The bar is kept between two loads in one test, which shows what a
 * second location reuses.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/LocationsProgressBar.h"
#include "support/WorldFixture.h"

namespace {

const engine::Color Done{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color Now{1.0f, 1.0f, 0.0f, 1.0f};
const engine::Color Locked{0.5f, 0.5f, 0.5f, 1.0f};

// A bar as the lobby's: a container of level elements made from one template per type, the location's
// icon (whose parent stands for the last level) and the pulse of the current element.
class LocationsProgressBarTest : public testing_support::WorldFixture {
protected:
    // The templates go into the Templates() world while the bar goes into the scene, so the
    // elements the tests count are ones the bar made itself. BindParts is called last, once the
    // colours, container, icon, pulse and templates are in place.
    void SetUp() override {
        for (game::LevelType type : {game::LevelType::Normal, game::LevelType::Boss}) {
            engine::SceneObject& prefab = world.Templates().CreateObject("Step");
            prefab.AddComponent<engine::RectTransform>()->sizeDelta = {50.0f, 50.0f};
            auto* part = prefab.AddComponent<game::LocationProgressPart>();
            part->Type = type;
            part->Image = prefab.AddComponent<engine::Image>();
            templates.push_back(part);
        }
        engine::SceneObject& root = scene().CreateObject("Bar");
        root.AddComponent<engine::RectTransform>();
        bar = root.AddComponent<game::LocationsProgressBar>();
        bar->completedColor = Done;
        bar->currentColor = Now;
        bar->lockedColor = Locked;
        engine::SceneObject& steps = scene().CreateObject("Steps", &root.GetTransform());
        bar->partsContainer = steps.AddComponent<engine::RectTransform>();
        engine::SceneObject& location = scene().CreateObject("Location", &root.GetTransform());
        location.AddComponent<engine::RectTransform>();
        locationPart = location.AddComponent<game::LocationProgressPart>();
        locationPart->Image = location.AddComponent<engine::Image>();
        engine::SceneObject& icon = scene().CreateObject("Icon", &location.GetTransform());
        icon.AddComponent<engine::RectTransform>()->sizeDelta = {80.0f, 80.0f};
        bar->currentLocationImage = icon.AddComponent<engine::Image>();
        // A scale above 1 makes growth measurable: an element that pulses goes above 1.0 in x,
        // while the icon has to stay at exactly 1.0 under the same animation.
        pulse.targetScale = 1.5f;
        bar->selectedAnimation = &pulse;
        for (game::LocationProgressPart* part : templates) {
            bar->partsPrefabs.emplace_back(part);
        }
        bar->BindParts();
    }
    // Steps are filled with Normal, so the Boss template is registered but not asked for. The
    // index counts from 0, so Load(5, 2) means the third of five levels.
    void Load(int levels, int current) {
        game::LocationProgressInfo info;
        info.Steps.assign(static_cast<std::size_t>(levels), game::LevelType::Normal);
        info.CurrentIndex = current;
        bar->Load(info);
        Step();
    }
    // Inactive elements are skipped because the bar keeps those left over from a longer location.
    // DefaultColor is read rather than the image's colour, which the pulse may be changing at that
    // moment.
    std::vector<engine::Color> ShownColors() const {
        std::vector<engine::Color> colors;
        for (const auto& part : bar->Parts()) {
            if (part->Object().ActiveSelf()) {
                colors.push_back(part->DefaultColor());
            }
        }
        return colors;
    }

    std::vector<game::LocationProgressPart*> templates;
    game::LocationsProgressBar* bar = nullptr;
    game::LocationProgressPart* locationPart = nullptr;
    game::LocationProgressPartAnimation pulse;
};

TEST_F(LocationsProgressBarTest, TheThirdLevelOfFiveShowsTwoDoneOneCurrentAndOneLocked) {
    Load(5, 2);
    // Five levels give four elements. Indices 0 and 1 lie before the current index 2, index 3 lies
    // after it, and the fifth level is the icon checked next.
    EXPECT_EQ(ShownColors(), (std::vector{Done, Done, Now, Locked}));
    EXPECT_EQ(locationPart->DefaultColor(), Locked);
    ASSERT_EQ(bar->Selected(), bar->Parts()[2].Get());
    StepSeconds(0.25);
    EXPECT_GT(bar->Parts()[2]->GetTransform().LocalScale().x, 1.05f) << "the current level pulses";
    // The container is as wide as its shown elements: four of the template's 50 units make 200,
    // with nothing added between them.
    EXPECT_FLOAT_EQ(bar->partsContainer->sizeDelta.x, 4 * 50.0f);
}

TEST_F(LocationsProgressBarTest, OnTheLastLevelTheLocationIconPulsesWithoutGrowing) {
    Load(5, 4);
    EXPECT_EQ(ShownColors(), (std::vector{Done, Done, Done, Done}));
    EXPECT_EQ(locationPart->DefaultColor(), Now);
    ASSERT_EQ(bar->Selected(), locationPart);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(locationPart->GetTransform().LocalScale().x, 1.0f);
    EXPECT_NE(locationPart->Image->color, Now) << "its colour swings";
}

TEST_F(LocationsProgressBarTest, AShorterLocationReusesTheFirstElementsAndHidesTheRest) {
    // Six levels make five elements, with the one at index 1 pulsing. The 0.2 seconds let its
    // scale move away from 1 before the next load interrupts it.
    Load(6, 1);
    StepSeconds(0.2);
    game::LocationProgressPart* pulsed = bar->Parts()[1].Get();
    // A copy, not a reference, so the second Load cannot change what the elements are compared
    // with.
    const std::vector<engine::Ref<game::LocationProgressPart>> before = bar->Parts();
    Load(3, 0);
    ASSERT_EQ(bar->Parts().size(), 5u) << "the list only grows";
    EXPECT_EQ(bar->Parts()[0].Get(), before[0].Get());
    EXPECT_EQ(bar->Parts()[1].Get(), before[1].Get());
    EXPECT_EQ(ShownColors(), (std::vector{Now, Locked}));
    // The element at index 1 is still shown, now as a locked one, so a scale left over from the
    // pulse would be visible.
    EXPECT_FLOAT_EQ(pulsed->GetTransform().LocalScale().x, 1.0f) << "the old pulse put it back";
}

TEST_F(LocationsProgressBarTest, ALocationOfOneLevelShowsOnlyItsIcon) {
    Load(1, 0);
    // One level minus the one the icon stands for leaves no elements, and index 0 is then already
    // the last level.
    EXPECT_TRUE(ShownColors().empty());
    EXPECT_EQ(locationPart->DefaultColor(), Now);
    EXPECT_EQ(bar->Selected(), locationPart);
}

}  // namespace
