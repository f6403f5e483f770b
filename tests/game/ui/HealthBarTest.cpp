/*
 * Exercises the health displays from the hit to the pixels: Health reports a change, a presenter
 * passes it on, and the bar updates its fill images, labels or animator parameter. HealthBarTest
 * builds a unit with a two-layer bar, and PlayerHealthPresenterTest builds a gliding fill bar with
 * a pulse flag. The curve, the camera follower and the help plate are checked on their own. Both
 * fixtures wire their objects while inactive and then activate them, so components come up with
 * their references already set.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimTypes.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"
#include "game/common/Health.h"
#include "game/ui/FillBar.h"
#include "game/ui/HealthBar.h"
#include "game/ui/HealthBarCurve.h"
#include "game/ui/HealthBarFollower.h"
#include "game/ui/HealthBarPresenter.h"
#include "game/ui/HelpPlate.h"
#include "game/ui/PlayerHealthPresenter.h"
#include "support/Checked.h"
#include "support/TempDir.h"

namespace {

using testing_support::Checked;

// A unit with a Health and its bar: health and damage layers and `labels` multiplier texts.
class HealthBarTest : public ui_test::UiFixture {
protected:
    // Creates the unit and the bar inactive, connects them, then activates the bar first and the
    // unit last, so the presenter comes up with a working bar and health. Maximum health is 10,
    // which makes a hit of 3 take 0.3 off the fill. The closing Step gives the presenter its first
    // update, which hides the full bar.
    void Build(int labels) {
        auto& unit = scene().CreateObject("Unit");
        unit.SetActive(false);
        health = unit.AddComponent<game::Health>();
        health->maxValue = 10;
        presenter = unit.AddComponent<game::HealthBarPresenter>();

        engine::RectTransform& barRect = Element("Bar", {100, 100}, {200, 30});
        barObject = &barRect.Object();
        barObject->SetActive(false);
        damageImage = Fill("Damage");
        healthImage = Fill("Health");
        bar = barObject->AddComponent<game::HealthBar>();
        bar->healthImage = healthImage;
        bar->damageImage = damageImage;
        // Fill per second: a drop from 1.0 to 0.5 takes the damage layer one second.
        bar->fillSpeed = 0.5f;
        for (int i = 0; i < labels; ++i) {
            engine::RectTransform& label = Element("Label" + std::to_string(i), {0, 40}, {80, 40}, barObject);
            auto* text = label.Object().AddComponent<engine::Text>();
            bar->_damages.emplace_back(text);
            texts.push_back(text);
        }
        barObject->SetActive(true);
        presenter->bar = bar;
        presenter->health = health;
        unit.SetActive(true);
        Step();
    }
    // Parents the image to barObject, so Build must have created the bar before calling this. The
    // Filled type is what makes FillAmount the visible length.
    engine::Image* Fill(const std::string& name) {
        engine::RectTransform& rect = Element(name, {0, 0}, {200, 30}, barObject);
        auto* image = rect.Object().AddComponent<engine::Image>();
        image->type = engine::ImageType::Filled;
        return image;
    }
    bool BarShown() const { return barObject->ActiveSelf(); }

    // These pointers are non-owning and stay null until Build runs. The help plate test never
    // calls Build and so must not use them.
    game::Health* health = nullptr;
    game::HealthBarPresenter* presenter = nullptr;
    engine::SceneObject* barObject = nullptr;
    game::HealthBar* bar = nullptr;
    engine::Image* healthImage = nullptr;
    engine::Image* damageImage = nullptr;
    // Same order as the bar's own label list, so texts[i] is the label that IsLabelAnimating(i)
    // asks about.
    std::vector<engine::Text*> texts;
};

// Health goes 10 → 7, back to 10 on Reset, then 7. HideBar hides the bar without healing, so the
// next hit of 1 leaves 6 and shows it again. The last hit of 20 exceeds the 6 left and ends the
// health.
TEST_F(HealthBarTest, HiddenAtFullHealthShownWhenHurtHiddenAgainOnResetAndDeath) {
    Build(2);
    EXPECT_FALSE(BarShown()) << "the presenter's first update hides a full bar";
    health->TakeDamage(3.0f, 1.0f);
    EXPECT_TRUE(BarShown());
    health->Reset();
    EXPECT_FALSE(BarShown());
    EXPECT_FLOAT_EQ(healthImage->FillAmount(), 1.0f);
    health->TakeDamage(3.0f, 1.0f);
    health->HideBar();
    EXPECT_FALSE(BarShown());
    health->TakeDamage(1.0f, 1.0f);
    EXPECT_TRUE(BarShown());
    health->TakeDamage(20.0f, 1.0f);
    EXPECT_FALSE(BarShown()) << "the end of health hides it";
}

TEST_F(HealthBarTest, TheHealthLayerDropsAtOnceAndTheDamageLayerCatchesUp) {
    Build(0);
    health->TakeDamage(5.0f, 1.0f);
    EXPECT_FLOAT_EQ(healthImage->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(damageImage->FillAmount(), 1.0f);
    EXPECT_TRUE(bar->IsCatchingUp());
    StepSeconds(0.5);  // 0.5 fill per second
    EXPECT_NEAR(damageImage->FillAmount(), 0.75f, 0.02f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(damageImage->FillAmount(), 0.5f);
    EXPECT_FALSE(bar->IsCatchingUp());
}

// Two hits of 2 leave 6 of 10. The second lands while the damage layer is still gliding towards
// 0.8, so ending at 0.6 shows that the first target was replaced. Two seconds is ample for the
// remaining distance at 0.5 per second.
TEST_F(HealthBarTest, ANewHitRestartsTheCatchUpTowardsTheNewValue) {
    Build(0);
    health->TakeDamage(2.0f, 1.0f);
    StepSeconds(0.1);
    health->TakeDamage(2.0f, 1.0f);
    EXPECT_FLOAT_EQ(healthImage->FillAmount(), 0.6f);
    StepSeconds(2.0);
    EXPECT_FLOAT_EQ(damageImage->FillAmount(), 0.6f);
}

// On an inactive bar the smooth update changes nothing: the health layer stays at 1.0 too, not
// just the damage layer.
TEST_F(HealthBarTest, SmoothUpdateOnAnInactiveBarStartsNoCatchUp) {
    Build(0);
    barObject->SetActive(false);
    bar->UpdateSmooth(0.3f);
    EXPECT_FALSE(bar->IsCatchingUp());
    EXPECT_FLOAT_EQ(healthImage->FillAmount(), 1.0f);
    // An instant update still applies to both layers.
    bar->UpdateInstant(0.3f);
    EXPECT_FLOAT_EQ(healthImage->FillAmount(), 0.3f);
    EXPECT_FLOAT_EQ(damageImage->FillAmount(), 0.3f);
}

TEST_F(HealthBarTest, LabelsStartTransparentAndAHeadHitPopsARedX3ThatRisesSwellsAndFades) {
    Build(2);
    for (engine::Text* text : texts) {
        EXPECT_EQ(text->color, engine::Color::Clear());
    }
    // The first argument is the damage, the second the multiplier that the label shows.
    health->TakeDamage(3.0f, 3.0f);
    EXPECT_EQ(texts[0]->text, "x3");
    EXPECT_EQ(texts[0]->color, engine::Color::Red());
    EXPECT_TRUE(bar->IsLabelAnimating(0));
    // CurrentIndex names the label the next hit will take, so it has already moved on from 0.
    EXPECT_EQ(bar->CurrentIndex(), 1);
    auto* rect = texts[0]->Object().GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(0.0f)) << "it starts from its rest point";
    // The animation runs at 1.3 times a one-second curve, about 0.77 s in all, so its midpoint is
    // at about 0.385 s.
    StepSeconds(0.5 / 1.3);  // halfway: the top of the rise and the biggest scale
    EXPECT_NEAR(rect->anchoredPosition.y, 100.0f, 3.0f);
    EXPECT_NEAR(texts[0]->GetTransform().LocalScale().x, 1.5f, 0.02f);
    // About 0.835 s since the hit, past the end at 0.77 s. The label stays at its final height of
    // 30 and is hidden by its alpha alone.
    StepSeconds(0.45);
    EXPECT_FALSE(bar->IsLabelAnimating(0));
    EXPECT_NEAR(rect->anchoredPosition.y, 30.0f, 1.0f);
    EXPECT_FLOAT_EQ(texts[0]->color.a, 0.0f);
    EXPECT_FLOAT_EQ(texts[0]->color.r, 1.0f) << "the label's own colour, faded";
}

// With two labels the index goes 0 → 1 → 0, so a third hit would reuse the first label.
TEST_F(HealthBarTest, LabelsAreUsedInTurnAndColouredByTheFactor) {
    Build(2);
    health->TakeDamage(1.0f, 2.0f);
    health->TakeDamage(1.0f, 3.0f);
    EXPECT_EQ(texts[0]->text, "x2");
    EXPECT_EQ(texts[0]->color, game::HealthBar::MultiplierColor(2.0f));
    EXPECT_EQ(texts[1]->text, "x3");
    EXPECT_EQ(bar->CurrentIndex(), 0);
    EXPECT_NE(game::HealthBar::MultiplierColor(2.0f), engine::Color::Red());
    EXPECT_EQ(game::HealthBar::MultiplierColor(1.5f), engine::Color::White());
}

// The label reads as a stream prints the factor: whole factors bare, others to six significant digits.
TEST(HealthBarTextTest, TheLabelPrintsTheFactorAsAStreamWould) {
    // Six significant digits is the default stream precision: 4/3 is cut to 1.33333, and 1234567,
    // with seven digits before the point, switches to exponent form. Trailing zeros after the
    // point are dropped, so 2.0 reads "x2".
    const struct {
        float factor;
        const char* text;
    } cases[] = {
        {2.0f, "x2"},
        {3.0f, "x3"},
        {1.5f, "x1.5"},
        {4.0f / 3.0f, "x1.33333"},
        {100.0f, "x100"},
        {0.25f, "x0.25"},
        {1234567.0f, "x1.23457e+06"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::HealthBar::MultiplierText(c.factor), c.text) << c.factor;
    }
}

// With one label the index wraps straight back to 0, so the second hit has to take over a label
// that is still moving.
TEST_F(HealthBarTest, WithASingleLabelASecondHitRestartsIt) {
    Build(1);
    health->TakeDamage(1.0f, 2.0f);
    auto* rect = texts[0]->Object().GetComponent<engine::RectTransform>();
    StepSeconds(0.3);
    // At 0.3 s the label is about 39% through its run and well off its rest point; without this
    // the zero position below would prove nothing.
    ASSERT_GT(rect->anchoredPosition.y, 20.0f);
    health->TakeDamage(1.0f, 3.0f);
    EXPECT_EQ(texts[0]->text, "x3");
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(0.0f)) << "restarted, not a second label";
    EXPECT_EQ(bar->CurrentIndex(), 0);
    // It runs its full time from the restart.
    StepSeconds(0.6);
    // 0.9 s after the first hit but only 0.6 s after the restart, so a label still on its first
    // 0.77 s run would have stopped. The next 0.25 s brings the restarted run to 0.85 s, past its
    // end.
    EXPECT_TRUE(bar->IsLabelAnimating(0));
    StepSeconds(0.25);
    EXPECT_FALSE(bar->IsLabelAnimating(0));
}

// Factors of 1 and 0 both count as no multiplier: the label stays transparent and the index does
// not advance, so the next real multiplier still gets label 0.
TEST_F(HealthBarTest, AHitWithFactorOneOrABarWithoutLabelsShowsNoLabel) {
    Build(1);
    health->TakeDamage(1.0f, 1.0f);
    health->TakeDamage(1.0f, 0.0f);
    EXPECT_FALSE(bar->IsLabelAnimating(0));
    EXPECT_EQ(texts[0]->color, engine::Color::Clear());
    EXPECT_EQ(bar->CurrentIndex(), 0);

    // No labels configured: the head hit only moves the bar.
    bar->_damages.clear();
    // A factor of 3 would normally pick a label; with the list empty the bar must skip that step
    // and still apply the fill.
    bar->UpdateValue(0.5f, false, 3.0f);
    EXPECT_FLOAT_EQ(healthImage->FillAmount(), 0.5f);
}

// Keys are pairs of time and value, here the rise to 100 and the fall to 30. A quarter of the way
// is midway between the first two keys and gives 50. Times outside 0 to 1 return the nearest end
// key: 1.4 gives 30 and -1 gives 0.
TEST(HealthBarCurveTest, PassesThroughItsKeysWithoutOvershootAndClampsOutside) {
    const game::HealthBarCurve height{{0.0f, 0.0f}, {0.5f, 100.0f}, {1.0f, 30.0f}};
    EXPECT_FLOAT_EQ(height.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(height.Evaluate(0.5f), 100.0f);
    EXPECT_FLOAT_EQ(height.Evaluate(1.0f), 30.0f);
    EXPECT_FLOAT_EQ(height.Evaluate(0.25f), 50.0f);
    EXPECT_FLOAT_EQ(height.Evaluate(1.4f), 30.0f);
    EXPECT_FLOAT_EQ(height.Evaluate(-1.0f), 0.0f);
    // Samples between the keys, where a smooth curve could swing above its peak or below zero. The
    // small allowance covers float rounding.
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
        EXPECT_LE(height.Evaluate(t), 100.0f + 1e-3f) << t;
        EXPECT_GE(height.Evaluate(t), 0.0f) << t;
    }
}

TEST_F(HealthBarTest, TheFollowerKeepsTheBarOverItsPointAndParksItBehindTheCamera) {
    Build(0);
    auto& cameraObject = scene().CreateObject("MainCamera");
    cameraObject.SetTag(engine::Camera::MainCameraTag);
    cameraObject.AddComponent<engine::Camera>();
    auto& head = scene().CreateObject("Head");
    head.GetTransform().SetPosition({0, 0, 20});
    // The bar is switched off while the follower is added, so the follower has its target before
    // it is enabled.
    barObject->SetActive(false);
    auto* follower = barObject->AddComponent<game::HealthBarFollower>();
    follower->target = &head.GetTransform();
    follower->worldOffset = {0, 0, 0};
    barObject->SetActive(true);
    Step();
    auto* rect = &Checked(barObject->GetComponent<engine::RectTransform>());
    // Straight ahead of the camera: the middle of the reference screen.
    EXPECT_NEAR(rect->anchoredPosition.x, 540.0f, 0.5f);
    EXPECT_NEAR(rect->anchoredPosition.y, 960.0f, 0.5f);
    // The point moves up; the bar goes with it in the same frame.
    head.GetTransform().SetPosition({0, 2, 20});
    Step();
    EXPECT_GT(rect->anchoredPosition.y, 1000.0f);
    // The camera sits at the origin looking down +z, so z = -20 is behind it. A plain projection
    // could still give a point on the screen there, hence the fixed parking position.
    head.GetTransform().SetPosition({0, 0, -20});
    Step();
    EXPECT_EQ(rect->anchoredPosition, game::HealthBarFollower::Parked);
}

// A player bar whose animator carries an IsPulsing flag. The controller is loaded from small JSON
// files in a temporary directory; its only clip has no curves, so the tests read the flag and not
// a pose.
class PlayerHealthPresenterTest : public ui_test::UiFixture {
protected:
    PlayerHealthPresenterTest() {
        // The animation types must be registered before Load can turn the JSON files into assets.
        engine::RegisterAnimTypes(types);
        dir.Write("anim/Pulse.json",
                  R"({"asset": "AnimationClip", "loop": true, "curves": [], "length": 1})");
        dir.Write("anim/Hud.json", R"({"asset": "AnimatorController",
            "parameters": [{"name": "IsPulsing", "type": "Bool"}],
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "clip": "anim/Pulse"}]}]})");
        content = std::make_unique<engine::ContentDatabase>(world, types);
        EXPECT_TRUE(content->Load(dir.Path()));

        engine::RectTransform& fillRect = Element("Fill", {0, 0}, {400, 40});
        fill = fillRect.Object().AddComponent<engine::Image>();
        fill->type = engine::ImageType::Filled;
        auto& hud = scene().CreateObject("PlayerBar");
        hud.SetActive(false);
        bar = hud.AddComponent<game::FillBar>();
        bar->fill = fill;
        bar->defaultFillValue = 1.0f;
        bar->fillSpeed = 1.0f;
        animator = hud.AddComponent<engine::Animator>();
        animator->SetController(content->Get<engine::AnimatorController>("anim/Hud"));
        auto& player = scene().CreateObject("Player");
        health = player.AddComponent<game::Health>();
        presenter = hud.AddComponent<game::PlayerHealthPresenter>();
        // With three health points the threshold lies between one point (0.333, pulses) and two
        // (0.667, does not).
        presenter->startPulseValue = 0.34f;
        presenter->fillBar = bar;
        presenter->animator = animator;
        presenter->health = health;
        hud.SetActive(true);
        Step();
    }

    // Members are destroyed in reverse order, so the content database goes before the directory
    // and the type registry it was built with.
    engine::TypeRegistry types;
    testing_support::TempDir dir{"longshot-player-health"};
    std::unique_ptr<engine::ContentDatabase> content;
    engine::Image* fill = nullptr;
    game::FillBar* bar = nullptr;
    engine::Animator* animator = nullptr;
    game::Health* health = nullptr;
    game::PlayerHealthPresenter* presenter = nullptr;
};

TEST_F(PlayerHealthPresenterTest, FollowsTheHealthAndPulsesWhenLow) {
    health->Setup(3);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
    EXPECT_FALSE(animator->GetBool("IsPulsing"));
    health->TakeDamage(1.0f, 0.0f);
    EXPECT_TRUE(bar->IsMoving()) << "damage glides";
    // The target is checked because the visible fill is still on its way from 1.0 to 2/3.
    EXPECT_FLOAT_EQ(bar->TargetFillValue(), 2.0f / 3.0f);
    EXPECT_FALSE(animator->GetBool("IsPulsing"));
    health->TakeDamage(1.0f, 0.0f);
    EXPECT_TRUE(animator->GetBool("IsPulsing")) << "1/3 is at or below 0.34";
    health->Reset();
    EXPECT_FALSE(bar->IsMoving()) << "a reset jumps";
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
    EXPECT_FALSE(animator->GetBool("IsPulsing"));
}

// The bar is off while health drops from 3 to 1, so it misses those changes. On activation it
// reads the current value and jumps to 1/3 with the pulse on; no frame is stepped, so a glide
// would fail here.
TEST_F(PlayerHealthPresenterTest, ABarShownAfterTheHealthChangedStartsWhereTheHealthStands) {
    presenter->Object().SetActive(false);
    health->Setup(3);
    health->TakeDamage(2.0f, 0.0f);
    presenter->Object().SetActive(true);
    EXPECT_NEAR(fill->FillAmount(), 1.0f / 3.0f, 1e-5f);
    EXPECT_TRUE(animator->GetBool("IsPulsing"));
}

// The plate starts 0.5 above the head and keeps that offset: when the head goes to (3, 1.7, 12)
// the plate belongs at (3, 2.2, 12).
TEST_F(HealthBarTest, TheHelpPlateRidesWithTheHeadAndFacesTheCamera) {
    auto& cameraObject = scene().CreateObject("MainCamera");
    cameraObject.SetTag(engine::Camera::MainCameraTag);
    cameraObject.AddComponent<engine::Camera>();
    auto& head = scene().CreateObject("Head");
    head.GetTransform().SetPosition({0, 1.7f, 10});
    auto& plateObject = scene().CreateObject("Plate");
    plateObject.SetActive(false);
    plateObject.GetTransform().SetPosition({0, 2.2f, 10});
    auto* plate = plateObject.AddComponent<game::HelpPlate>();
    plate->head = &head.GetTransform();
    plateObject.SetActive(true);
    Step();
    head.GetTransform().SetPosition({3, 1.7f, 12});
    Step(2);  // it turns before it moves, so the turn catches up a frame later
    EXPECT_NEAR(glm::distance(plateObject.GetTransform().Position(), glm::vec3(3, 2.2f, 12)), 0.0f, 1e-4f);
    // The camera is at the origin, so the negated plate position points at it. A dot product of 1
    // means the plate's forward axis has that same direction.
    const glm::vec3 toCamera = glm::normalize(-plateObject.GetTransform().Position());
    EXPECT_NEAR(glm::dot(plateObject.GetTransform().Forward(), toCamera), 1.0f, 1e-4f);
    plate->Hide();
    EXPECT_FALSE(plateObject.ActiveSelf());
    plate->Show();
    EXPECT_TRUE(plateObject.ActiveSelf());
}

}  // namespace
