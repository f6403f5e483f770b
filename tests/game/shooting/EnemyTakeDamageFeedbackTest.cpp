/*
 * Raises damage events on an EnemyEventChannel and checks which feedback answers: a pooled "Blood"
 * effect, and for head shots on ordinary enemies also an "x3" label on the canvas. Hit sends the
 * event, the pool's Popped signal counts the effects, and Labels reads what the canvas currently
 * shows. The rig and both templates are built in the fixture's constructor, so each test only has
 * to send hits.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/EnemyEventChannel.h"
#include "game/common/Unit.h"
#include "game/foundation/PoolEffect.h"
#include "game/foundation/PoolManager.h"
#include "game/shooting/AnimatedTextFeedback.h"
#include "game/shooting/EffectFeedback.h"
#include "game/shooting/EnemyTakeDamageFeedback.h"
#include "game/shooting/IShootBoss.h"
#include "game/ui/AnimatedText.h"
#include "support/WorldFixture.h"

namespace {

// A unit that also implements IShootBoss, which sets it apart from the plain Unit used as the
// enemy. The fixed answers are fillers: the tests depend on its type, not on its health.
class TestBoss : public game::Unit, public game::IShootBoss {
public:
    float HealthValue() const override { return 5.0f; }
    bool IsAlive() const override { return true; }
    void WaitForDeath() override {}
};

// An enemy feedback wired like the gameplay scene's: a hit effect and the "x3" head-shot label on a canvas
// seen through a main camera at the origin looking down +z.
class EnemyTakeDamageFeedbackTest : public testing_support::WorldFixture {
protected:
    EnemyTakeDamageFeedbackTest() {
        scene().CreateObject("Pool").AddComponent<game::PoolManager>();
        engine::SceneObject& cameraObject = scene().CreateObject("Camera");
        // Camera::Main finds the camera by this tag, and the test needs it to project the hit
        // point.
        cameraObject.SetTag(engine::Camera::MainCameraTag);
        cameraObject.AddComponent<engine::Camera>();

        engine::SceneObject& canvas = scene().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::RectTransform>();

        engine::SceneObject& label = world.Templates().CreateObject("HeadShot");
        label.AddComponent<engine::RectTransform>();
        auto* textTemplate = label.AddComponent<game::AnimatedText>();
        engine::SceneObject& caption = world.Templates().CreateObject("Caption");
        // The text sits on a child while AnimatedText and the placed rectangle are on the label's
        // root; that is why the position test climbs from the Text to its parent.
        caption.GetTransform().SetParent(&label.GetTransform(), false);
        caption.AddComponent<engine::RectTransform>();
        caption.AddComponent<engine::Text>()->text = "x3";

        engine::SceneObject& blood = world.Templates().CreateObject("Blood");
        auto* effectTemplate = blood.AddComponent<game::PoolEffect>();

        engine::SceneObject& rig = scene().CreateObject("Feedbacks");
        effect = rig.AddComponent<game::EffectFeedback>();
        effect->effect = effectTemplate;
        text = rig.AddComponent<game::AnimatedTextFeedback>();
        text->text = textTemplate;
        text->container = &canvas.GetTransform();
        feedback = rig.AddComponent<game::EnemyTakeDamageFeedback>();
        feedback->effectFeedback = effect;
        feedback->animatedTextFeedback = text;
        feedback->eventChannel = &channel;
        feedback->SetEnabled(false);  // subscribe once the channel is set
        feedback->SetEnabled(true);

        enemy = scene().CreateObject("Enemy").AddComponent<game::Unit>();
        boss = scene().CreateObject("Boss").AddComponent<TestBoss>();
        // Counts pops of "Blood" alone, so that other pooled objects cannot raise the number.
        popped = game::PoolObject::Popped(world).Connect(
            [this](game::PoolObject* object) { effects += object->Object().Name() == "Blood" ? 1 : 0; });
        Step();
    }
    // Gathers the texts under the canvas's active children. Inactive children are skipped because
    // a label that is switched off is not on show.
    std::vector<engine::Text*> Labels() {
        std::vector<engine::Text*> shown;
        for (engine::Transform* child : text->container->Children()) {
            if (child->Object().ActiveSelf()) {
                child->Object().GetComponentsInChildren(shown);
            }
        }
        return shown;
    }
    int Effects() const { return effects; }
    void Hit(game::Unit* unit, bool isHead) {
        // Each hit lands at (0, 1, 10), the point that the label test projects for itself.
        channel.CallDamageTaken(unit, game::TakeDamageInfo(nullptr, {0, 1, 10}, {0, 0, 1}, 1.0f), isHead);
    }

    game::EnemyEventChannel channel;
    game::EffectFeedback* effect = nullptr;
    game::AnimatedTextFeedback* text = nullptr;
    game::EnemyTakeDamageFeedback* feedback = nullptr;
    game::Unit* enemy = nullptr;
    TestBoss* boss = nullptr;
    int effects = 0;
    engine::ScopedConnection popped;
};

TEST_F(EnemyTakeDamageFeedbackTest, AHeadShotOnAnEnemyShowsTheEffectAndTheLabelWhereTheHitShows) {
    Hit(enemy, true);
    EXPECT_EQ(Effects(), 1);
    const std::vector<engine::Text*> labels = Labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->text, "x3");

    // The label sits over the hit's screen point (canvas units from the bottom-left corner).
    auto* rect = labels[0]->Object().GetTransform().Parent()->Object().GetComponent<engine::RectTransform>();
    // The expected place is worked out apart from the feedback: project the hit to pixels, then
    // divide by the canvas scale. At a scale of 2, for example, a pixel x of 540 would be 270
    // canvas units.
    const glm::vec3 screen = engine::Camera::Main(world)->WorldToScreenPoint({0, 1, 10});
    const float scale = text->container->Object().GetComponent<engine::Canvas>()->ScaleFactor(
        glm::vec2(world.Get<engine::Screen>().Size()));
    EXPECT_NEAR(rect->anchoredPosition.x, screen.x / scale, 1e-3f);
    EXPECT_NEAR(rect->anchoredPosition.y, screen.y / scale, 1e-3f);
    EXPECT_GT(rect->anchoredPosition.y, 960.0f);  // above the middle: the hit is above the eye
}

TEST_F(EnemyTakeDamageFeedbackTest, BodyShotsAndBossHeadShotsShowOnlyTheEffect) {
    Hit(enemy, false);
    Hit(boss, true);
    // One effect for each hit: neither the head flag nor the boss type holds back the effect, only
    // the label.
    EXPECT_EQ(Effects(), 2);
    EXPECT_TRUE(Labels().empty());
}

TEST_F(EnemyTakeDamageFeedbackTest, ASwitchedOffEffectAndADisabledFeedbackShowNothing) {
    // The feedback still listens here, so this part tests the effect's own switch.
    effect->isEnabled = false;
    Hit(enemy, false);
    EXPECT_EQ(Effects(), 0);
    feedback->SetEnabled(false);
    // Switched on again before the next hit, so that the disabled feedback is the only reason left
    // for nothing to show.
    effect->isEnabled = true;
    Hit(enemy, true);
    EXPECT_EQ(Effects(), 0);
    // The last hit was a head shot on an ordinary enemy, which would have brought up a label had
    // the feedback been listening.
    EXPECT_TRUE(Labels().empty());
}

}  // namespace
