#include "engine/physics/SphereSweep.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Local-space hit: distance, point on the surface and unit normal.
struct LocalHit {
    btScalar t = 0;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};
};

// Entry of the ray into a sphere of radius `r` about `centre`; false when it misses or starts inside.
bool RaySphere(const btVector3& o, const btVector3& d, const btVector3& centre, btScalar r, btScalar& t) {
    const btVector3 m = o - centre;
    const btScalar c = m.dot(m) - r * r;
    if (c <= 0) {
        return false;
    }
    const btScalar b = m.dot(d);
    if (b >= 0) {
        return false;  // outside and moving away
    }
    const btScalar disc = b * b - c;
    if (disc < 0) {
        return false;
    }
    t = -b - std::sqrt(disc);
    return true;
}

// The ray against a capsule about `centre`, its segment along `axis` (0..2) for +-`half`, radius `r`.
// `t` is the entry distance, `onSegment` the segment point nearest the hit.
bool RayCapsule(const btVector3& o, const btVector3& d, const btVector3& centre, int axis, btScalar half,
                btScalar r, btScalar& t, btVector3& onSegment) {
    const btVector3 m = o - centre;
    // Inside (or touching) at the start: not a hit.
    const btScalar along = std::clamp(m[axis], -half, half);
    btVector3 nearest(0, 0, 0);
    nearest[axis] = along;
    if ((m - nearest).length2() <= r * r) {
        return false;
    }
    bool found = false;
    // The side: the ray in the plane across the axis against a circle of radius r.
    btVector3 mp = m;
    btVector3 dp = d;
    mp[axis] = 0;
    dp[axis] = 0;
    const btScalar a = dp.length2();
    if (a > 1e-12f) {
        const btScalar b = mp.dot(dp);
        const btScalar c = mp.length2() - r * r;
        const btScalar disc = b * b - a * c;
        if (disc >= 0 && c > 0 && b < 0) {
            const btScalar side = (-b - std::sqrt(disc)) / a;
            const btScalar at = m[axis] + side * d[axis];
            if (at >= -half && at <= half) {
                t = side;
                onSegment = centre;
                onSegment[axis] += at;
                found = true;
            }
        }
    }
    if (found) {
        // Entering the side within the segment comes before any cap: the caps lie inside the cylinder.
        return true;
    }
    for (btScalar end : {-half, half}) {
        btVector3 cap = centre;
        cap[axis] += end;
        btScalar capT = 0;
        if (RaySphere(o, d, cap, r, capT) && (!found || capT < t)) {
            t = capT;
            onSegment = cap;
            found = true;
        }
    }
    return found;
}

bool SweepSphereLocal(const btSphereShape& sphere, const btVector3& o, const btVector3& d, btScalar r,
                      LocalHit& out) {
    const btScalar own = sphere.getRadius();
    btScalar t = 0;
    if (!RaySphere(o, d, btVector3(0, 0, 0), own + r, t)) {
        return false;
    }
    out.t = t;
    out.normal = (o + d * t).normalized();
    out.point = out.normal * own;
    return true;
}

bool SweepCapsuleLocal(const btCapsuleShape& capsule, const btVector3& o, const btVector3& d, btScalar r,
                       LocalHit& out) {
    const btScalar own = capsule.getRadius();
    btVector3 onSegment;
    btScalar t = 0;
    if (!RayCapsule(o, d, btVector3(0, 0, 0), capsule.getUpAxis(), capsule.getHalfHeight(), own + r, t,
                    onSegment)) {
        return false;
    }
    out.t = t;
    out.normal = (o + d * t - onSegment).normalized();
    out.point = onSegment + out.normal * own;
    return true;
}

// Moving sphere against a box: the box grown by r, then the edge and corner regions as capsules.
bool SweepBoxLocal(const btBoxShape& box, const btVector3& o, const btVector3& d, btScalar r, LocalHit& out) {
    const btVector3 e = box.getHalfExtentsWithMargin();
    // Inside or touching at the start: not a hit.
    btVector3 clamped;
    for (int i = 0; i < 3; ++i) {
        clamped[i] = std::clamp(o[i], -e[i], e[i]);
    }
    if ((o - clamped).length2() <= r * r) {
        return false;
    }
    // Slabs of the grown box.
    btScalar tMin = 0;
    btScalar tMax = BT_LARGE_FLOAT;
    int entryAxis = -1;
    for (int i = 0; i < 3; ++i) {
        const btScalar extent = e[i] + r;
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < -extent || o[i] > extent) {
                return false;
            }
            continue;
        }
        const btScalar inv = 1 / d[i];
        btScalar t1 = (-extent - o[i]) * inv;
        btScalar t2 = (extent - o[i]) * inv;
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        if (t1 > tMin) {
            tMin = t1;
            entryAxis = i;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) {
            return false;
        }
    }
    const btVector3 q = o + d * tMin;
    int outside = 0;
    int lastOutside = -1;
    for (int i = 0; i < 3; ++i) {
        if (q[i] < -e[i] || q[i] > e[i]) {
            ++outside;
            lastOutside = i;
        }
    }
    if (outside == 0 || (outside == 1 && lastOutside == entryAxis)) {
        // A face.
        if (entryAxis < 0) {
            return false;
        }
        out.t = tMin;
        out.normal = btVector3(0, 0, 0);
        out.normal[entryAxis] = d[entryAxis] > 0 ? -1 : 1;
        out.point = q - out.normal * r;
        return true;
    }
    // An edge or corner: the nearest of the capsules along the box edges next to the entry point.
    bool found = false;
    for (int axis = 0; axis < 3; ++axis) {
        btVector3 centre(0, 0, 0);
        bool edgeNear = true;
        for (int i = 0; i < 3; ++i) {
            if (i == axis) {
                continue;
            }
            if (q[i] < -e[i]) {
                centre[i] = -e[i];
            } else if (q[i] > e[i]) {
                centre[i] = e[i];
            } else {
                edgeNear = false;  // within the face extent on this axis: not this edge
            }
        }
        if (!edgeNear) {
            continue;
        }
        btScalar t = 0;
        btVector3 onSegment;
        if (RayCapsule(o, d, centre, axis, e[axis], r, t, onSegment) && (!found || t < out.t)) {
            out.t = t;
            out.normal = (o + d * t - onSegment).normalized();
            out.point = onSegment;
            found = true;
        }
    }
    return found;
}

}  // namespace

bool HasExactSphereSweep(const btCollisionShape& shape) {
    const int type = shape.getShapeType();
    return type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE || type == BOX_SHAPE_PROXYTYPE;
}

bool SweepSphere(const btCollisionShape& shape, const btTransform& pose, const btVector3& origin,
                 const btVector3& direction, btScalar radius, btScalar reach, SweepHit& out) {
    const btMatrix3x3& basis = pose.getBasis();
    const btVector3 o = (origin - pose.getOrigin()) * basis;
    const btVector3 d = direction * basis;
    LocalHit hit;
    bool found = false;
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            found = SweepSphereLocal(static_cast<const btSphereShape&>(shape), o, d, radius, hit);
            break;
        case CAPSULE_SHAPE_PROXYTYPE:
            found = SweepCapsuleLocal(static_cast<const btCapsuleShape&>(shape), o, d, radius, hit);
            break;
        case BOX_SHAPE_PROXYTYPE:
            found = SweepBoxLocal(static_cast<const btBoxShape&>(shape), o, d, radius, hit);
            break;
        default:
            return false;
    }
    if (!found || !(hit.t > 0) || hit.t > reach) {
        return false;
    }
    out.distance = hit.t;
    out.point = pose * hit.point;
    out.normal = basis * hit.normal;
    return true;
}

void AimSweepWalk(btBroadphaseRayCallback& walk, const btVector3& direction, btScalar length) {
    for (int i = 0; i < 3; ++i) {
        walk.m_rayDirectionInverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
        walk.m_signs[i] = walk.m_rayDirectionInverse[i] < 0 ? 1 : 0;
    }
    walk.m_lambda_max = length;
}

}  // namespace engine
