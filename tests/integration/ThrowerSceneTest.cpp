// The shipped thrower in a small yard: it walks up over the baked navmesh, stops at its attack
// distance and throws rocks that each cost the player one health; a head shot drops it as a ragdoll
// with the dead look.
#include <gtest/gtest.h>

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/EnemyEventChannel.h"
#include "game/common/GameResultEventChannel.h"
#include "game/common/Health.h"
#include "game/common/PlayerEventsChannel.h"
#include "game/foundation/PoolManager.h"
#include "game/shooting/DamagePoint.h"
#include "game/shooting/Projectile.h"
#include "game/units/EnemyAnimator.h"
#include "game/units/EnemyShootingController.h"
#include "game/units/NavMeshMovement.h"
#include "game/units/Player.h"
#include "game/units/RagdollController.h"
#include "game/units/SingleEnemy.h"
#include "game/units/SingleEnemyStateMachine.h"
#include "support/Checked.h"
#include "tests/integration/RealContentFixture.h"

namespace {

using testing_support::Checked;

// Plays fights between one enemy built from a content template and a player assembled in code.
// SetUp prepares the yard, the pool and the player before the enemy, since the enemy is loaded
// with the finished player. Event connections made there fill the death list, the damage count and
// the landing points. The tests order an advance with MoveToPlayer, let simulated time pass, then
// compare state names, health and those records.
constexpr const char* HeadPath = "Body/Hips/Spine/Chest/Head";
// The enemy starts this far along z. With an attack distance of 14 it has 30 - 14 = 16 units to
// walk.
constexpr float StartDistance = 30.0f;

class ThrowerSceneTest : public testing_support::RealContentFixture {
protected:
    ThrowerSceneTest() : RealContentFixture("longshot-thrower") {}

    void SetUp() override {
        ASSERT_TRUE(content->Ok()) << (content->Errors().empty() ? "" : content->Errors()[0].ToString());
        // The yard: a ground collider that its surface bakes when it wakes.
        auto& yard = scene().CreateObject("ThrowerYard");
        // Kept inactive until the size, the key and the ground collider are in place, so the bake
        // at activation finds them all.
        yard.SetActive(false);
        auto* surface = yard.AddComponent<engine::NavMeshSurface>();
        surface->size = {80.0f, 20.0f, 80.0f};
        surface->levelKey = "tests/ThrowerYard";
        auto& ground = scene().CreateObject("Ground", &yard.GetTransform());
        // A box one unit high centred at -0.5 has its top at y = 0, the height the enemy is placed
        // at.
        ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        ground.AddComponent<engine::BoxCollider>()->size = {80.0f, 1.0f, 80.0f};
        auto& enemies = scene().CreateObject("Enemies", &yard.GetTransform());
        yard.SetActive(true);

        scene().CreateObject("Pool").AddComponent<game::PoolManager>();

        auto& playerObject = scene().CreateObject("Player");
        // Inactive while it is wired, so the player component wakes with its health, centre point
        // and channels already there.
        playerObject.SetActive(false);
        playerObject.AddComponent<game::Health>();
        player = playerObject.AddComponent<game::Player>();
        auto& centre = scene().CreateObject("CenterPoint", &playerObject.GetTransform());
        centre.GetTransform().SetLocalPosition({0.0f, 1.4f, 0.0f});
        player->centerPoint = &centre.GetTransform();
        player->eventsChannel = content->Get<game::PlayerEventsChannel>("settings/PlayerEventsChannel");
        player->gameResultEventChannel =
            content->Get<game::GameResultEventChannel>("settings/GameResultEventChannel");
        // SetUp connects to this channel further down, so a missing asset has to stop it here; a
        // fatal failure in SetUp also skips the test body.
        ASSERT_NE(player->eventsChannel, nullptr);
        playerObject.SetActive(true);
        // Ten health outlasts the three rocks of the first test: 10 - 3 = 7.
        player->SetHealth(10);

        engine::SceneObject* prefab = content->Template("templates/characters/Thrower");
        ASSERT_NE(prefab, nullptr);
        engine::SceneObject& copy = world.Instantiate(
            *prefab, {0.0f, 0.0f, StartDistance}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &enemies.GetTransform());
        thrower = copy.GetComponent<game::SingleEnemy>();
        ASSERT_NE(thrower, nullptr);
        thrower->Load(*player);

        auto* channel = content->Get<game::EnemyEventChannel>("settings/EnemyEventChannel");
        // Compared by pointer: if the template referred to another channel object, the connection
        // below would hear no deaths.
        ASSERT_EQ(thrower->eventChannel, channel);
        deaths = channel->Dead().Connect([this](game::Unit* unit) { dead.push_back(unit); });
        playerHits = player->eventsChannel->DamageTaken().Connect([this] { ++playerDamage; });
        // Objects of other kinds can return to the pool too, so the cast keeps projectiles alone.
        // The position is read at the moment of return, which is where the rock ended its flight.
        landed = game::PoolObject::Pushed(world).Connect([this](game::PoolObject* object) {
            if (dynamic_cast<game::Projectile*>(object) != nullptr) {
                landings.push_back(object->GetTransform().Position());
            }
        });
        Step();
    }

    std::string State() const { return Checked(thrower->GetStateMachine()).StateName(); }
    float PlayerHealth() const { return Checked(player->GetHealth()).Value(); }
    // Drops the height, so lengths are measured along the ground: (3, 1, 4) gives 5.
    static glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

    game::Player* player = nullptr;
    game::SingleEnemy* thrower = nullptr;
    std::vector<game::Unit*> dead;
    std::vector<glm::vec3> landings;
    int playerDamage = 0;
    // The connections are declared after the lists and the counter their lambdas write to. Members
    // are destroyed in reverse order, so the connections go first.
    engine::ScopedConnection deaths;
    engine::ScopedConnection playerHits;
    engine::ScopedConnection landed;
};

TEST_F(ThrowerSceneTest, ItWalksUpStopsAtItsDistanceAndEveryRockCostsOneHealth) {
    ASSERT_EQ(State(), "Idle");
    ASSERT_NE(Checked(thrower->Movement()).Agent(), nullptr);
    EXPECT_TRUE(Checked(Checked(thrower->Movement()).Agent()).IsOnNavMesh());
    const float attackDistance = thrower->Tuning().AttackDistance;
    // Pins the shipped tuning, as the timings and distances below are chosen for 14.
    EXPECT_FLOAT_EQ(attackDistance, 14.0f);

    thrower->GetStateMachine()->MoveToPlayer();
    ASSERT_TRUE(StepUntil([&] { return State() == "MoveToPlayer"; }, 0.5));
    StepSeconds(1.0);
    EXPECT_TRUE(Checked(Checked(thrower->Animator()).Animator()).GetBool(game::EnemyAnimator::IsMoving));
    // One second of walking must bring it nearer than 29 units, measured from the origin, where
    // the player stands.
    EXPECT_LT(glm::length(Flat(thrower->GetTransform().Position())), StartDistance - 1.0f) << "it walks";

    // About 16 units in at most 20 seconds, so an average of 0.8 units a second is enough.
    ASSERT_TRUE(StepUntil([&] { return State() == "Attack"; }, 20.0));
    EXPECT_NEAR(glm::length(Flat(thrower->GetTransform().Position())), attackDistance, 0.6f);
    // Standing still means the agent is switched off, not merely slow, and the walking flag is
    // cleared with it.
    EXPECT_FALSE(Checked(Checked(thrower->Movement()).Agent()).Enabled());
    EXPECT_FALSE(Checked(Checked(thrower->Animator()).Animator()).GetBool(game::EnemyAnimator::IsMoving));
    EXPECT_FLOAT_EQ(PlayerHealth(), 10.0f);

    // Start delay up to 1.5 s, a rock every 3 s, 1.1 s of flight: three land within 9 s.
    ASSERT_TRUE(StepUntil([&] { return landings.size() >= 3; }, 12.0));
    // The wait ends at the third landing, at the latest after 1.5 + 2 * 3 + 1.1 = 8.6 seconds. The
    // fourth rock is still about 3 seconds away, so exactly three health are gone.
    EXPECT_FLOAT_EQ(PlayerHealth(), 7.0f);
    EXPECT_EQ(playerDamage, 3);
    for (const glm::vec3& at : landings) {
        EXPECT_LT(glm::distance(at, player->CenterPoint().Position()), 0.05f) << "it lands on the player";
    }
    EXPECT_TRUE(Checked(thrower->Shooting()).IsActive());
    EXPECT_TRUE(thrower->IsAlive());
    EXPECT_TRUE(dead.empty());
    // A warning or error captured during the fight fails the test even when the behaviour above
    // was right.
    for (const auto& record : world.GetLog().Captured()) {
        EXPECT_LT(record.level, engine::LogLevel::Warning) << record.text;
    }
}

TEST_F(ThrowerSceneTest, AHeadShotDropsItAsARagdollWithTheDeadLook) {
    // Shot the moment it stands at its distance, before its first rock leaves the hand.
    thrower->GetStateMachine()->MoveToPlayer();
    ASSERT_TRUE(StepUntil([&] { return State() == "Attack"; }, 20.0));

    // The path runs from the enemy's root through its bones, so a renamed bone stops the test
    // here.
    engine::Transform& head = Checked(thrower->GetTransform().Find(HeadPath));
    auto* point = head.Object().GetComponent<game::DamagePoint>();
    ASSERT_NE(point, nullptr);
    ASSERT_TRUE(point->isHead);
    // A copied value, because head is a live reference that moves along with the falling body.
    const glm::vec3 headBefore = head.Position();
    // From the player towards the enemy, as a bullet flies.
    point->TakeDamage(game::TakeDamageInfo(head.Object().GetComponent<engine::Rigidbody>(), head.Position(),
                                           glm::normalize(head.Position() - player->CenterPoint().Position()),
                                           1.0f));
    // Read without a step in between: the death and its event must come from the TakeDamage call
    // itself. The state name is read a second later.
    EXPECT_FALSE(thrower->IsAlive());
    EXPECT_EQ(dead, std::vector<game::Unit*>{thrower});

    StepSeconds(1.0);
    EXPECT_EQ(State(), "Death");
    ASSERT_NE(thrower->Ragdoll(), nullptr);
    EXPECT_TRUE(Checked(thrower->Ragdoll()).IsActive());
    EXPECT_FALSE(Checked(Checked(thrower->Animator()).Animator()).Enabled())
        << "the ragdoll took the body over";
    // The enemy stands on the positive z side of the player, so flying away from the shot means a
    // growing z.
    EXPECT_GT(head.Position().z - headBefore.z, 0.1f) << "thrown away from the shot";
    EXPECT_LT(head.Position().y, headBefore.y - 0.5f) << "and down";
    EXPECT_FALSE(Checked(Checked(thrower->Movement()).Agent()).Enabled());

    std::vector<engine::MeshRenderer*> renderers;
    thrower->Object().GetTransform().Find("Body")->Object().GetComponentsInChildren(renderers, true);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(renderers.empty());
    for (const engine::MeshRenderer* renderer : renderers) {
        ASSERT_NE(renderer->SharedMaterial(), nullptr);
        EXPECT_EQ(renderer->SharedMaterial()->Id(), "materials/EnemyDead") << renderer->Object().Name();
    }

    // A second hit, this time without a rigidbody, and an explosion strike the dead body. With the
    // second stepped above, five seconds pass after the death, while a first rock would have
    // landed within 1.5 + 1.1 = 2.6.
    point->TakeDamage(game::TakeDamageInfo(nullptr, head.Position(), {0.0f, 0.0f, 1.0f}, 1.0f));
    thrower->Explode(glm::vec3(0.0f), 5.0f);
    StepSeconds(4.0);
    EXPECT_EQ(dead.size(), 1u) << "Dead is raised once";
    EXPECT_FLOAT_EQ(PlayerHealth(), 10.0f) << "a dead thrower throws no more";
    EXPECT_FALSE(Checked(thrower->Shooting()).IsActive());
}

}  // namespace
