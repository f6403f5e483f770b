/*
 * Puts one shipped boss through its public calls and checks what each leaves behind: the weak spot
 * and its marker, health, reported events, state name and ragdoll. Every test starts from the boss
 * that BossFixture loads with 10 health and steps once. DamageTaken and Dead reports for that boss
 * are gathered in call order in one list, so a test can check both that they came and in which
 * sequence. Health, events and weak spot are checked right after the call, while the state name is
 * read only after a Step, because the logic animator moves on only then.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Event.h"
#include "engine/physics/Physics.h"
#include "game/common/EnemyEventChannel.h"
#include "game/shooting/DamagePointVisual.h"
#include "game/units/BossAssistant.h"
#include "game/units/BossAttack.h"
#include "game/units/LoseCamera.h"
#include "game/units/RagdollController.h"
#include "support/Checked.h"
#include "tests/game/units/BossFixture.h"

namespace {

using testing_support::Checked;

using boss_test::BossFixture;
using game::DamagePoint;

// Paths are relative to the boss object and go down the bones of the shipped template, so renaming
// a bone there breaks these lookups.
constexpr const char* ShoulderPad = "Body/Hips/Spine/Chest/UpperArmL/ShoulderPad";
constexpr const char* HeadPoint = "Body/Hips/Spine/Chest/Head";

class BossControllerTest : public BossFixture {
protected:
    void SetUp() override {
        BossFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function. Without this check
        // the next line would go on to use a boss that may still be null.
        if (HasFatalFailure()) {
            return;
        }
        channel = boss->eventChannel;
        ASSERT_NE(channel, nullptr);
        // The channel keeps a link to this fixture, so TearDown has to remove the same object and
        // method pairs that are added here.
        channel->DamageTaken().Subscribe(this, &BossControllerTest::OnDamageTaken);
        channel->Dead().Subscribe(this, &BossControllerTest::OnDead);
    }
    void TearDown() override {
        // TearDown runs even when SetUp stopped early, and then the channel may never have been
        // set.
        if (channel != nullptr) {
            channel->DamageTaken().Unsubscribe(this, &BossControllerTest::OnDamageTaken);
            channel->Dead().Unsubscribe(this, &BossControllerTest::OnDead);
        }
    }

    void OnDamageTaken(game::Unit* unit, game::TakeDamageInfo, bool) {
        // Units share the channel, so reports about others are dropped and the list tells the
        // story of this boss alone.
        if (unit == boss) {
            events.push_back("DamageTaken");
        }
    }
    void OnDead(game::Unit* unit) {
        if (unit == boss) {
            events.push_back("Dead");
        }
    }

    // Every allowed point other than the current weak spot is back to 1.
    void ExpectOnlyCurrentDoubled() {
        // With no current weak spot the comparison is false for each point, so all of them are
        // expected at 1. Points outside the allowed list are not looked at.
        for (const auto& point : boss->DamagePointsAllowed()) {
            EXPECT_EQ(point->damageMultiplier, point.Get() == boss->CurrentExtraDamagePoint() ? 2 : 1)
                << point->Object().Name();
        }
    }

    game::EnemyEventChannel* channel = nullptr;
    std::vector<std::string> events;
};

TEST_F(BossControllerTest, TheWeakSpotIsAnAllowedPointDoubledAndMarked) {
    boss->CreateExtraDamagePoint();
    DamagePoint* spot = boss->CurrentExtraDamagePoint();
    ASSERT_NE(spot, nullptr);
    EXPECT_TRUE(spot->AllowForCreateExtraDamagePoint);
    EXPECT_EQ(spot->damageMultiplier, 2);
    EXPECT_EQ(spot->Multiplier(), 2);
    ExpectOnlyCurrentDoubled();

    engine::SceneObject* marker = boss->CurrentExtraDamagePointVisual();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Name(), "ExtraDamagePoint");
    // Being a child of the point at local position zero, the marker sits exactly on it and follows
    // the bone as the body moves.
    EXPECT_EQ(marker->GetTransform().Parent(), &spot->GetTransform());
    EXPECT_EQ(marker->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(marker->GetTransform().LocalScale(), boss->extraDamagePointsScale);
    EXPECT_EQ(marker->Layer(), world.Get<engine::Physics>().NameToLayer("Effect"));
    EXPECT_NE(marker->GetComponent<game::DamagePointVisual>(), nullptr);
    auto* renderer = marker->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->mesh, engine::PrimitiveType::Sphere);
}

TEST_F(BossControllerTest, HittingTheWeakSpotMovesItAndNeverOntoTheHead) {
    boss->CreateExtraDamagePoint();
    // Forty weak-spot hits cost 80, so 1000 health keeps the boss alive through the loop. With the
    // usual 10 it would be dead after the fifth hit.
    BossHealth().Setup(1000);
    std::set<DamagePoint*> visited;
    for (int hit = 0; hit < 40; ++hit) {
        DamagePoint* old = boss->CurrentExtraDamagePoint();
        // The Ref turns false once its object is destroyed, which a raw pointer could not show. It
        // has to be taken before the shot, since the shot replaces the marker.
        engine::Ref<engine::SceneObject> oldMarker = boss->CurrentExtraDamagePointVisual();
        ASSERT_NE(old, nullptr);
        Shoot(*old);
        DamagePoint* now = boss->CurrentExtraDamagePoint();
        ASSERT_NE(now, nullptr);
        // The set keeps distinct points only, so its size at the end tells how many different
        // places were picked, however often each came up.
        visited.insert(now);
        // A new marker every time, even when the same point is picked again.
        EXPECT_FALSE(oldMarker);
        ASSERT_NE(boss->CurrentExtraDamagePointVisual(), nullptr);
        EXPECT_EQ(Checked(boss->CurrentExtraDamagePointVisual()).GetTransform().Parent(),
                  &now->GetTransform());
        EXPECT_FALSE(now->isHead);
        ExpectOnlyCurrentDoubled();
    }
    // 40 picks over a dozen and more points land on more than one.
    EXPECT_GT(visited.size(), 1u);
    // Each weak-spot hit cost 2.
    EXPECT_FLOAT_EQ(BossHealth().Value(), 1000.0f - 80.0f);
}

TEST_F(BossControllerTest, HittingAnotherPointLeavesTheWeakSpotWhereItIs) {
    boss->CreateExtraDamagePoint();
    DamagePoint* spot = boss->CurrentExtraDamagePoint();
    DamagePoint& head = PointAt(HeadPoint);
    // If the head were the weak spot, the shot below would move it and the test would prove
    // nothing.
    ASSERT_NE(&head, spot);
    Shoot(head);
    EXPECT_EQ(boss->CurrentExtraDamagePoint(), spot);
    // The shot carries damage 1 but the head costs 3, so 10 becomes 7.
    EXPECT_FLOAT_EQ(BossHealth().Value(), 7.0f);
}

TEST_F(BossControllerTest, TheKillingHitRemovesTheMarkerAndRestoresTheMultiplier) {
    boss->CreateExtraDamagePoint();
    DamagePoint* spot = boss->CurrentExtraDamagePoint();
    engine::Ref<engine::SceneObject> marker = boss->CurrentExtraDamagePointVisual();
    // Damage 1 on a doubled point costs 2, exactly the health left, so reaching zero already
    // counts as death.
    BossHealth().Setup(2);
    Shoot(*spot);

    EXPECT_FALSE(boss->IsAlive());
    // The weak spot is cleared within the killing call itself: no Step lies between the shot and
    // these checks.
    EXPECT_EQ(spot->damageMultiplier, 1);
    EXPECT_EQ(boss->CurrentExtraDamagePoint(), nullptr);
    EXPECT_FALSE(marker);
    EXPECT_EQ(events, (std::vector<std::string>{"DamageTaken", "Dead"}));
    EXPECT_EQ(boss->DeathDamageInfo().DamagePoint, spot);
    // The death is already recorded, but the state machine enters its state only on the next step.
    Step();
    EXPECT_EQ(StateName(), "Death");
    EXPECT_TRUE(Checked(boss->GetRagdoll()).IsActive());

    // A dead boss ignores further hits.
    Shoot(PointAt(HeadPoint));
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(BossControllerTest, WaitForDeathLeavesASliverOrNothingOnAnImmortalHealth) {
    struct Case {
        const char* name;
        float damageFirst;  // taken from 10 before the call
        bool immortal;
        float expected;
    };
    // In the first case 10 - 9.5 leaves 0.5, which the call then cuts to 0.1. In the second
    // nothing is taken beforehand, and the immortal health stays at 10.
    const Case cases[] = {{"half left", 9.5f, false, 0.1f}, {"immortal", 0.0f, true, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one boss, so whatever state and health the previous one left behind are
        // put back first.
        boss->Reset();
        Step();
        BossHealth().Setup(10);
        BossHealth().TakeDamage(c.damageFirst, 0.0f);
        if (c.immortal) {
            BossHealth().ActivateImmortality();
        }
        int hides = 0;
        // The connection lives for one pass of the loop and is declared after the counter it
        // refers to, so it is released first and never counts for another case.
        engine::ScopedConnection hidden = BossHealth().Hide().Connect([&hides] { ++hides; });
        boss->WaitForDeath();
        EXPECT_NEAR(BossHealth().Value(), c.expected, 1e-5f);
        EXPECT_TRUE(boss->IsAlive());
        EXPECT_EQ(hides, 1);
        Step();
        EXPECT_EQ(StateName(), "WaitForDeath");
        // The body plays at a quarter of its normal speed while it waits for the last hit.
        EXPECT_FLOAT_EQ(Body().Speed(), 0.25f);
        // Immortality would otherwise carry over into a later case on the same boss.
        BossHealth().DeactivateImmortality();
    }
}

TEST_F(BossControllerTest, WaitForDeathDoesNotBringADeadBossBack) {
    // 100 against 10 health kills at once. The call that follows must then leave both the dead
    // flag and the Death state alone.
    boss->TakeDamage(100.0f, 1.0f);
    ASSERT_FALSE(boss->IsAlive());
    boss->WaitForDeath();
    EXPECT_FALSE(boss->IsAlive());
    Step();
    EXPECT_EQ(StateName(), "Death");
}

TEST_F(BossControllerTest, ABlastTakesNoHealthAndHasNothingToPush) {
    std::vector<float> changes;
    // Only the first argument is kept, the fraction of health left: 1.0 stands for 10 of 10.
    engine::ScopedConnection changed = BossHealth().Changed().Connect(
        [&changes](float percent, bool, float) { changes.push_back(percent); });
    boss->Explode(glm::vec3(0.0f), 1000.0f);
    EXPECT_FLOAT_EQ(BossHealth().Value(), 10.0f);
    EXPECT_TRUE(boss->IsAlive());
    EXPECT_EQ(boss->Rigidbody(), nullptr);
    // The bar still hears of it.
    EXPECT_EQ(changes, std::vector<float>{1.0f});
    EXPECT_TRUE(events.empty());
}

TEST_F(BossControllerTest, TryKillWithoutADamagePointKills) {
    boss->CreateExtraDamagePoint();
    DamagePoint* spot = boss->CurrentExtraDamagePoint();
    // No damage point to read a multiplier from: the kill must not need one.
    game::TakeDamageInfo info(nullptr, {0, 2, 0}, {0, 0, 1}, 1.0f);
    // The kill works whatever health is left: the boss still has its full 10 here, and the info
    // carries a damage of just 1.
    boss->TryKill(info);
    EXPECT_FALSE(boss->IsAlive());
    EXPECT_EQ(spot->damageMultiplier, 1);
    EXPECT_EQ(boss->CurrentExtraDamagePointVisual(), nullptr);
    EXPECT_EQ(boss->DeathDamageInfo().DamagePoint, nullptr);
    // DamageTaken is missing here because this path kills directly, whereas Kill goes through a
    // damage point and reports both events.
    EXPECT_EQ(events, std::vector<std::string>{"Dead"});
    Step();
    EXPECT_EQ(StateName(), "Death");
    // A second kill is ignored.
    boss->TryKill(info);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(BossControllerTest, KillAllKillsThroughADamagePointAsAShotWould) {
    std::vector<DamagePoint*> hitPoints;
    // A second listener on the same channel, needed because the fixture's own handler records the
    // name of the event and drops the info.
    engine::ScopedConnection hits =
        channel->DamageTaken().Connect([&hitPoints](game::Unit*, game::TakeDamageInfo info, bool) {
            hitPoints.push_back(info.DamagePoint);
        });
    boss->Kill();
    EXPECT_FALSE(boss->IsAlive());
    ASSERT_EQ(hitPoints.size(), 1u);
    EXPECT_NE(hitPoints[0], nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"DamageTaken", "Dead"}));
    EXPECT_NE(boss->DeathHitPart(), nullptr);
    Step();
    EXPECT_EQ(StateName(), "Death");
    EXPECT_TRUE(Checked(boss->GetRagdoll()).IsActive());
    // Killing a dead boss adds no event, so the list keeps its two entries.
    boss->Kill();
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(BossControllerTest, ABlowWithoutABodyPartDiesFromTheCentre) {
    // The recorded Damage is the first argument as given. It is 4, although 4 on its own would
    // leave 6 of the 10 health.
    boss->TakeDamage(4.0f, 3.0f);
    EXPECT_FALSE(boss->IsAlive());
    const game::TakeDamageInfo& info = boss->DeathDamageInfo();
    // Nothing struck from any side, so the direction is the zero vector. Code that reads it must
    // not normalize it unchecked.
    EXPECT_EQ(info.Direction, glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(info.Damage, 4.0f);
    const engine::Transform* center = bossObject->GetTransform().Find("Body/Hips/Spine/Chest/CenterPoint");
    ASSERT_NE(center, nullptr);
    EXPECT_EQ(info.HitPosition, center->Position());
    // The centre marker sits on the chest bone, whose body falls first.
    EXPECT_EQ(
        info.HitPart,
        bossObject->GetTransform().Find("Body/Hips/Spine/Chest")->Object().GetComponent<engine::Rigidbody>());
    EXPECT_EQ(events, std::vector<std::string>{"Dead"});
}

TEST_F(BossControllerTest, ResetBringsADeadBossBackStandingAndIdle) {
    boss->Kill();
    // A few frames with the ragdoll active, so that the reset has a fallen body to stand up again
    // and not just a flag to clear.
    Step(3);
    ASSERT_TRUE(Checked(boss->GetRagdoll()).IsActive());
    boss->Reset();
    Step();
    EXPECT_TRUE(boss->IsAlive());
    EXPECT_TRUE(BossHealth().IsFull());
    EXPECT_FALSE(Checked(boss->GetRagdoll()).IsActive());
    EXPECT_EQ(StateName(), "Idle");
    // The attack has to come back switched off and Reloading; otherwise a boss revived in the
    // middle of a fight could strike while idle.
    EXPECT_FALSE(Checked(boss->GetAttack()).IsActive);
    EXPECT_EQ(boss->GetAttack()->CurrentState, game::BossAttack::State::Reloading);
}

TEST_F(BossControllerTest, LoadSetsTargetHealthAndWanderingPath) {
    EXPECT_EQ(boss->Target(), &player->GetTransform());
    EXPECT_EQ(BossHealth().MaxValue(), 10);
    // Loading again replaces what SetUp loaded: the maximum goes from 10 to 25, health is filled
    // to the new maximum, and the null path is taken as no path.
    boss->Load(game::LoadBossData(&player->GetTransform(), nullptr, 25));
    EXPECT_EQ(BossHealth().MaxValue(), 25);
    EXPECT_FLOAT_EQ(BossHealth().Value(), 25.0f);
    EXPECT_EQ(boss->WanderingPath(), nullptr);
}

TEST_F(BossControllerTest, TheContentGivesTheBossItsPartsAndColours) {
    EXPECT_NE(boss->GetAnimator(), nullptr);
    EXPECT_NE(boss->GetAttack(), nullptr);
    EXPECT_NE(boss->GetPoints(), nullptr);
    EXPECT_NE(boss->GetWanderBetweenPoints(), nullptr);
    EXPECT_NE(boss->GetPathFollower(), nullptr);
    EXPECT_NE(boss->GetMoveToTargetPosition(), nullptr);
    EXPECT_NE((*boss->GetPoints())[game::CharacterPointName::Center], nullptr);
    EXPECT_NE((*boss->GetPoints())[game::CharacterPointName::FinalLook], nullptr);
    EXPECT_EQ(boss->bloodColor.mode, engine::MinMaxGradient::Mode::TwoColors);
    EXPECT_NE(boss->extraDamagePointMaterial, nullptr);
    EXPECT_GT(boss->DamagePointsAllowed().size(), 1u);
    // Some points must be ruled out as weak spots and more than one must remain, or the spot would
    // have nowhere to move.
    EXPECT_LT(boss->DamagePointsAllowed().size(), boss->DamagePoints().size());
    EXPECT_EQ(StateName(), "Idle");
    EXPECT_FALSE(Checked(boss->GetRagdoll()).IsActive());
}

TEST_F(BossControllerTest, TheAttackTimerIsReadyAfterItsDelay) {
    game::BossAttack& attack = Checked(boss->GetAttack());
    // A step is a sixtieth of a second. After 20 steps the timer stands at 0.33 s, short of the
    // delay; 12 more make 32 steps or 0.53 s, just past it.
    attack.delay = 0.5f;
    attack.IsActive = true;
    attack._elapsedTime = 0.0f;
    attack.CurrentState = game::BossAttack::State::Reloading;
    Step(20);  // 0.33 s
    EXPECT_EQ(attack.CurrentState, game::BossAttack::State::Reloading);
    Step(12);
    EXPECT_EQ(attack.CurrentState, game::BossAttack::State::ReadyForAttack);
    // An inactive timer stands still.
    attack.IsActive = false;
    attack._elapsedTime = 0.0f;
    attack.CurrentState = game::BossAttack::State::Reloading;
    // 60 steps are a full second, twice the delay, so a timer that still ran would be ready by
    // now.
    Step(60);
    EXPECT_EQ(attack.CurrentState, game::BossAttack::State::Reloading);
}

TEST_F(BossControllerTest, TheLoseCameraComesUpOnTheBoss) {
    engine::SceneObject* original = content->Template("templates/rig/LoseCamera");
    ASSERT_NE(original, nullptr);
    engine::SceneObject& cameraObject = world.Instantiate(*original);
    // The copy starts inactive and shows nothing until Activate switches its object on.
    EXPECT_FALSE(cameraObject.ActiveSelf());
    auto* lose = cameraObject.GetComponent<game::LoseCamera>();
    ASSERT_NE(lose, nullptr);
    // The call is made through the interface, so the test covers the route of a caller that knows
    // only ILoseCamera.
    game::ILoseCamera& seam = *lose;
    seam.Activate(boss);
    EXPECT_TRUE(cameraObject.ActiveInHierarchy());
    engine::VirtualCamera* camera = lose->Camera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->follow.Get(), &bossObject->GetTransform());
    EXPECT_EQ(camera->lookAt.Get(), &bossObject->GetTransform());
    // The camera is live straight after Activate, without a Step in between.
    EXPECT_TRUE(camera->IsLive());
}

TEST_F(BossControllerTest, AnAssistantLeavesTheModelWhereItStands) {
    engine::SceneObject& chest = bossObject->GetTransform().Find("Body/Hips/Spine/Chest")->Object();
    engine::SceneObject& holder = scene().CreateObject("Holder", &chest.GetTransform());
    holder.GetTransform().SetLocalPosition({0.5f, 0.2f, 0.0f});
    engine::SceneObject& helper = scene().CreateObject("Helper", &holder.GetTransform());
    // The helper stays inactive while it is placed and given its component, so the assistant comes
    // to life only at SetActive(true), after its position has been noted.
    helper.SetActive(false);
    helper.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    const glm::vec3 where = helper.GetTransform().Position();
    auto* assistant = helper.AddComponent<game::BossAssistant>();
    helper.SetActive(true);
    EXPECT_TRUE(assistant->IsAlive());
    // The assistant moves from the holder up to the chest but keeps its place in the world. With
    // an unturned, unscaled holder, local (0, 1, 0) under (0.5, 0.2, 0) becomes (0.5, 1.2, 0)
    // under the chest.
    EXPECT_EQ(helper.GetTransform().Parent(), &chest.GetTransform());
    EXPECT_LT(glm::distance(helper.GetTransform().Position(), where), 1e-5f);
}

}  // namespace
