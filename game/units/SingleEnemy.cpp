/*
 * Turns hits, blows and blasts into lost health and, once the health runs out, into one death.
 * OnCreate gathers the components the other methods use, and OnEnable ties the damage points to
 * ApplyDamage. Each source of damage first checks that the enemy lives, lowers the health, then
 * asks the health again whether to go on to death. A death starts the ragdoll first and ends in
 * Die, which tells the state machine and then the event channel. Kill takes the same road by
 * sending a lethal hit through a damage point.
 */
#include "game/units/SingleEnemy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/common/EnemyEventChannel.h"
#include "game/foundation/QuaternionExtension.h"
#include "game/units/EnemyAnimator.h"
#include "game/units/EnemyPainter.h"
#include "game/units/EnemyShootingController.h"
#include "game/units/NavMeshMovement.h"
#include "game/units/Player.h"
#include "game/units/RagdollController.h"
#include "game/units/SingleEnemyStateMachine.h"

namespace game {

void SingleEnemy::Reflect(engine::Fields& fields) {
    Unit::Reflect(fields);
    LONGSHOT_FIELD(fields, Settings);
    LONGSHOT_FIELD(fields, eventChannel);
    LONGSHOT_FIELD(fields, objectsToHide);
    LONGSHOT_FIELD(fields, center);
}

void SingleEnemy::OnCreate() {
    Unit::OnCreate();
    if (Settings == nullptr) {
        GetWorld().GetLog().Warning("SingleEnemy '{}' has no settings; it uses the defaults",
                                    Object().Name());
    }
    _health = Object().GetComponent<Health>();
    // Setup below needs a health component, so one is added when the object carries none.
    if (!_health) {
        _health = Object().AddComponent<Health>();
    }
    _health->Setup(Tuning().Health);

    std::vector<DamagePoint*> points;
    Object().GetComponentsInChildren(points, true);
    _damagePoints.assign(points.begin(), points.end());

    _stateMachine = Object().GetComponent<SingleEnemyStateMachine>();
    if (SingleEnemyStateMachine* machine = _stateMachine.Get()) {
        machine->Initialize();
    }
    _animator = Object().GetComponentInChildren<EnemyAnimator>(true);
    _ragdoll = Object().GetComponentInChildren<RagdollController>(true);
    if (RagdollController* ragdoll = _ragdoll.Get()) {
        ragdoll->Initialize(true);
    }
    _shooting = Object().GetComponent<EnemyShootingController>();
    _painter = Object().GetComponent<EnemyPainter>();
    _movement = Object().GetComponent<NavMeshMovement>();
    if (NavMeshMovement* movement = _movement.Get()) {
        movement->Initialize();
        movement->Setup(Tuning().MovementSpeed);
        // It only stands as an obstacle while it attacks; until then its agent walks where it stands.
        movement->DeactivateObstacle();
    }
}

void SingleEnemy::OnEnable() {
    for (const engine::Ref<DamagePoint>& ref : _damagePoints) {
        if (DamagePoint* point = ref.Get()) {
            point->DamageTaken().Subscribe(this, &SingleEnemy::ApplyDamage);
        }
    }
}

// Mirrors OnEnable, so enabling again does not leave two subscriptions on a point. While disabled
// the enemy gets no hits from its points, but blows and blasts still land because they call it
// directly.
void SingleEnemy::OnDisable() {
    for (const engine::Ref<DamagePoint>& ref : _damagePoints) {
        if (DamagePoint* point = ref.Get()) {
            point->DamageTaken().Unsubscribe(this, &SingleEnemy::ApplyDamage);
        }
    }
}

// Also false when there is no health component, as before OnCreate has run.
bool SingleEnemy::IsAlive() const {
    const Health* health = _health.Get();
    return health != nullptr && health->IsAlive();
}

engine::Rigidbody* SingleEnemy::Rigidbody() const {
    const RagdollController* ragdoll = _ragdoll.Get();
    return ragdoll != nullptr ? ragdoll->Chest() : nullptr;
}

void SingleEnemy::Load(Player& target) {
    _target = &target.GetTransform();
    GetTransform().SetRotation(QuaternionExtension::LookAtY(GetTransform(), target.GetTransform()));
    if (EnemyShootingController* shooting = _shooting.Get()) {
        shooting->LoadTarget(&target);
    }
}

void SingleEnemy::ApplyDamage(TakeDamageInfo info, bool isHead) {
    Health* health = _health.Get();
    // Later hits on a dead enemy stop here; otherwise they would push the ragdoll and report the
    // death again.
    if (health == nullptr || !health->IsAlive()) {
        return;
    }
    // The multiplier the bar shows: x3 for a head, x2 for a strong point, else x1.
    const float shown =
        info.DamagePoint != nullptr ? static_cast<float>(info.DamagePoint->Multiplier()) : 1.0f;
    // The damage goes on as it arrived: the multiplier is handed over beside it, not applied to it
    // here.
    health->TakeDamage(info.Damage, shown);
    // Sent for the killing hit too, and before Die, so listeners hear of the damage before the
    // death.
    if (eventChannel != nullptr) {
        eventChannel->CallDamageTaken(this, info, isHead);
    }
    if (health->IsAlive()) {
        if (EnemyAnimator* animator = _animator.Get()) {
            animator->TakeDamage();
        }
        return;
    }
    if (RagdollController* ragdoll = _ragdoll.Get()) {
        // Thrown away from the shot along the ground; a shot from straight above just drops it.
        const glm::vec3 flat(info.Direction.x, 0.0f, info.Direction.z);
        const float length = glm::length(flat);
        // A direction of (3, -2, 4) flattens to length 5 and gives (0.6, 0, 0.8) times
        // DeathForcePower. The threshold keeps a vertical shot from dividing by zero.
        const glm::vec3 force = length > 1e-5f ? flat / length * Tuning().DeathForcePower : glm::vec3(0.0f);
        if (info.HitPart != nullptr) {
            ragdoll->Push(*info.HitPart, force);
        } else {
            ragdoll->Activate();
        }
    }
    Die();
}

// Unlike a damage point's hit, a blow the enemy survives plays no hurt reaction and sends no
// damage report.
void SingleEnemy::ApplyDamage(int damage) {
    Health* health = _health.Get();
    if (health == nullptr || !health->IsAlive()) {
        return;
    }
    health->TakeDamage(static_cast<float>(damage), 0.0f);
    if (health->IsAlive()) {
        return;
    }
    if (RagdollController* ragdoll = _ragdoll.Get()) {
        ragdoll->Activate();
    }
    Die();
}

void SingleEnemy::Explode(const glm::vec3& /*force*/, float /*damage*/) {
    Health* health = _health.Get();
    if (health == nullptr || !health->IsAlive()) {
        return;
    }
    // Takes exactly the health that is left, which is why the damage argument is ignored.
    health->TakeDamage(health->Value(), 0.0f);
    if (health->IsAlive()) {
        return;  // an immortal health shrugs off even a blast
    }
    if (RagdollController* ragdoll = _ragdoll.Get()) {
        ragdoll->Activate();
    }
    Die();
}

// Has no check of its own against a second death: callers must have just seen the health go from
// alive to dead.
void SingleEnemy::Die() {
    if (SingleEnemyStateMachine* machine = _stateMachine.Get()) {
        machine->Die();
    }
    if (eventChannel != nullptr) {
        eventChannel->CallDead(this);
    }
}

void SingleEnemy::Reset() {
    if (EnemyAnimator* animator = _animator.Get()) {
        animator->Reset();
    }
    if (SingleEnemyStateMachine* machine = _stateMachine.Get()) {
        machine->Reset();
    }
}

void SingleEnemy::Kill() {
    if (!IsAlive()) {
        return;
    }
    // Rounded up and at least 1, so it never falls short of the health left: 2.3 gives 3 and 0.4
    // gives 1.
    const float remaining = std::ceil(std::max(_health->Value(), 1.0f));
    // Tries the points in turn. A hit comes back through the point's event into ApplyDamage, so
    // IsAlive after the call tells whether it worked; if not, the next point gets its chance.
    for (const engine::Ref<DamagePoint>& ref : _damagePoints) {
        DamagePoint* point = ref.Get();
        // A head is tried whatever its damageMultiplier says.
        if (point == nullptr || (!point->isHead && point->damageMultiplier < 1)) {
            continue;  // a point that scales damage to nothing cannot kill
        }
        const glm::vec3 at = point->GetTransform().Position();
        // Without a main camera the hit drives the enemy backwards, as if shot from the front;
        // with one, it drives it away from the viewer.
        glm::vec3 direction = -GetTransform().Forward();
        if (engine::Camera* camera = engine::Camera::Main(GetWorld())) {
            const glm::vec3 fromCamera = at - camera->GetTransform().Position();
            // A point sitting on the camera has no direction to normalize, so the default stays.
            if (glm::length(fromCamera) > 1e-4f) {
                direction = glm::normalize(fromCamera);
            }
        }
        point->TakeDamage(
            TakeDamageInfo(point->Object().GetComponent<engine::Rigidbody>(), at, direction, remaining));
        if (!IsAlive()) {
            return;
        }
    }
    // No damage point could do it (none, or none listening): it still has to go down.
    GetWorld().GetLog().Warning("SingleEnemy '{}': no damage point can kill it; it dies directly",
                                Object().Name());
    // With no body part given, the ragdoll is only activated and not pushed.
    ApplyDamage(TakeDamageInfo(nullptr, GetTransform().Position(), -GetTransform().Forward(), remaining),
                false);
}

void SingleEnemy::SetObjectsVisible(bool visible) {
    for (const engine::Ref<engine::SceneObject>& ref : objectsToHide) {
        if (engine::SceneObject* object = ref.Get()) {
            object->SetActive(visible);
        }
    }
}

}  // namespace game
