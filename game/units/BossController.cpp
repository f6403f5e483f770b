/*
 * Ties a boss's components together and decides when it is hurt and when it dies. Hits on its
 * damage points arrive through their DamageTaken event, other damage through direct calls; both
 * lower the shared Health, and a death is passed to the state machine, recorded and then announced
 * on the event channel. The state machine drives behaviour, while this class supplies it with the
 * target, the paths and the components cached on creation. It also keeps at most one random weak
 * spot, which moves when hit and is removed on death.
 */
#include "game/units/BossController.h"

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/EnemyEventChannel.h"
#include "game/shooting/DamagePointVisual.h"
#include "game/units/APath.h"
#include "game/units/BossAttack.h"
#include "game/units/BossStateMachine.h"
#include "game/units/CharacterPoints.h"
#include "game/units/EnemyAnimator.h"
#include "game/units/MoveToTargetPosition.h"
#include "game/units/PathFollower.h"
#include "game/units/RagdollController.h"
#include "game/units/StateMachineState.h"
#include "game/units/WanderBetweenPoints.h"

namespace game {

namespace {

constexpr const char* ExtraDamagePointName = "ExtraDamagePoint";
constexpr const char* ExtraDamagePointLayer = "Effect";

}  // namespace

void BossController::Reflect(engine::Fields& fields) {
    Unit::Reflect(fields);
    LONGSHOT_FIELD(fields, eventChannel);
    LONGSHOT_FIELD(fields, bloodColor);
    LONGSHOT_FIELD(fields, extraDamagePointMaterial);
    LONGSHOT_FIELD(fields, extraDamagePointsScale);
}

void BossController::OnCreate() {
    Unit::OnCreate();
    engine::SceneObject& object = Object();
    _stateMachine = object.GetComponent<BossStateMachine>();
    // The references below are not filled in yet, so code run by this call has to look components
    // up on the object, as AttackVictimBossState::Initialize does for its agent.
    if (BossStateMachine* machine = _stateMachine.Get()) {
        machine->Initialize();
    }
    _wanderBetweenPoints = object.GetComponentInChildren<WanderBetweenPoints>();
    _moveToTargetPosition = object.GetComponent<MoveToTargetPosition>();
    _pathFollower = object.GetComponent<PathFollower>();
    _animator = object.GetComponentInChildren<EnemyAnimator>();
    _attack = object.GetComponent<BossAttack>();
    _health = object.GetComponent<Health>();
    _points = object.GetComponentInChildren<CharacterPoints>();
    _ragdoll = object.GetComponentInChildren<RagdollController>();
    if (RagdollController* ragdoll = _ragdoll.Get()) {
        // No active-ragdoll body controller here: the body starts animated.
        ragdoll->Initialize(true);
    }
    // Two lists are kept: all points, for the event subscriptions and for Kill, and the subset
    // that may carry the weak spot.
    std::vector<DamagePoint*> points;
    object.GetComponentsInChildren(points);
    _damagePoints.assign(points.begin(), points.end());
    _damagePointsAllowed.clear();
    for (DamagePoint* point : points) {
        if (point->AllowForCreateExtraDamagePoint) {
            _damagePointsAllowed.emplace_back(point);
        }
    }
}

// Enabling always ends in Reset, so a boss that is switched off and on again does not resume its
// earlier fight.
void BossController::OnEnable() {
    for (const auto& point : _damagePoints) {
        if (DamagePoint* live = point.Get()) {
            live->DamageTaken().Subscribe(this, &BossController::OnDamagePointHit);
        }
    }
    Reset();
}

// Mirrors OnEnable; a subscription left behind would make a hit count twice after the next enable.
void BossController::OnDisable() {
    for (const auto& point : _damagePoints) {
        if (DamagePoint* live = point.Get()) {
            live->DamageTaken().Unsubscribe(this, &BossController::OnDamagePointHit);
        }
    }
}

// The movers, health, attack and ragdoll are put back first and the state machine last, so
// whatever state it returns to finds them already reset. Reset itself does not touch the target or
// the paths.
void BossController::Reset() {
    if (WanderBetweenPoints* wander = _wanderBetweenPoints.Get()) {
        wander->Deactivate();
    }
    if (PathFollower* follower = _pathFollower.Get()) {
        follower->Deactivate();
    }
    if (Health* health = _health.Get()) {
        health->Reset();
    }
    if (BossAttack* attack = _attack.Get()) {
        attack->IsActive = false;
        attack->CurrentState = BossAttack::State::Reloading;
    }
    if (RagdollController* ragdoll = _ragdoll.Get()) {
        ragdoll->Deactivate();
    }
    if (BossStateMachine* machine = _stateMachine.Get()) {
        machine->Reset();
    }
}

// The target, health and path are in place before the machine is told to wander, since pacing
// needs the path. With a null path the boss stays in the state it is in.
void BossController::Load(const LoadBossData& data) {
    _target = data.Target;
    if (Health* health = _health.Get()) {
        health->Setup(data.Health);
    }
    _wanderingPath = data.WanderingPath;
    if (WanderBetweenPoints* wander = _wanderBetweenPoints.Get()) {
        wander->LoadPath(data.WanderingPath);
    }
    // A loaded boss paces its path in view until play sends it hunting.
    if (BossStateMachine* machine = _stateMachine.Get();
        machine != nullptr && data.WanderingPath != nullptr) {
        machine->Wander();
    }
}

void BossController::SetPathToPlayer(APath* path) {
    _pathToPlayer = path;
}

APath* BossController::WanderingPath() const {
    return _wanderingPath.Get();
}

APath* BossController::PathToPlayer() const {
    return _pathToPlayer.Get();
}

void BossController::MoveToPlayer() {
    if (BossStateMachine* machine = _stateMachine.Get()) {
        machine->MoveToPlayer();
    }
}

float BossController::HealthValue() const {
    const Health* health = _health.Get();
    return health != nullptr ? health->Value() : 0.0f;
}

// A boss without a Health component counts as dead. The damage methods test this first, which is
// also what lets them use _health afterwards without a null check.
bool BossController::IsAlive() const {
    const Health* health = _health.Get();
    return health != nullptr && health->IsAlive();
}

// With no point involved, the hit is shown as an ordinary one.
float BossController::DisplayedMultiplier(const DamagePoint* point) {
    return point != nullptr ? static_cast<float>(point->GetDamageMultiplierVisual()) : 1.0f;
}

void BossController::OnDamagePointHit(TakeDamageInfo info, bool isHead) {
    TakeDamage(info, isHead);
}

// info.Damage is taken off as it stands; the point's multiplier is passed beside it and not
// multiplied in here. On a lethal hit listeners get CallDamageTaken first and CallDead after it.
void BossController::TakeDamage(TakeDamageInfo info, bool isHead) {
    if (!IsAlive()) {
        return;
    }
    _health->TakeDamage(info.Damage, DisplayedMultiplier(info.DamagePoint));
    if (eventChannel != nullptr) {
        eventChannel->CallDamageTaken(this, info, isHead);
    }
    if (!IsAlive()) {
        Die(info);
        // Returning here keeps a dead boss from being given a new weak spot by the code below.
        return;
    }
    if (info.DamagePoint != nullptr && info.DamagePoint == _currentExtraDamagePoint.Get()) {
        // The weak spot moves on once it has been found.
        CreateExtraDamagePoint();
    }
}

// For damage that did not come through a damage point. Unlike the other overload it multiplies
// here, so 10 with a multiplier of 2 takes off 20, and it announces no hit, only a death.
void BossController::TakeDamage(float damage, float multiplier) {
    if (!IsAlive()) {
        return;
    }
    _health->TakeDamage(damage * multiplier, multiplier);
    if (IsAlive()) {
        return;
    }
    // Die needs a hit description, so one is made up at the body's centre, or at the boss's own
    // position if it has no centre point. The zero direction says that the hit came from nowhere
    // in particular.
    engine::Transform* center = _points ? (*_points)[CharacterPointName::Center] : nullptr;
    TakeDamageInfo info;
    // The body the centre point sits on (the point may be a marker under a bone).
    info.HitPart = center != nullptr ? center->Object().GetComponentInParent<engine::Rigidbody>() : nullptr;
    info.HitPosition = center != nullptr ? center->Position() : GetTransform().Position();
    info.Direction = glm::vec3(0.0f);
    info.Damage = damage;
    Die(info);
}

// The weak spot goes first so that its marker does not stay on the corpse. The death is recorded
// before CallDead, so a listener that asks for the fatal hit finds this one.
void BossController::Die(const TakeDamageInfo& info) {
    ResetCurrentExtraDamagePoint();
    if (BossStateMachine* machine = _stateMachine.Get()) {
        machine->Die();
    }
    RememberDeath(info);
    if (eventChannel != nullptr) {
        eventChannel->CallDead(this);
    }
}

void BossController::RememberDeath(const TakeDamageInfo& info) {
    _deathDamageInfo = info;
    _deathHitPart = info.HitPart;
}

// A part under a ragdoll of its own uses that one; other parts fall back to the boss's, which may
// be null.
RagdollController* BossController::RagdollOf(const engine::SceneObject& part) const {
    if (auto* own = part.GetComponentInParent<RagdollController>()) {
        return own;
    }
    return _ragdoll.Get();
}

bool BossController::HasRagdoll(const engine::SceneObject& part) const {
    return RagdollOf(part) != nullptr;
}

// A part for which HasRagdoll is false is left alone.
void BossController::PushRagdoll(engine::Rigidbody& part, const glm::vec3& force) {
    if (RagdollController* ragdoll = RagdollOf(part.Object())) {
        ragdoll->Push(part, force);
    }
}

engine::Transform* BossController::CenterPoint() const {
    CharacterPoints* points = _points.Get();
    return points != nullptr ? (*points)[CharacterPointName::Center] : nullptr;
}

engine::Transform* BossController::FinalLookPoint() const {
    CharacterPoints* points = _points.Get();
    return points != nullptr ? (*points)[CharacterPointName::FinalLook] : nullptr;
}

// Kills outright whatever info.Damage says, by taking off all the health that is left. Listeners
// get CallDead but no CallDamageTaken, and a boss already dead is not announced twice.
void BossController::TryKill(const TakeDamageInfo& info) {
    if (!IsAlive()) {
        return;
    }
    ResetCurrentExtraDamagePoint();
    _health->TakeDamage(_health->Value(), DisplayedMultiplier(info.DamagePoint));
    if (BossStateMachine* machine = _stateMachine.Get()) {
        machine->Die();
    }
    RememberDeath(info);
    if (eventChannel != nullptr) {
        eventChannel->CallDead(this);
    }
}

// Prefers to kill through a damage point: its event leads back to OnDamagePointHit and TakeDamage,
// so the death carries a body part, a position and a direction and is announced like a normal hit.
void BossController::Kill() {
    if (!IsAlive()) {
        return;
    }
    // The centre's point if it has one, so the ragdoll falls from its middle; else the first point.
    DamagePoint* point = nullptr;
    if (engine::Transform* center = _points ? (*_points)[CharacterPointName::Center] : nullptr) {
        point = center->Object().GetComponentInParent<DamagePoint>();
    }
    // Runs only if the centre gave no point, and passes over references that no longer resolve
    // until it finds a live one.
    for (std::size_t i = 0; point == nullptr && i < _damagePoints.size(); ++i) {
        point = _damagePoints[i].Get();
    }
    if (point != nullptr) {
        const glm::vec3 hitPosition = point->GetTransform().Position();
        // Along a shot from the player, when there is one to shoot from.
        glm::vec3 direction = -GetTransform().Forward();
        // Equal positions would mean normalizing a zero vector, so the backward direction is kept
        // then. A shooter at (0, 1, 0) and a point at (0, 1, 10) give (0, 0, 1).
        if (engine::Transform* shooter = _target.Get();
            shooter != nullptr && shooter->Position() != hitPosition) {
            direction = glm::normalize(hitPosition - shooter->Position());
        }
        TakeDamageInfo info(point->Object().GetComponentInParent<engine::Rigidbody>(), hitPosition, direction,
                            _health->Value());
        point->TakeDamage(info);
    }
    // A point that scales damage down (or none at all) must not leave the boss standing.
    if (IsAlive()) {
        TakeDamage(_health->Value(), 1.0f);
    }
}

void BossController::Explode(const glm::vec3& /*force*/, float damage) {
    TakeDamage(damage, 0.0f);
}

void BossController::WaitForDeath() {
    // A dead boss must not come back with a sliver of health.
    if (!IsAlive()) {
        return;
    }
    if (BossStateMachine* machine = _stateMachine.Get()) {
        machine->WaitForDeath();
    }
    // Takes off all but WaitForDeathHealth instead of everything. Neither Die nor CallDead runs
    // here; the death itself is left to a later hit or kill.
    _health->TakeDamage(_health->Value() - WaitForDeathHealth, 0.0f);
    _health->HideBar();
}

// Removes the old weak spot before choosing, so if no point is allowed or the chosen one is gone,
// the boss is left without any.
void BossController::CreateExtraDamagePoint() {
    ResetCurrentExtraDamagePoint();
    if (_damagePointsAllowed.empty()) {
        return;
    }
    engine::World& world = GetWorld();
    // The upper bound has to be exclusive because the result is used as an index: three allowed
    // points give 0, 1 or 2. The previous point is not ruled out, so the spot can land there
    // again.
    const int index = world.GetRandom().Range(0, static_cast<int>(_damagePointsAllowed.size()));
    DamagePoint* point = _damagePointsAllowed[static_cast<std::size_t>(index)].Get();
    if (point == nullptr) {
        return;
    }
    engine::SceneObject& marker = GetScene().CreateObject(ExtraDamagePointName);
    // A negative result means the layer name is unknown; the marker then keeps the layer it was
    // created with.
    if (const int layer = world.Get<engine::Physics>().NameToLayer(ExtraDamagePointLayer); layer >= 0) {
        marker.SetLayer(layer);
    }
    // Parented without keeping the world pose and then zeroed, the marker sits exactly on the
    // point and moves with it.
    marker.GetTransform().SetParent(&point->GetTransform(), false);
    marker.GetTransform().SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    marker.GetTransform().SetLocalScale(extraDamagePointsScale);
    auto* renderer = marker.AddComponent<engine::MeshRenderer>();
    renderer->mesh = engine::PrimitiveType::Sphere;
    renderer->SetSharedMaterial(extraDamagePointMaterial);
    // The unit sphere's own collider, so the scope's weak-spot search can find it.
    marker.AddComponent<engine::SphereCollider>()->radius = 0.5f;
    marker.AddComponent<DamagePointVisual>()->Initialize();
    // The doubled multiplier lasts until ResetCurrentExtraDamagePoint sets it back to 1, which is
    // why both the point and the marker are remembered.
    point->SetMultiplier(2);
    _currentExtraDamagePoint = point;
    _currentExtraDamagePointVisual = &marker;
}

// May be called with no weak spot set. The point and the marker are tested separately, so losing
// one does not stop the other from being cleaned up.
void BossController::ResetCurrentExtraDamagePoint() {
    if (DamagePoint* point = _currentExtraDamagePoint.Get()) {
        point->SetMultiplier(1);
    }
    _currentExtraDamagePoint = nullptr;
    if (engine::SceneObject* marker = _currentExtraDamagePointVisual.Get()) {
        marker->Destroy();
    }
    _currentExtraDamagePointVisual = nullptr;
}

// The current state alone hears of triggers; AttackVictimBossState uses this to notice the finish
// zone.
void BossController::OnTriggerEnter(engine::Collider& other) {
    BossStateMachine* machine = _stateMachine.Get();
    if (machine != nullptr && machine->currentState != nullptr) {
        machine->currentState->TriggerEnterHandler(other);
    }
}

}  // namespace game
