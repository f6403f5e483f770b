// What the physics and navigation layers cost over the libraries doing the same work. The heaviest level
// is played until the throwers walk up and the bosses hunt; then one frame is recorded (its animated poses
// and the one after) and replayed over and over, interleaved: through the game's layer
// (Physics::Simulate, NavCrowd::Update) and straight on a Bullet world and a Detour crowd copied from the
// live ones (same shapes, filters, bodies, joints, agents and targets). `layer_us` and `raw_us` are the
// mean step of each in CPU time, `ratio` the one over the other; both sides start from the same state and run
// the same number of steps.
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <ctime>
#include <memory>
#include <unordered_map>
#include <vector>

#include "GameplayRig.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

namespace {

using longshot_bench::FrameTime;
using longshot_bench::GameplayRig;

// Seconds of play before the frame is recorded: throwers walking up and throwing, bosses hunting, victims
// alive.
constexpr int WarmUpFrames = 60 * 25;
// Even, so each of the two recorded frames is replayed 300 times. A fixed count also keeps the
// benchmark library from rerunning the function, with its long warm-up, to find one.
constexpr int ReplaySteps = 600;

// CPU time of this thread: on a shared, loaded machine the wall clock also counts waits for a core.
double ThreadMicros() {
    // Only differences between two readings mean anything. Seconds and nanoseconds both become
    // microseconds: 2 s and 500000 ns give 2000500.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The animated (kinematic) bodies' poses of two successive frames, replayed in turn.
struct RecordedPoses {
    // One pose serves both sides: the layer is driven through transform, while the Bullet copy is
    // found through body. Both pointers are borrowed from the live level, so the rig must outlive
    // the recording.
    struct Pose {
        engine::Transform* transform = nullptr;
        engine::BodyState* body = nullptr;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    // Indexed by steps % 2, so the animated bodies swing between two neighbouring poses. They keep
    // moving at a realistic speed however long the replay lasts, and never drift away from the
    // recorded scene.
    std::vector<Pose> frames[2];

    // Appends to the list, so call it once for each index. The pose comes from the transform, not
    // from the Bullet body, and so still lacks the centre-of-mass offset that RawBullet::Step
    // adds.
    void Record(engine::PhysicsWorld& w, int frame) {
        for (auto& b : w.bodies) {
            if (b->kinematic && b->inWorld) {
                engine::Transform& t = b->body->GetTransform();
                frames[frame].push_back({&t, b.get(), t.Position(), t.Rotation()});
            }
        }
    }
};

// A plain Bullet world holding copies of the live world's objects, sharing their shapes.
struct RawBullet {
    // Declaration order matters. The world keeps pointers to the four members above it, so they
    // are built before it and destroyed after it. Motion states come before the bodies that point
    // to them, and constraints after the bodies they link, so that destruction in reverse order
    // takes the users first.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    engine::PairFilter filter;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints;
    // Finds the copy of a live body, both when joints are rebuilt and when poses are replayed.
    std::unordered_map<const engine::BodyState*, btRigidBody*> copies;

    // Copies in three passes: standalone colliders, bodies, then joints, which need the finished
    // map of bodies. The shapes stay owned by the live world, so this object must be destroyed
    // before the rig.
    explicit RawBullet(engine::PhysicsWorld& w) {
        world.setGravity(w.world.getGravity());
        // Set before anything is added, because the broadphase can already form pairs while an
        // object is being added.
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Bullet otherwise recomputes the bounding box of sleeping objects too on each step.
        world.setForceUpdateAllAabbs(false);
        for (auto& c : w.colliders) {
            // A collider outside the world has no broadphase proxy, and the group and mask are
            // read from it below.
            if (!c->standalone || !c->standaloneInWorld) {
                continue;
            }
            const btCollisionObject& live = *c->standalone;
            auto copy = std::make_unique<btCollisionObject>();
            copy->setCollisionShape(const_cast<btCollisionShape*>(live.getCollisionShape()));
            copy->setWorldTransform(live.getWorldTransform());
            copy->setCollisionFlags(live.getCollisionFlags());
            copy->setUserIndex2(live.getUserIndex2());
            copy->setUserIndex3(live.getUserIndex3());
            copy->forceActivationState(live.getActivationState());
            const btBroadphaseProxy* proxy = live.getBroadphaseHandle();
            world.addCollisionObject(copy.get(), proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask);
            objects.push_back(std::move(copy));
        }
        for (auto& b : w.bodies) {
            if (!b->inWorld) {
                continue;
            }
            btRigidBody& live = *b->rigid;
            auto motion = std::make_unique<btDefaultMotionState>(live.getWorldTransform());
            // Bullet stores the inverse mass: 0.25 gives back 4, and 0, which marks a body that
            // forces cannot move, stays 0 instead of dividing by zero.
            const btScalar mass = live.getInvMass() > 0 ? 1 / live.getInvMass() : 0;
            btRigidBody::btRigidBodyConstructionInfo info(
                mass, motion.get(), const_cast<btCollisionShape*>(live.getCollisionShape()),
                live.getLocalInertia());
            auto copy = std::make_unique<btRigidBody>(info);
            // The collision flags must be in place before addRigidBody, which treats static and
            // kinematic bodies differently. The body flags matter there as well: adding a dynamic
            // body overwrites its gravity with the world's unless its flags disable world gravity.
            copy->setCollisionFlags(live.getCollisionFlags());
            copy->setFlags(live.getFlags());
            copy->setGravity(live.getGravity());
            copy->setDamping(live.getLinearDamping(), live.getAngularDamping());
            copy->setLinearFactor(live.getLinearFactor());
            copy->setAngularFactor(live.getAngularFactor());
            copy->setSleepingThresholds(live.getLinearSleepingThreshold(),
                                        live.getAngularSleepingThreshold());
            copy->setCcdMotionThreshold(live.getCcdMotionThreshold());
            copy->setCcdSweptSphereRadius(live.getCcdSweptSphereRadius());
            copy->setUserIndex2(live.getUserIndex2());
            copy->setUserIndex3(live.getUserIndex3());
            copy->setWorldTransform(live.getWorldTransform());
            copy->setInterpolationWorldTransform(live.getInterpolationWorldTransform());
            copy->setLinearVelocity(live.getLinearVelocity());
            copy->setAngularVelocity(live.getAngularVelocity());
            const btBroadphaseProxy* proxy = live.getBroadphaseHandle();
            world.addRigidBody(copy.get(), proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask);
            // Done after adding, since addRigidBody may itself change the activation state. The
            // forced call gets past the states that setActivationState refuses to leave. With the
            // state and timer carried over, a sleeping body sleeps in the copy too, and neither
            // side simulates more bodies at the start.
            copy->forceActivationState(live.getActivationState());
            copy->setDeactivationTime(live.getDeactivationTime());
            copies[b.get()] = copy.get();
            motions.push_back(std::move(motion));
            bodies.push_back(std::move(copy));
        }
        for (auto& j : w.joints) {
            if (j->constraint) {
                AddConstraint(*j->constraint);
            }
        }
    }
    // Constraints leave first, because removing one also updates the two bodies it links, which
    // must still exist.
    ~RawBullet() {
        for (auto& c : constraints) {
            world.removeConstraint(c.get());
        }
        for (auto& b : bodies) {
            world.removeRigidBody(b.get());
        }
        for (auto& o : objects) {
            world.removeCollisionObject(o.get());
        }
    }

    // Goes from the live body's user pointer to its state and on to the copy. A body with no
    // state, or one that was not copied, becomes Bullet's shared fixed body, so a joint anchored
    // to the world stays anchored.
    btRigidBody& CopyOf(const btRigidBody& live) {
        const auto* state = static_cast<const engine::BodyState*>(live.getUserPointer());
        auto found = state != nullptr ? copies.find(state) : copies.end();
        return found != copies.end() ? *found->second : btTypedConstraint::getFixedBody();
    }

    // Rebuilds a joint by its concrete type, with the same local frames; these fit because the
    // copies keep the live bodies' centre-of-mass transforms. A type not listed here leaves copy
    // null and adds nothing.
    void AddConstraint(btTypedConstraint& live) {
        btRigidBody& a = CopyOf(live.getRigidBodyA());
        btRigidBody& b = CopyOf(live.getRigidBodyB());
        std::unique_ptr<btTypedConstraint> copy;
        if (auto* cone = dynamic_cast<btConeTwistConstraint*>(&live)) {
            auto made = std::make_unique<btConeTwistConstraint>(a, b, cone->getAFrame(), cone->getBFrame());
            made->setLimit(cone->getSwingSpan1(), cone->getSwingSpan2(), cone->getTwistSpan(),
                           cone->getLimitSoftness(), cone->getBiasFactor(), cone->getRelaxationFactor());
            copy = std::move(made);
        } else if (auto* hinge = dynamic_cast<btHingeConstraint*>(&live)) {
            auto made = std::make_unique<btHingeConstraint>(a, b, hinge->getAFrame(), hinge->getBFrame());
            made->setLimit(hinge->getLowerLimit(), hinge->getUpperLimit());
            // btFixedConstraint derives from the six-degree spring constraint, so a fixed joint is
            // recognised by that base class.
            copy = std::move(made);
        } else if (auto* fixed = dynamic_cast<btGeneric6DofSpring2Constraint*>(&live)) {
            copy =
                std::make_unique<btFixedConstraint>(a, b, fixed->getFrameOffsetA(), fixed->getFrameOffsetB());
        }
        if (copy) {
            // The true turns off collisions between the two linked bodies.
            world.addConstraint(copy.get(), true);
            constraints.push_back(std::move(copy));
        }
    }

    // The same work as the layer's step: the animated poses in, a step, the contacts read out.
    int Step(const RecordedPoses& poses, int frame, float step) {
        for (const RecordedPoses::Pose& pose : poses.frames[frame]) {
            // A body recorded in the first frame may have left the world before the copy was made,
            // and then it has no entry here.
            auto found = copies.find(pose.body);
            if (found == copies.end()) {
                continue;
            }
            btTransform t(engine::ToBt(pose.rotation), engine::ToBt(pose.position));
            // Bullet places a body by its centre of mass. t(offset) turns the offset and adds the
            // position: at (1, 0, 0), turned a quarter about z, an offset of (0, 1, 0) becomes
            // (-1, 0, 0) and the origin ends at (0, 0, 0).
            t.setOrigin(t(engine::ToBt(pose.body->comOffset)));
            found->second->getMotionState()->setWorldTransform(t);
        }
        // With 0 substeps Bullet takes exactly one step of the given length, with no time left
        // over or interpolated, so one call matches one Simulate.
        world.stepSimulation(step, 0, step);
        // Adds up points, not pairs: two manifolds with 4 and 1 contacts give 5.
        int contacts = 0;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            contacts += dispatcher.getManifoldByIndexInternal(i)->getNumContacts();
        }
        return contacts;
    }
};

// Raw is declared after rig and so goes first, while the shapes it borrows still exist. The copy
// is taken after the second recording and before the first timed step, which gives both worlds the
// same starting state.
void BM_PhysicsLayerVsBullet(benchmark::State& state) {
    GameplayRig rig(static_cast<int>(state.range(0)));
    if (!rig.ok) {
        state.SkipWithError("the gameplay scene did not come up");
        return;
    }
    for (int i = 0; i < WarmUpFrames; ++i) {
        rig.world.Frame(FrameTime);
    }
    engine::Physics& physics = rig.world.Get<engine::Physics>();
    engine::PhysicsWorld& w = physics.Internal();
    RecordedPoses poses;
    poses.Record(w, 0);
    rig.world.Frame(FrameTime);
    poses.Record(w, 1);
    // Kinematic bodies follow their motion state in the copy, as they follow their transform in the layer.
    RawBullet raw(w);
    // The physics' own fixed step, which need not equal FrameTime.
    const float step = rig.world.GetTime().FixedDeltaTime();
    double layer = 0.0;
    double direct = 0.0;
    int steps = 0;
    int contacts = 0;
    for (auto _ : state) {
        const int frame = steps % 2;
        // Written before the clock starts, so the layer is charged only for what happens inside
        // Simulate.
        for (const RecordedPoses::Pose& pose : poses.frames[frame]) {
            pose.transform->SetPositionAndRotation(pose.position, pose.rotation);
        }
        double start = ThreadMicros();
        physics.Simulate(step);
        layer += ThreadMicros() - start;
        start = ThreadMicros();
        contacts += raw.Step(poses, frame, step);
        direct += ThreadMicros() - start;
        ++steps;
    }
    // Means over the replay: 30000 us in 600 steps is 50 us a step. A ratio of 1.25 says the layer
    // costs a quarter more than plain Bullet.
    state.counters["layer_us"] = layer / steps;
    state.counters["raw_us"] = direct / steps;
    state.counters["ratio"] = direct > 0.0 ? layer / direct : 0.0;
    state.counters["bodies"] = static_cast<double>(raw.bodies.size());
    state.counters["contacts"] = static_cast<double>(contacts) / steps;
}
// With 0 the level keeps its own throwers; 200 fills it up to that many. The millisecond unit
// applies to the library's own time column, which covers both sides together, while the counters
// are in microseconds.
BENCHMARK(BM_PhysicsLayerVsBullet)
    ->ArgName("throwers")
    ->Arg(0)
    ->Arg(200)
    ->Iterations(ReplaySteps)
    ->Unit(benchmark::kMillisecond);

// A Detour crowd with the live crowd's filters, avoidance settings, members and targets.
struct RawCrowd {
    // Memory from dtAllocCrowd has to go back through dtFreeCrowd, not delete.
    struct Free {
        void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
    };
    std::unique_ptr<dtCrowd, Free> crowd{dtAllocCrowd()};
    // Still members (obstacles) and where they are held.
    std::vector<std::pair<int, glm::vec3>> pinned;

    RawCrowd(const dtCrowd& live, const engine::NavSettings& settings) {
        // The navigation mesh is shared, not copied, so polygon references from the live crowd are
        // valid in this one. It must outlive the copy.
        auto* mesh = const_cast<dtNavMesh*>(live.getNavMeshQuery()->getAttachedNavMesh());
        // Comes before the settings are copied, because init fills in its own avoidance defaults
        // and would overwrite them.
        crowd->init(settings.maxAgents, settings.maxAgentRadius, mesh);
        for (int i = 0; i < DT_CROWD_MAX_QUERY_FILTER_TYPE; ++i) {
            *crowd->getEditableFilter(i) = *live.getFilter(i);
        }
        for (int i = 0; i < DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS; ++i) {
            crowd->setObstacleAvoidanceParams(i, live.getObstacleAvoidanceParams(i));
        }
        for (int i = 0; i < live.getAgentCount(); ++i) {
            // getAgent only reads; Detour did not mark it const.
            const dtCrowdAgent* agent = const_cast<dtCrowd&>(live).getAgent(i);
            if (agent == nullptr || !agent->active) {
                continue;
            }
            // The copy hands out its own slots: live agents in slots 0 and 2 land in 0 and 1.
            // Targets and pins therefore use the returned index, which is negative when the crowd
            // is full.
            const int index = crowd->addAgent(agent->npos, &agent->params);
            if (index < 0) {
                continue;
            }
            // No update flags marks a member that does not steer, so it is pinned and gets no
            // target. For the others, a zero targetRef means there is no polygon to walk to, as
            // with an agent driven by velocity alone.
            if (agent->params.updateFlags == 0) {
                pinned.emplace_back(index, glm::vec3(agent->npos[0], agent->npos[1], agent->npos[2]));
            } else if (agent->targetState != DT_CROWDAGENT_TARGET_NONE && agent->targetRef != 0) {
                crowd->requestMoveTarget(index, agent->targetRef, agent->targetPos);
            }
        }
    }

    void Step() {
        crowd->update(FrameTime, nullptr);
        // The still members are held where they stand, as the layer holds its obstacles.
        for (const auto& [index, at] : pinned) {
            dtCrowdAgent* member = crowd->getEditableAgent(index);
            // Detour's collision pass can push a member whatever its flags, so the position is put
            // back after the update. Zero velocity makes neighbours avoid it as a standing
            // obstacle.
            dtVcopy(member->npos, &at.x);
            dtVset(member->vel, 0.0f, 0.0f, 0.0f);
        }
    }
};

// Nothing is recorded here: both crowds simply walk on from the warmed-up level. No game frame
// runs inside the loop, so no game code gives the live agents new targets while the copy keeps its
// old ones.
void BM_NavLayerVsDetour(benchmark::State& state) {
    GameplayRig rig(static_cast<int>(state.range(0)));
    if (!rig.ok) {
        state.SkipWithError("the gameplay scene did not come up");
        return;
    }
    for (int i = 0; i < WarmUpFrames; ++i) {
        rig.world.Frame(FrameTime);
    }
    engine::NavigationService& navigation = rig.world.Get<engine::NavigationService>();
    engine::NavCrowd& crowd = navigation.Crowd();
    // The copy is built from the live Detour crowd, so without one there is nothing to compare.
    if (crowd.Detour() == nullptr) {
        state.SkipWithError("no crowd");
        return;
    }
    RawCrowd raw(*crowd.Detour(), navigation.Settings());
    double layer = 0.0;
    double direct = 0.0;
    int steps = 0;
    for (auto _ : state) {
        // Both sides are timed in the same iteration, so a change in the machine's speed during
        // the run touches both and largely cancels out of the ratio.
        double start = ThreadMicros();
        crowd.Update(FrameTime);
        layer += ThreadMicros() - start;
        start = ThreadMicros();
        raw.Step();
        direct += ThreadMicros() - start;
        ++steps;
    }
    state.counters["layer_us"] = layer / steps;
    state.counters["raw_us"] = direct / steps;
    state.counters["ratio"] = direct > 0.0 ? layer / direct : 0.0;
}
BENCHMARK(BM_NavLayerVsDetour)
    ->ArgName("throwers")
    ->Arg(0)
    ->Arg(200)
    ->Iterations(ReplaySteps)
    ->Unit(benchmark::kMillisecond);

}  // namespace
