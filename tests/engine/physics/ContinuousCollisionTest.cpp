#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/Collision.h"

namespace {

constexpr float PhysicsStep = 0.02f;
constexpr float Radius = 0.05f;
constexpr float FaceX = 10.0f;  // the wall's front face; it is 0.2 thick behind it

// Remembers each contact and the physics step it came in.
class Recorder : public engine::Component {
public:
    struct Entry {
        engine::Collision collision;
        int step = 0;
    };
    const int* clock = nullptr;
    std::vector<Entry> entries;

    void OnCollisionEnter(const engine::Collision& collision) override {
        entries.push_back({collision, clock != nullptr ? *clock : -1});
    }
};

class ContinuousCollision : public testing_support::PhysicsFixture {
protected:
    struct Bullet {
        engine::SphereCollider* collider = nullptr;
        engine::Rigidbody* body = nullptr;
        Recorder* recorder = nullptr;
    };

    Bullet MakeBullet(const glm::vec3& position) {
        Bullet bullet;
        bullet.collider = &Sphere("Bullet", position, Radius);
        bullet.body = &Body(*bullet.collider);
        bullet.body->useGravity = false;
        bullet.body->continuousCollision = true;
        bullet.recorder = bullet.collider->Object().AddComponent<Recorder>();
        bullet.recorder->clock = &steps;
        return bullet;
    }

    // Physics steps, counted from 1, until the bullet has reported something or `limit` steps passed.
    void Fly(const Bullet& bullet, int limit) {
        steps = 0;
        while (steps < limit && bullet.recorder->entries.empty()) {
            ++steps;
            physics().Simulate(PhysicsStep);
        }
    }

    int steps = 0;
};

struct Shot {
    float speed;
    float degrees;  // off the wall's normal, in the vertical plane
    float startX;
    bool kinematicWall;
};

// Fast small bodies stop at the face they reach first, in the step that reaches it, whatever the speed,
// angle, starting phase within a step and kind of wall.
TEST_F(ContinuousCollision, FastSmallSphereTouchesTheFrontFaceInTheStepThatReachesIt) {
    std::vector<Shot> shots;
    for (float speed : {30.0f, 150.0f, 300.0f}) {
        for (float degrees : {0.0f, 25.0f, 50.0f}) {
            for (float startX : {0.0f, 0.37f, 1.13f}) {
                for (bool kinematic : {false, true}) {
                    shots.push_back({speed, degrees, startX, kinematic});
                }
            }
        }
    }
    Step();
    float lane = 0.0f;
    for (const Shot& shot : shots) {
        SCOPED_TRACE(testing::Message() << "speed " << shot.speed << ", " << shot.degrees << " deg, from x "
                                        << shot.startX << (shot.kinematicWall ? ", kinematic wall" : ""));
        lane += 20.0f;  // each shot in a lane of its own
        const float slope = std::tan(glm::radians(shot.degrees));
        const float startY = -slope * (FaceX - Radius - shot.startX);  // touches near y = 0
        auto& wall = Box("Wall", {FaceX + 0.1f, 0.0f, lane}, {0.2f, 6.0f, 6.0f});
        if (shot.kinematicWall) {
            Body(wall, true);
        }
        Bullet bullet = MakeBullet({shot.startX, startY, lane});
        const glm::vec3 direction(std::cos(glm::radians(shot.degrees)), std::sin(glm::radians(shot.degrees)),
                                  0);
        bullet.body->SetVelocity(direction * shot.speed);
        physics().SyncTransforms();

        // The centre reaches x = FaceX - Radius during this step.
        const float perStep = direction.x * shot.speed * PhysicsStep;
        const int expectedStep = static_cast<int>(std::ceil((FaceX - Radius - shot.startX) / perStep));
        Fly(bullet, expectedStep + 3);

        ASSERT_EQ(bullet.recorder->entries.size(), 1u);
        const Recorder::Entry& hit = bullet.recorder->entries[0];
        EXPECT_EQ(hit.step, expectedStep);
        EXPECT_EQ(hit.collision.collider, &wall);
        EXPECT_EQ(hit.collision.thisCollider, bullet.collider);
        EXPECT_NEAR(hit.collision.contact.point.x, FaceX, 1e-3f);
        EXPECT_NEAR(hit.collision.contact.point.y, 0.0f, 1e-2f);
        EXPECT_NEAR(hit.collision.contact.point.z, lane, 1e-3f);
        EXPECT_NEAR(hit.collision.contact.normal.x, -1.0f, 1e-3f);
        EXPECT_GT(hit.collision.relativeVelocity.x, 0.9f * perStep / PhysicsStep);
        // Put back where it touched, not left inside the wall.
        EXPECT_NEAR(bullet.body->GetTransform().Position().x, FaceX - Radius, 1e-3f);

        // The next steps resolve the contact: it never ends up behind the wall or reports again.
        for (int i = 0; i < 5; ++i) {
            physics().Simulate(PhysicsStep);
        }
        EXPECT_LT(bullet.body->GetTransform().Position().x, FaceX);
        EXPECT_EQ(bullet.recorder->entries.size(), 1u);
        wall.Object().Destroy();
        bullet.collider->Object().Destroy();
    }
}

// The pooled-bullet cycle: switched off after its hit, moved back, switched on and fired again.
TEST_F(ContinuousCollision, ReusedBodyHitsAgainEveryTime) {
    auto& wall = Box("Wall", {FaceX + 0.1f, 0.0f, 0.0f}, {0.2f, 6.0f, 6.0f});
    Body(wall, true);
    Bullet bullet = MakeBullet({0.0f, 0.0f, 0.0f});
    engine::SceneObject& object = bullet.collider->Object();
    Step();
    for (int shot = 0; shot < 4; ++shot) {
        SCOPED_TRACE(testing::Message() << "shot " << shot);
        object.GetTransform().SetPosition({0.1f * static_cast<float>(shot), 0.3f, 0.0f});
        object.SetActive(true);
        EXPECT_TRUE(bullet.collider->InWorld());
        bullet.body->SetVelocity({150.0f, 0.0f, 0.0f});
        Fly(bullet, 10);
        ASSERT_EQ(bullet.recorder->entries.size(), 1u);
        EXPECT_EQ(bullet.recorder->entries[0].collision.collider, &wall);
        EXPECT_NEAR(bullet.recorder->entries[0].collision.contact.point.x, FaceX, 1e-3f);
        EXPECT_NEAR(bullet.recorder->entries[0].collision.contact.point.y, 0.3f, 1e-3f);
        EXPECT_EQ(bullet.collider->AttachedRigidbody(), bullet.body);

        object.SetActive(false);
        EXPECT_FALSE(bullet.collider->InWorld());
        EXPECT_EQ(bullet.collider->AttachedRigidbody(), nullptr);
        bullet.recorder->entries.clear();
        // Disabled, it is out of the world: nothing finds it and stepping leaves it alone.
        engine::RaycastHit hit;
        EXPECT_FALSE(physics().Raycast({9.0f, 0.3f, 0.0f}, {1, 0, 0}, hit, 0.95f));
        physics().Simulate(PhysicsStep);
    }
}

}  // namespace
