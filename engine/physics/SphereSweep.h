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

}  // namespace engine
