/*
 * Turns damage events into flying drops and then into splats. While enabled, the component listens
 * to the event channel; each hit makes Burst add drops to the spatter set, and every update Step
 * ages and moves the live ones. A drop that meets a surface within its step goes to Land, which
 * removes it and may leave a splat. The layer mask is worked out on enabling, so a later change to
 * `landOn` waits for the next enable.
 */
#include "game/shooting/BloodSpatter.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsQuery.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/EnemyEventChannel.h"

namespace game {
namespace {

constexpr glm::vec3 Gravity{0.0f, -9.81f, 0.0f};
constexpr float RayBack = 0.1f;

engine::Color Darker(engine::Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

// Two unit vectors at right angles to `axis` (a unit vector).
void Across(const glm::vec3& axis, glm::vec3& u, glm::vec3& v) {
    // An axis close to vertical would give a cross product near zero with the up vector, so the x
    // axis stands in once |y| reaches 0.9.
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    u = glm::normalize(glm::cross(axis, helper));
    // Already of unit length, since both factors are unit vectors at right angles.
    v = glm::cross(axis, u);
}

}  // namespace

void BloodSpatter::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, spatter);
    LONGSHOT_FIELD(fields, eventChannel);
    LONGSHOT_FIELD(fields, bodyDrops, {0, 1000});
    LONGSHOT_FIELD(fields, headDrops, {0, 1000});
    LONGSHOT_FIELD(fields, dropSpeed, {0, 1000});
    LONGSHOT_FIELD(fields, spreadAngle, {0, 180});
    LONGSHOT_FIELD(fields, dropSize, {0.001, 10});
    LONGSHOT_FIELD(fields, splatRadius, {0.001, 10});
    LONGSHOT_FIELD(fields, headScale, {0.1, 10});
    LONGSHOT_FIELD(fields, color);
    LONGSHOT_FIELD(fields, splatDarkening, {0, 1});
    LONGSHOT_FIELD(fields, dropLifetime, {0.01, 100});
    LONGSHOT_FIELD(fields, landOn);
}

void BloodSpatter::OnEnable() {
    // The layer names are looked up once: hits come every frame of a fight.
    const engine::Physics* physics = GetWorld().Find<engine::Physics>();
    _mask = physics != nullptr ? physics->MaskOf(landOn) : 0;
    if (eventChannel != nullptr) {
        eventChannel->DamageTaken().Subscribe(this, &BloodSpatter::OnDamageTaken);
    }
}

void BloodSpatter::OnDisable() {
    if (eventChannel != nullptr) {
        eventChannel->DamageTaken().Unsubscribe(this, &BloodSpatter::OnDamageTaken);
    }
}

void BloodSpatter::OnUpdate() {
    Step(GetWorld().GetTime().DeltaTime());
}

void BloodSpatter::OnDamageTaken(Unit* /*unit*/, TakeDamageInfo info, bool isHead) {
    Burst(info.HitPosition, info.Direction, isHead);
}

float BloodSpatter::Random01() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(_random);
}

void BloodSpatter::Burst(const glm::vec3& origin, const glm::vec3& direction, bool head,
                         const engine::MinMaxGradient& tint) {
    engine::SpatterSet* set = spatter.Get();
    const float length = glm::length(direction);
    // Written as a negated comparison so that a NaN length is turned away too, before the
    // division.
    if (set == nullptr || !(length > 1e-6f)) {
        return;
    }
    const glm::vec3 forward = direction / length;
    glm::vec3 u;
    glm::vec3 v;
    Across(forward, u, v);
    const int count = head ? headDrops : bodyDrops;
    const float scale = head ? headScale : 1.0f;
    const float maxSpread = glm::radians(spreadAngle);
    for (int i = 0; i < count; ++i) {
        // The square root spreads drops about evenly over the disc instead of crowding its middle:
        // a draw of 0.25 gives half the angle, 16 of 32 degrees, so a quarter of the drops fall
        // inside it.
        const float spread = maxSpread * std::sqrt(Random01());
        const float around = glm::two_pi<float>() * Random01();
        const glm::vec3 heading =
            forward * std::cos(spread) + (u * std::cos(around) + v * std::sin(around)) * std::sin(spread);
        set->AddDrop(origin, heading * dropSpeed.Pick(Random01()), dropSize.Pick(Random01()) * scale,
                     tint.Pick(Random01()));
    }
}

void BloodSpatter::Step(float dt) {
    engine::SpatterSet* set = spatter.Get();
    if (set == nullptr || dt <= 0.0f) {
        return;
    }
    engine::Physics* physics = GetWorld().Find<engine::Physics>();
    for (engine::SpatterSet::Drop& drop : set->Drops()) {
        if (!drop.live) {
            continue;
        }
        // Age is checked before the move, so an expired drop leaves no splat.
        drop.age += dt;
        if (drop.age >= dropLifetime) {
            set->Kill(drop);
            continue;
        }
        const glm::vec3 from = drop.position;
        // Velocity changes before position, so the step already includes this frame's gravity.
        drop.velocity += Gravity * dt;
        const glm::vec3 step = drop.velocity * dt;
        drop.position += step;
        const float distance = glm::length(step);
        if (physics == nullptr || !(distance > 1e-6f)) {
            continue;
        }
        // The ray starts a little behind the drop: a ray that starts within a box's collision margin of
        // its face does not see the face, and a drop's step is only a few centimetres.
        const glm::vec3 heading = step / distance;
        engine::RaycastHit hit;
        // Reaches just to the drop's new position: a step of 0.05 is cast as 0.15 from 0.1 behind.
        if (physics->Raycast(from - heading * RayBack, heading, hit, distance + RayBack, _mask,
                             engine::QueryTriggerInteraction::Ignore)) {
            Land(*set, drop, hit);
        }
    }
}

void BloodSpatter::Land(engine::SpatterSet& set, engine::SpatterSet::Drop& drop,
                        const engine::RaycastHit& hit) {
    // Removed first, so the drop ends here even when the checks below leave no mark.
    set.Kill(drop);
    if (hit.rigidbody != nullptr && !hit.rigidbody->isKinematic) {
        return;
    }
    const float normalLength = glm::length(hit.normal);
    if (!(normalLength > 1e-6f)) {
        return;
    }
    // Splat size follows drop size: sizes 0.025 to 0.05 have a mean of 0.0375, so a head shot's
    // 0.075 drop doubles the picked radius. The floor avoids dividing by zero.
    const float meanDrop = std::max(1e-4f, 0.5f * (dropSize.min + dropSize.max));
    const float radius = splatRadius.Pick(Random01()) * (drop.size / meanDrop);
    set.AddSplat(hit.point, hit.normal / normalLength, radius, glm::two_pi<float>() * Random01(),
                 Darker(drop.color, splatDarkening), static_cast<std::uint32_t>(_random()));
}

}  // namespace game
