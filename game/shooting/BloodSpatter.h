#pragma once

#include <glm/glm.hpp>
#include <random>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleValues.h"
#include "engine/render/SpatterSet.h"
#include "game/common/TakeDamageInfo.h"

namespace engine {
struct RaycastHit;
}

namespace game {

class EnemyEventChannel;
class Unit;

// Blood where a bullet strikes a body: a short burst of drops thrown on along the bullet's flight that
// fall under gravity, and a dark splat where each lands on the ground, a wall or a prop, lying flat on
// it. A head shot throws more, bigger drops. Drops and splats live in a fixed-size spatter set, so hits
// never allocate; a drop that lands on nothing it may mark is gone after `dropLifetime` seconds.
class BloodSpatter : public engine::Component {
public:
    static constexpr const char* TypeName = "BloodSpatter";

    engine::Ref<engine::SpatterSet> spatter;
    EnemyEventChannel* eventChannel = nullptr;
    int bodyDrops = 9;
    int headDrops = 16;
    // Metres per second along the bullet, and the half-angle (degrees) they scatter within.
    engine::MinMaxFloat dropSpeed{2.0f, 5.5f};
    float spreadAngle = 32.0f;
    engine::MinMaxFloat dropSize{0.025f, 0.05f};
    // A splat's radius; a head shot's drops and splats are `headScale` times bigger.
    engine::MinMaxFloat splatRadius{0.1f, 0.24f};
    float headScale = 1.5f;
    engine::MinMaxGradient color{engine::Color{0.48f, 0.04f, 0.04f, 1.0f},
                                 engine::Color{0.66f, 0.07f, 0.08f, 1.0f}};
    // Splats are darker than the drops that make them: blood soaks in.
    float splatDarkening = 0.6f;
    float dropLifetime = 2.0f;
    // What drops may land on and mark. A body that moves on its own (a rolling barrel, a ragdoll) is
    // never marked: the splat would hang in the air behind it.
    engine::LayerMask landOn = engine::LayerMask::Of({"Default", "InteractiveIgnoreEnemy"});

    void Reflect(engine::Fields& fields) override;

    // Throws a burst from `origin` along `direction` (a unit vector) in `tint`.
    void Burst(const glm::vec3& origin, const glm::vec3& direction, bool head,
               const engine::MinMaxGradient& tint);
    void Burst(const glm::vec3& origin, const glm::vec3& direction, bool head) {
        Burst(origin, direction, head, color);
    }

    // Moves every drop on by `dt` seconds, splatting those that reach a surface (the update does this).
    void Step(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void OnDamageTaken(Unit* unit, TakeDamageInfo info, bool isHead);
    void Land(engine::SpatterSet& set, engine::SpatterSet::Drop& drop, const engine::RaycastHit& hit);
    float Random01();

    std::minstd_rand _random{0x5EEDu};
    int _mask = 0;
};

}  // namespace game
