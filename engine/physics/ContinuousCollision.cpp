// Continuous collision for fast bodies (bullets). Bullet only sweeps a body whose shape is a single convex
// shape, and it reports the touch a step late; our bodies are compounds. So after each step every fast
// body with continuousCollision is swept from where it started the step to where it ended, as the sphere
// its CCD radius describes. One that crossed something is put back where it first touched, and the touch
// is reported in this step, at that point; the contact itself is resolved by the next step.
#include <algorithm>
#include <cstdint>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/SphereSweep.h"

namespace engine {

namespace {

std::uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? 1u << static_cast<unsigned>(layer) : 0u;
}

// What a fast body may stop at: solid colliders of other objects whose layers collide with its own.
struct TouchFilter {
    const btCollisionObject* self = nullptr;
    int selfId = 0;
    std::uint32_t group = 0;
    std::uint32_t mask = 0;

    bool Object(const btBroadphaseProxy* proxy) const {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == self || (selfId != 0 && object->getUserIndex3() == selfId)) {
            return false;
        }
        if ((static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & mask) == 0 ||
            (group & static_cast<std::uint32_t>(proxy->m_collisionFilterMask)) == 0) {
            return false;
        }
        return (object->getUserIndex2() & KindTrigger) == 0;
    }
    bool Accept(const ColliderState* c) const {
        return c != nullptr && !c->trigger && !c->parked && !c->collider->IsDestroyed() &&
               !c->collider->Object().IsDestroyed() && (mask & LayerBit(c->layer)) != 0;
    }
};

struct FirstTouch {
    ColliderState* other = nullptr;
    btScalar distance = 0;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};

    void Offer(ColliderState* c, btScalar at, const btVector3& p, const btVector3& n) {
        if (other == nullptr || at < distance) {
            other = c;
            distance = at;
            point = p;
            normal = n;
        }
    }
};

// Bullet's general convex cast, for shapes without a closed-form sphere sweep (meshes).
struct CastResult : btCollisionWorld::ConvexResultCallback {
    CastResult(const TouchFilter& f, btScalar length, FirstTouch& t) : filter(f), reach(length), touch(t) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_hitCollisionObject;
        const int child = object->getUserIndex() == OwnedByBody && result.m_localShapeInfo != nullptr
                              ? result.m_localShapeInfo->m_triangleIndex
                              : -1;
        ColliderState* c = ColliderOf(object, child);
        // A shape the sweep starts inside of is the discrete contacts' business.
        if (!filter.Accept(c) || result.m_hitFraction <= 0) {
            return m_closestHitFraction;
        }
        btVector3 normal = result.m_hitNormalLocal;
        if (!normalInWorldSpace) {
            normal = object->getWorldTransform().getBasis() * normal;
        }
        touch.Offer(c, result.m_hitFraction * reach, result.m_hitPointLocal, normal.safeNormalize());
        return m_closestHitFraction;
    }

    const TouchFilter& filter;
    btScalar reach;
    FirstTouch& touch;
};

// Walks the broadphase along the motion and meets each candidate shape in closed form where it can.
struct TouchWalk : btBroadphaseRayCallback {
    TouchWalk(const TouchFilter& f, const btSphereShape& s, const btVector3& o, const btVector3& d,
              btScalar length, FirstTouch& t)
        : filter(f),
          sphere(s),
          origin(o),
          direction(d),
          reach(length),
          touch(t),
          from(btQuaternion::getIdentity(), o),
          to(btQuaternion::getIdentity(), o + d * length) {
        AimSweepWalk(*this, d, length);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (!filter.Object(proxy)) {
            return true;
        }
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        SweepCandidate(
            *object,
            [&](int child, const btCollisionShape& part, const btTransform& partPose) {
                Exact(ColliderOf(object, child), part, partPose);
            },
            [&](const btCollisionShape& whole, const btTransform& wholePose) {
                CastResult cast(filter, reach, touch);
                btCollisionWorld::objectQuerySingle(&sphere, from, to, object, &whole, wholePose, cast, 0);
            });
        return true;
    }

    void Exact(ColliderState* c, const btCollisionShape& shape, const btTransform& pose) {
        if (!filter.Accept(c)) {
            return;
        }
        SweepHit hit;
        if (SweepSphere(shape, pose, origin, direction, sphere.getRadius(), reach, hit)) {
            touch.Offer(c, hit.distance, hit.point, hit.normal);
        }
    }

    const TouchFilter& filter;
    const btSphereShape& sphere;
    btVector3 origin;
    btVector3 direction;
    btScalar reach;
    FirstTouch& touch;
    btTransform from;
    btTransform to;
};

// The body's collider nearest the touch: the one that struck.
ColliderState* StrikingCollider(const BodyState& b, const btVector3& point) {
    ColliderState* best = nullptr;
    btScalar nearest = 0;
    for (ColliderState* c : b.colliders) {
        if (c->parked || !c->shape) {
            continue;
        }
        btVector3 low;
        btVector3 high;
        c->shape->getAabb(
            b.rigid->getWorldTransform() * b.compound->getChildTransform(std::max(0, c->childIndex)), low,
            high);
        const btScalar distance = (point - (low + high) * 0.5f).length2();
        if (best == nullptr || distance < nearest) {
            best = c;
            nearest = distance;
        }
    }
    return best;
}

}  // namespace

void Physics::SweepFastBodies() {
    PhysicsWorld& w = *impl_;
    w.swept.clear();
    for (BodyState* b : w.writeOrder) {
        if (!b->continuous || b->kinematic || !b->inWorld || b->colliders.empty()) {
            continue;
        }
        btRigidBody& rigid = *b->rigid;
        const btScalar radius = rigid.getCcdSweptSphereRadius();
        const btVector3 start = b->preStepCentre;
        const btVector3 motion = rigid.getWorldTransform().getOrigin() - start;
        const btScalar length = motion.length();
        if (radius <= 0 || length <= rigid.getCcdMotionThreshold() || length <= 0) {
            continue;
        }
        const btVector3 direction = motion / length;
        TouchFilter filter;
        filter.self = &rigid;
        filter.selfId = b->id;
        filter.group = static_cast<std::uint32_t>(b->group);
        filter.mask = static_cast<std::uint32_t>(b->mask);
        const btSphereShape sphere(radius);
        FirstTouch touch;
        TouchWalk walk(filter, sphere, start, direction, length, touch);
        const btVector3 extent(radius, radius, radius);
        w.world.getBroadphase()->rayTest(start, start + direction * length, walk, -extent, extent);
        if (touch.other == nullptr) {
            continue;
        }
        // Back to the first touch; the velocity stays, so the next step's contact stops or bounces it.
        btTransform pose = rigid.getWorldTransform();
        pose.setOrigin(start + direction * touch.distance);
        rigid.setWorldTransform(pose);
        rigid.setInterpolationWorldTransform(pose);
        b->motion->pose = pose;
        w.world.updateSingleAabb(&rigid);
        ColliderState* own = StrikingCollider(*b, touch.point);
        if (own == nullptr || own == touch.other) {
            continue;
        }
        ContactPair pair;
        pair.point = ToGlm(touch.point);
        pair.separation = 0.0f;
        // The normal is the struck surface's, pointing out of it (towards the body).
        if (own < touch.other) {
            pair.a = own;
            pair.b = touch.other;
            pair.normalOnB = ToGlm(touch.normal);
        } else {
            pair.a = touch.other;
            pair.b = own;
            pair.normalOnB = -ToGlm(touch.normal);
        }
        w.swept.push_back(pair);
    }
}

}  // namespace engine
