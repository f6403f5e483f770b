// Rays, sweeps and overlaps. Filtering by layer and trigger happens per collider, so a body made of parts
// on different layers is hit only through the parts the mask lets through.
#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereSweep.h"

namespace engine {

namespace {

// Answers ray, sweep and overlap queries against the Bullet world and turns the results into
// engine hits and colliders. Each public query empties its output, refuses unusable input, calls
// Prepare, then builds a QueryFilter and a callback that Bullet fills. The filter runs twice:
// Object on the broadphase proxy, then Accept on the collider found behind the hit. Casts run in
// one of two modes, chosen by whether a list is passed: keep the single nearest hit, or gather the
// nearest hit per collider and sort at the end. Overlaps use a per-query stamp instead, to report
// a collider once.
struct QueryFilter {
    std::uint32_t mask = ~0u;
    bool hitTriggers = true;

    // Cheap test on the whole object before Bullet looks at its shape.
    bool Object(const btBroadphaseProxy* proxy) const {
        // The group is read as layer bits, so for a body it must hold the bit of each of its
        // parts. With mask 0b0100 a group of 0b0110 passes, and Accept later refuses the part on
        // layer 1; a bit missing from the group would lose that part here.
        if ((static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & mask) == 0) {
            return false;
        }
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return hitTriggers || (object->getUserIndex2() & KindTrigger) == 0;
    }
    bool Accept(const ColliderState* c) const {
        // Null is allowed, so callers can pass the result of ColliderOf unchecked. A destroyed
        // component can still have its shape in Bullet, hence the two destroyed tests.
        if (c == nullptr || c->collider->IsDestroyed() || c->collider->Object().IsDestroyed()) {
            return false;
        }
        // The range test comes before the shift, because shifting a 32-bit value by a negative
        // count or by 32 or more is undefined. A layer outside 0 to 31 therefore matches no mask;
        // layer 5 tests bit 0x20.
        if (c->layer < 0 || c->layer >= 32 || (mask & (1u << static_cast<unsigned>(c->layer))) == 0) {
            return false;
        }
        return hitTriggers || !c->trigger;
    }
};

// Bullet reports the child index of a compound in m_triangleIndex, but for a mesh that stands
// alone the same field is a triangle number. Only objects owned by a body may read it as a child;
// the rest give -1.
int ChildOf(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) {
    if (object->getUserIndex() != OwnedByBody || info == nullptr) {
        return -1;
    }
    return info->m_triangleIndex;
}

RaycastHit MakeHit(ColliderState* c, const btVector3& point, const btVector3& normal, float distance) {
    RaycastHit hit;
    hit.point = ToGlm(point);
    const btScalar length = normal.length();
    // A zero-length normal stays zero, since dividing by its length would put NaN into the hit.
    hit.normal = length > 0 ? ToGlm(normal / length) : glm::vec3(0.0f);
    hit.distance = distance;
    hit.collider = c->collider;
    // A collider without a body gives a hit with a null rigidbody.
    hit.rigidbody = c->body != nullptr ? c->body->body : nullptr;
    return hit;
}

// Collects what a ray meets. A null list keeps the nearest hit in best; otherwise accepted hits
// are merged into the list. The start and end must be the same points that are given to rayTest,
// as hit points are interpolated between them.
struct RayCallback : btCollisionWorld::RayResultCallback {
    RayCallback(const QueryFilter& f, const btVector3& from, const btVector3& to, float length,
                std::vector<RaycastHit>* all)
        : filter(f), start(from), end(to), reach(length), hits(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Object(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        ColliderState* c =
            ColliderOf(result.m_collisionObject, ChildOf(result.m_collisionObject, result.m_localShapeInfo));
        if (!filter.Accept(c)) {
            // Returning the unchanged fraction keeps a refused collider from shortening the ray.
            // If one is refused at 0.3 while the closest is still 1.0, a collider at 0.6 behind it
            // is still found.
            return m_closestHitFraction;
        }
        btVector3 normal = result.m_hitNormalLocal;
        if (!normalInWorldSpace) {
            // Only the rotation is applied, because a normal is a direction and must not be moved
            // by the object's position.
            normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
        }
        // Bullet reports how far along the ray the hit lies as a fraction. On a 10 m ray a
        // fraction of 0.25 gives the point a quarter of the way to the end and a distance of 2.5.
        const btVector3 point = start.lerp(end, result.m_hitFraction);
        // In list mode m_closestHitFraction is never lowered; lowering it would make Bullet drop
        // the colliders farther along the ray.
        if (hits != nullptr) {
            // One entry per collider (a mesh reports each triangle), the nearest; then keep looking.
            m_collisionObject = result.m_collisionObject;
            const RaycastHit hit = MakeHit(c, point, normal, result.m_hitFraction * reach);
            for (RaycastHit& existing : *hits) {
                if (existing.collider == hit.collider) {
                    if (hit.distance < existing.distance) {
                        existing = hit;
                    }
                    return m_closestHitFraction;
                }
            }
            hits->push_back(hit);
            return m_closestHitFraction;
        }
        // The test on found lets the first accepted hit in even when its fraction equals the
        // starting value of 1, at the very end of the ray. On a later tie the earlier hit stays.
        if (result.m_hitFraction < m_closestHitFraction || !found) {
            found = true;
            m_closestHitFraction = result.m_hitFraction;
            m_collisionObject = result.m_collisionObject;
            best = MakeHit(c, point, normal, result.m_hitFraction * reach);
        }
        return m_closestHitFraction;
    }

    QueryFilter filter;
    btVector3 start;
    btVector3 end;
    // Length of the cast, which turns Bullet's fractions back into distances.
    float reach;
    std::vector<RaycastHit>* hits;
    RaycastHit best;
    bool found = false;
};

// Collects sweep hits from two sources: Bullet's convex cast through addSingleResult, and the
// closed-form sphere tests, which call Offer directly. Both end in Offer, so filtering, merging
// and choosing the nearest follow the same rules.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    SweepCallback(const QueryFilter& f, float length, std::vector<RaycastHit>* all)
        : filter(f), reach(length), hits(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Object(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        ColliderState* c = ColliderOf(result.m_hitCollisionObject,
                                      ChildOf(result.m_hitCollisionObject, result.m_localShapeInfo));
        btVector3 normal = result.m_hitNormalLocal;
        if (!normalInWorldSpace) {
            normal = result.m_hitCollisionObject->getWorldTransform().getBasis() * normal;
        }
        // Despite its name, m_hitPointLocal is in world space in Bullet's convex casts, so unlike
        // the normal it is passed on without a transform.
        Offer(c, result.m_hitPointLocal, normal, result.m_hitFraction);
        return m_closestHitFraction;
    }

    void Offer(ColliderState* c, const btVector3& point, const btVector3& normal, btScalar fraction) {
        // A shape the sweep starts inside of is not a hit.
        if (!filter.Accept(c) || fraction <= 0) {
            return;
        }
        const RaycastHit hit = MakeHit(c, point, normal, fraction * reach);
        if (hits != nullptr) {
            // One entry per collider, the nearest.
            for (RaycastHit& existing : *hits) {
                if (existing.collider == hit.collider) {
                    if (hit.distance < existing.distance) {
                        existing = hit;
                    }
                    return;
                }
            }
            hits->push_back(hit);
            return;
        }
        // Hits can arrive in any order of distance, so the nearest is settled by comparison here.
        // The lowered fraction also limits the Bullet casts that follow, while Exact still sweeps
        // the full reach and relies on this test.
        if (!found || fraction < m_closestHitFraction) {
            found = true;
            m_closestHitFraction = fraction;
            best = hit;
        }
    }

    QueryFilter filter;
    float reach;
    std::vector<RaycastHit>* hits;
    RaycastHit best;
    bool found = false;
};

// A sphere sweep walks the broadphase itself: spheres, capsules and boxes (alone or as parts of a body)
// are met in closed form, anything else through Bullet's general convex cast.
struct SphereSweepWalk : btBroadphaseRayCallback {
    SphereSweepWalk(SweepCallback& r, const btSphereShape& s, const btVector3& o, const btVector3& d,
                    float length)
        : results(r),
          sphere(s),
          origin(o),
          direction(d),
          reach(length),
          from(btQuaternion::getIdentity(), o),
          to(btQuaternion::getIdentity(), o + d * length) {
        // Bullet's broadphase reads the ray's values from the callback object itself, so they have
        // to be set before the walk starts.
        AimSweepWalk(*this, d, length);
    }

    // Called for objects whose bounding box, grown by the sphere, is crossed by the ray. Being
    // called is no hit yet; the exact test or Bullet's cast decides that.
    bool process(const btBroadphaseProxy* proxy) override {
        if (!results.filter.Object(proxy)) {
            return true;
        }
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        SweepCandidate(
            *object,
            [&](int child, const btCollisionShape& part, const btTransform& partPose) {
                Exact(ColliderOf(object, child), part, partPose);
            },
            [&](const btCollisionShape& whole, const btTransform& wholePose) {
                // The results object is also the callback here, so these hits return through
                // addSingleResult and meet the same filter as the closed-form ones.
                btCollisionWorld::objectQuerySingle(&sphere, from, to, object, &whole, wholePose, results, 0);
            });
        return true;
    }

    void Exact(ColliderState* c, const btCollisionShape& shape, const btTransform& pose) {
        // Offer filters again, but testing first spares the sweep computation for colliders that
        // would be refused.
        if (!results.filter.Accept(c)) {
            return;
        }
        SweepHit hit;
        if (SweepSphere(shape, pose, origin, direction, sphere.getRadius(), reach, hit)) {
            // Offer expects a fraction and multiplies it by the reach again: 2.5 m of a 10 m sweep
            // goes in as 0.25 and comes out as 2.5. The reach cannot be zero, because
            // SphereSweepQuery returns early for such a distance.
            results.Offer(c, hit.point, hit.normal, hit.distance / reach);
        }
    }

    // The walk borrows the results and the sphere, so both must outlive it; SphereSweepQuery keeps
    // them on its stack for the whole walk.
    SweepCallback& results;
    const btSphereShape& sphere;
    btVector3 origin;
    btVector3 direction;
    btScalar reach;
    btTransform from;
    btTransform to;
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const QueryFilter& f, const btCollisionObject* self, std::uint32_t stamp,
                    std::vector<Collider*>& found)
        : filter(f), query(self), queryStamp(stamp), out(found) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Object(proxy); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                             const btCollisionObjectWrapper* wrap1, int, int) override {
        // Bullet can also report points that are near but still apart. A positive distance is a
        // gap; exactly zero counts as touching.
        if (point.getDistance() > 0) {
            return 0;
        }
        // Bullet may put the query object on either side of the pair, so the other side is found
        // by comparing pointers.
        const btCollisionObjectWrapper* other = wrap0->getCollisionObject() == query ? wrap1 : wrap0;
        // The leaf shape names the collider; triangles of a mesh carry none, so climb to the mesh.
        ColliderState* c = nullptr;
        for (const btCollisionObjectWrapper* w = other; w != nullptr && c == nullptr; w = w->m_parent) {
            // The cast relies on a shape's user pointer being either null or a ColliderState;
            // storing anything else there would break overlaps.
            c = static_cast<ColliderState*>(w->getCollisionShape()->getUserPointer());
        }
        if (c == nullptr) {
            c = ColliderOf(other->getCollisionObject(), -1);
        }
        // A pair can report several points. The first accepted one stamps the collider, and the
        // rest find the stamp equal and add nothing. Accept must come first, since c may still be
        // null.
        if (filter.Accept(c) && c->queryStamp != queryStamp) {
            c->queryStamp = queryStamp;
            out.push_back(c->collider);
        }
        return 0;
    }

    QueryFilter filter;
    const btCollisionObject* query;
    std::uint32_t queryStamp;
    std::vector<Collider*>& out;
};

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A usable direction and reach, or false for input that can hit nothing.
bool CheckCast(const glm::vec3& origin, const glm::vec3& direction, float& maxDistance, glm::vec3& unit) {
    // An infinite distance passes on purpose and is cut to Unlimited below. Zero passes too, so
    // the callers deal with it themselves.
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance) || maxDistance < 0.0f) {
        return false;
    }
    const float length = glm::length(direction);
    if (!(length > 1e-9f)) {
        return false;
    }
    // With a unit direction, distances are true lengths and not multiples of the input: (0, 0, 2)
    // becomes (0, 0, 1), and a reach of 5 still means 5.
    unit = direction / length;
    maxDistance = std::min(maxDistance, Physics::Unlimited);
    return true;
}

// Accepts a quaternion of any usable length, not just unit ones, so callers must normalize it
// before use. One close to zero describes no rotation and is refused.
bool CheckRotation(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
           glm::dot(q, q) > 1e-12f;
}

QueryFilter MakeFilter(int layerMask, QueryTriggerInteraction triggers, bool hitTriggersByDefault) {
    const bool hit = triggers == QueryTriggerInteraction::UseGlobal
                         ? hitTriggersByDefault
                         : triggers == QueryTriggerInteraction::Collide;
    // The cast keeps the bit pattern, so a mask of -1 becomes all 32 bits.
    return QueryFilter{static_cast<std::uint32_t>(layerMask), hit};
}

// Sort order for the list queries. Hits at equal distance come out in no fixed order, since
// std::sort is not stable.
bool ByDistance(const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& outHit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // Reset before any check, so a miss or bad input leaves an empty hit and not the one from an
    // earlier call.
    outHit = RaycastHit{};
    glm::vec3 unit;
    // CheckCast also clamps maxDistance in place, so the code below works with the limited value.
    // A ray of zero length ends here and hits nothing.
    if (!CheckCast(ray.origin, ray.direction, maxDistance, unit) || maxDistance <= 0.0f) {
        return false;
    }
    Prepare();
    const QueryFilter filter = MakeFilter(layerMask, triggers, queriesHitTriggers_);
    const btVector3 from = ToBt(ray.origin);
    const btVector3 to = ToBt(ray.origin + unit * maxDistance);
    RayCallback callback(filter, from, to, maxDistance, nullptr);
    impl_->world.rayTest(from, to, callback);
    if (!callback.found) {
        return false;
    }
    outHit = callback.best;
    return true;
}

int Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& outHits, float maxDistance, int layerMask,
                        QueryTriggerInteraction triggers) {
    outHits.clear();
    glm::vec3 unit;
    if (!CheckCast(ray.origin, ray.direction, maxDistance, unit) || maxDistance <= 0.0f) {
        return 0;
    }
    Prepare();
    const QueryFilter filter = MakeFilter(layerMask, triggers, queriesHitTriggers_);
    const btVector3 from = ToBt(ray.origin);
    const btVector3 to = ToBt(ray.origin + unit * maxDistance);
    RayCallback callback(filter, from, to, maxDistance, &outHits);
    impl_->world.rayTest(from, to, callback);
    // Bullet visits objects in the order of its tree, not by distance, so nearest first has to be
    // made here.
    std::sort(outHits.begin(), outHits.end(), ByDistance);
    return static_cast<int>(outHits.size());
}

namespace {

// Sweeps a convex shape through Bullet. Pass either one or all and leave the other null. The list
// must arrive empty, because new hits are merged with what it holds and the result only says
// whether it has entries.
template <class Shape>
bool Sweep(btCollisionWorld& world, const Shape& shape, const glm::vec3& origin, const glm::quat& rotation,
           const glm::vec3& unit, float distance, const QueryFilter& filter, RaycastHit* one,
           std::vector<RaycastHit>* all) {
    if (distance <= 0.0f) {
        return false;
    }
    // Both ends share one rotation, so the shape slides along the path without turning.
    const btTransform from(ToBt(rotation), ToBt(origin));
    const btTransform to(ToBt(rotation), ToBt(origin + unit * distance));
    SweepCallback callback(filter, distance, all);
    world.convexSweepTest(&shape, from, to, callback);
    if (all != nullptr) {
        std::sort(all->begin(), all->end(), ByDistance);
        return !all->empty();
    }
    // On a miss the caller's hit is left as it was, which is the blank one set at the start of the
    // query.
    if (callback.found) {
        *one = callback.best;
    }
    return callback.found;
}

}  // namespace

namespace {

bool SphereSweepQuery(btCollisionWorld& world, float radius, const glm::vec3& origin, const glm::vec3& unit,
                      float distance, const QueryFilter& filter, RaycastHit* one,
                      std::vector<RaycastHit>* all) {
    if (distance <= 0.0f) {
        return false;
    }
    // A radius of zero is valid input, so it is raised to a tiny sphere that still has a size.
    const btSphereShape shape(std::max(radius, 1e-4f));
    SweepCallback results(filter, distance, all);
    SphereSweepWalk walk(results, shape, ToBt(origin), ToBt(unit), distance);
    // The ray follows only the sphere's centre, so the boxes are grown by the radius. A sphere of
    // radius 0.5 passing 0.3 beside an object would otherwise never be offered that object.
    const btVector3 extent(shape.getRadius(), shape.getRadius(), shape.getRadius());
    world.getBroadphase()->rayTest(ToBt(origin), ToBt(origin + unit * distance), walk, -extent, extent);
    if (all != nullptr) {
        std::sort(all->begin(), all->end(), ByDistance);
        return !all->empty();
    }
    if (results.found) {
        *one = results.best;
    }
    return results.found;
}

}  // namespace

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& outHit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    outHit = RaycastHit{};
    glm::vec3 unit;
    // Zero distance is not tested here, as SphereSweepQuery returns false for it.
    if (!CheckCast(ray.origin, ray.direction, maxDistance, unit) || !std::isfinite(radius) || radius < 0.0f) {
        return false;
    }
    Prepare();
    const QueryFilter filter = MakeFilter(layerMask, triggers, queriesHitTriggers_);
    return SphereSweepQuery(impl_->world, radius, ray.origin, unit, maxDistance, filter, &outHit, nullptr);
}

int Physics::SphereCastAll(const Ray& ray, float radius, std::vector<RaycastHit>& outHits, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers) {
    outHits.clear();
    glm::vec3 unit;
    if (!CheckCast(ray.origin, ray.direction, maxDistance, unit) || !std::isfinite(radius) || radius < 0.0f) {
        return 0;
    }
    Prepare();
    const QueryFilter filter = MakeFilter(layerMask, triggers, queriesHitTriggers_);
    SphereSweepQuery(impl_->world, radius, ray.origin, unit, maxDistance, filter, nullptr, &outHits);
    return static_cast<int>(outHits.size());
}

bool Physics::BoxCast(const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
                      RaycastHit& outHit, const glm::quat& orientation, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    outHit = RaycastHit{};
    glm::vec3 unit;
    if (!CheckCast(center, direction, maxDistance, unit) || !Finite(halfExtents) ||
        !CheckRotation(orientation)) {
        return false;
    }
    Prepare();
    const QueryFilter filter = MakeFilter(layerMask, triggers, queriesHitTriggers_);
    // Negative extents are mirrored and flat ones given a little thickness: (-1, 0, 2) becomes (1,
    // 0.0001, 2).
    const btBoxShape shape(ToBt(glm::max(glm::abs(halfExtents), glm::vec3(1e-4f))));
    return Sweep(impl_->world, shape, center, glm::normalize(orientation), unit, maxDistance, filter, &outHit,
                 nullptr);
}

int Physics::BoxCastAll(const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
                        std::vector<RaycastHit>& outHits, const glm::quat& orientation, float maxDistance,
                        int layerMask, QueryTriggerInteraction triggers) {
    outHits.clear();
    glm::vec3 unit;
    if (!CheckCast(center, direction, maxDistance, unit) || !Finite(halfExtents) ||
        !CheckRotation(orientation)) {
        return 0;
    }
    Prepare();
    const QueryFilter filter = MakeFilter(layerMask, triggers, queriesHitTriggers_);
    const btBoxShape shape(ToBt(glm::max(glm::abs(halfExtents), glm::vec3(1e-4f))));
    Sweep(impl_->world, shape, center, glm::normalize(orientation), unit, maxDistance, filter, nullptr,
          &outHits);
    return static_cast<int>(outHits.size());
}

namespace {

// Tests a temporary object that is never added to the world, so it needs no removal afterwards.
// The list must arrive empty, since its size is returned as the count.
int Overlap(PhysicsWorld& w, btCollisionShape& shape, const glm::vec3& center, const glm::quat& rotation,
            const QueryFilter& filter, std::vector<Collider*>& out) {
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(btTransform(ToBt(rotation), ToBt(center)));
    // Each query takes a new stamp, so marks left by earlier queries need no clearing. Colliders
    // start at 0 and the counter is raised before use, so the first query already differs from an
    // unmarked collider.
    OverlapCallback callback(filter, &query, ++w.queryStamp, out);
    w.world.contactTest(&query, callback);
    return static_cast<int>(out.size());
}

}  // namespace

int Physics::OverlapSphere(const glm::vec3& position, float radius, std::vector<Collider*>& outColliders,
                           int layerMask, QueryTriggerInteraction triggers) {
    outColliders.clear();
    if (!Finite(position) || !std::isfinite(radius) || radius < 0.0f) {
        return 0;
    }
    Prepare();
    const QueryFilter filter = MakeFilter(layerMask, triggers, queriesHitTriggers_);
    btSphereShape shape(std::max(radius, 1e-4f));
    // A sphere looks the same however it is turned, so the identity rotation will do.
    return Overlap(*impl_, shape, position, glm::quat(1, 0, 0, 0), filter, outColliders);
}

int Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                        std::vector<Collider*>& outColliders, const glm::quat& orientation, int layerMask,
                        QueryTriggerInteraction triggers) {
    outColliders.clear();
    if (!Finite(center) || !Finite(halfExtents) || !CheckRotation(orientation)) {
        return 0;
    }
    Prepare();
    const QueryFilter filter = MakeFilter(layerMask, triggers, queriesHitTriggers_);
    btBoxShape shape(ToBt(glm::max(glm::abs(halfExtents), glm::vec3(1e-4f))));
    // The orientation is normalized only here, because CheckRotation lets other lengths through
    // and Bullet expects a unit quaternion for a pose.
    return Overlap(*impl_, shape, center, glm::normalize(orientation), filter, outColliders);
}

}  // namespace engine
