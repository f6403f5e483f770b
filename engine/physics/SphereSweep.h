#pragma once

// Exact sweeps of a sphere against the primitive shapes, for sphere casts: a closed-form solution costs a
// small fraction of Bullet's general convex cast. Included by the physics sources only.

#include <btBulletCollisionCommon.h>

namespace engine {

struct SweepHit {
    btScalar distance = 0;      // along the unit direction
    btVector3 point{0, 0, 0};   // on the surface of the shape hit
    btVector3 normal{0, 0, 0};  // of that surface, world space
};

// Whether the shape is one the closed-form sweep handles (sphere, capsule, box).
bool HasExactSphereSweep(const btCollisionShape& shape);

// A sphere of `radius` from `origin` along the unit `direction` for at most `reach` against `shape` at
// `pose`. False for a miss, and for a shape the sphere starts inside of or touching.
bool SweepSphere(const btCollisionShape& shape, const btTransform& pose, const btVector3& origin,
                 const btVector3& direction, btScalar radius, btScalar reach, SweepHit& out);

// Aims a broadphase walk along the unit `direction` for `length`.
void AimSweepWalk(btBroadphaseRayCallback& walk, const btVector3& direction, btScalar length);

// Meets one broadphase candidate of a sphere sweep. A shape whose parts all have a closed-form sweep goes
// part by part to `exact(childIndex, part, partPose)` (child -1 for a shape that is not a compound);
// any other shape goes whole to `general(shape, pose)`, Bullet's convex cast.
template <class Exact, class General>
void SweepCandidate(const btCollisionObject& object, Exact&& exact, General&& general) {
    const btCollisionShape* shape = object.getCollisionShape();
    const btTransform& pose = object.getWorldTransform();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        bool closedForm = true;
        for (int i = 0; i < compound->getNumChildShapes() && closedForm; ++i) {
            closedForm = HasExactSphereSweep(*compound->getChildShape(i));
        }
        if (closedForm) {
            for (int i = 0; i < compound->getNumChildShapes(); ++i) {
                exact(i, *compound->getChildShape(i), pose * compound->getChildTransform(i));
            }
            return;
        }
    } else if (HasExactSphereSweep(*shape)) {
        exact(-1, *shape, pose);
        return;
    }
    general(*shape, pose);
}

}  // namespace engine
