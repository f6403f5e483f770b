// Contacts and triggers: pairs are gathered from Bullet's manifolds after the step, compared with the
// previous step's, and the news is delivered once Bullet is done, so handlers may do anything.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Points this far apart still count as touching (Bullet keeps points a little before contact).
constexpr float ContactSlop = 0.01f;

int ChildIndex(const btCollisionObject* object, int index) {
    return object->getUserIndex() == OwnedByBody ? index : -1;
}

bool Alive(const ColliderState* c) {
    return !c->collider->IsDestroyed() && !c->collider->Object().IsDestroyed();
}

// The collider's own object, then its body's object when that is another one.
template <class Call>
void Deliver(PhysicsWorld& w, Collider& self, Call&& call) {
    // A handler may start a delivery of its own (switching a collider off inside a trigger reports the
    // exit at once), which can grow the per-depth lists: this depth's list is reached by index, never
    // held by reference across a call.
    const auto depth = static_cast<size_t>(w.deliveryDepth);
    if (w.receivers.size() <= depth) {
        w.receivers.resize(depth + 1);
    }
    std::vector<Ref<Component>>& list = w.receivers[depth];
    list.clear();
    SceneObject& own = self.Object();
    for (const auto& component : own.Components()) {
        if (!component->IsDestroyed()) {
            list.emplace_back(component.get());
        }
    }
    if (Rigidbody* body = self.AttachedRigidbody(); body != nullptr && &body->Object() != &own) {
        for (const auto& component : body->Object().Components()) {
            if (!component->IsDestroyed()) {
                list.emplace_back(component.get());
            }
        }
    }
    ++w.deliveryDepth;
    for (size_t i = 0; i < w.receivers[depth].size(); ++i) {
        if (Component* component = w.receivers[depth][i].Get()) {
            call(*component);
        }
    }
    --w.deliveryDepth;
}

}  // namespace

void Physics::CollectContacts() {
    PhysicsWorld& w = *impl_;
    w.previous.swap(w.current);
    w.current.clear();
    btCollisionDispatcher& dispatcher = w.dispatcher;
    const int manifolds = dispatcher.getNumManifolds();
    int order = 0;
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            if (point.getDistance() > ContactSlop) {
                continue;
            }
            ColliderState* c0 = ColliderOf(o0, ChildIndex(o0, point.m_index0));
            ColliderState* c1 = ColliderOf(o1, ChildIndex(o1, point.m_index1));
            if (c0 == nullptr || c1 == nullptr || c0 == c1 || !Alive(c0) || !Alive(c1)) {
                continue;
            }
            ContactPair pair;
            pair.trigger = c0->trigger || c1->trigger;
            pair.order = order++;
            pair.point = (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB())) * 0.5f;
            pair.separation = point.getDistance();
            // Bullet's normal points from body 1 to body 0.
            if (c0 < c1) {
                pair.a = c0;
                pair.b = c1;
                pair.normalOnB = ToGlm(point.m_normalWorldOnB);
            } else {
                pair.a = c1;
                pair.b = c0;
                pair.normalOnB = -ToGlm(point.m_normalWorldOnB);
            }
            w.current.push_back(pair);
        }
    }
    // First touches of fast bodies, found by the sweep in this very step (after the manifolds, so a pair
    // that was already touching keeps its manifold point).
    for (ContactPair pair : w.swept) {
        if (Alive(pair.a) && Alive(pair.b)) {
            pair.order = order++;
            w.current.push_back(pair);
        }
    }
    w.swept.clear();
    std::sort(w.current.begin(), w.current.end());
    w.current.erase(std::unique(w.current.begin(), w.current.end(),
                                [](const ContactPair& x, const ContactPair& y) { return x.SameKey(y); }),
                    w.current.end());

    w.events.clear();
    auto velocityOf = [](const ColliderState* c) {
        return c->body != nullptr ? c->body->preStepVelocity : glm::vec3(0.0f);
    };
    size_t p = 0;
    for (const ContactPair& pair : w.current) {
        while (p < w.previous.size() && w.previous[p] < pair && !w.previous[p].SameKey(pair)) {
            if (w.previous[p].trigger) {
                w.events.push_back({PhysicsWorld::EventKind::TriggerExit,
                                    w.previous[p].a->collider,
                                    w.previous[p].b->collider,
                                    w.previous[p],
                                    {}});
            }
            ++p;
        }
        if (p < w.previous.size() && w.previous[p].SameKey(pair)) {
            ++p;
            continue;
        }
        const auto kind =
            pair.trigger ? PhysicsWorld::EventKind::TriggerEnter : PhysicsWorld::EventKind::CollisionEnter;
        w.events.push_back(
            {kind, pair.a->collider, pair.b->collider, pair, velocityOf(pair.a) - velocityOf(pair.b)});
    }
    for (; p < w.previous.size(); ++p) {
        if (w.previous[p].trigger) {
            w.events.push_back({PhysicsWorld::EventKind::TriggerExit,
                                w.previous[p].a->collider,
                                w.previous[p].b->collider,
                                w.previous[p],
                                {}});
        }
    }
}

void Physics::Dispatch() {
    PhysicsWorld& w = *impl_;
    // Handlers cannot add events to this list: exits caused by disabling are delivered on the spot.
    for (size_t i = 0; i < w.events.size(); ++i) {
        const PhysicsWorld::PendingEvent event = w.events[i];
        Collider* a = event.a.Get();
        Collider* b = event.b.Get();
        if (a == nullptr || b == nullptr) {
            continue;
        }
        switch (event.kind) {
            case PhysicsWorld::EventKind::TriggerEnter:
                Deliver(w, *a, [b](Component& c) { c.OnTriggerEnter(*b); });
                if (Collider* stillA = event.a.Get(); stillA != nullptr && event.b.Get() != nullptr) {
                    Deliver(w, *b, [stillA](Component& c) { c.OnTriggerEnter(*stillA); });
                }
                break;
            case PhysicsWorld::EventKind::TriggerExit:
                Deliver(w, *a, [b](Component& c) { c.OnTriggerExit(*b); });
                if (Collider* stillA = event.a.Get(); stillA != nullptr && event.b.Get() != nullptr) {
                    Deliver(w, *b, [stillA](Component& c) { c.OnTriggerExit(*stillA); });
                }
                break;
            case PhysicsWorld::EventKind::CollisionEnter: {
                Collision onA;
                onA.contact = {event.pair.point, event.pair.normalOnB, event.pair.separation};
                onA.relativeVelocity = event.relativeVelocity;
                onA.collider = b;
                onA.rigidbody = b->AttachedRigidbody();
                onA.thisCollider = a;
                Collision onB;
                onB.contact = {event.pair.point, -event.pair.normalOnB, event.pair.separation};
                onB.relativeVelocity = -event.relativeVelocity;
                onB.collider = a;
                onB.rigidbody = a->AttachedRigidbody();
                onB.thisCollider = b;
                Deliver(w, *a, [&onA](Component& c) { c.OnCollisionEnter(onA); });
                if (event.a.Get() != nullptr && event.b.Get() != nullptr) {
                    Deliver(w, *b, [&onB](Component& c) { c.OnCollisionEnter(onB); });
                }
                break;
            }
        }
    }
    w.events.clear();
}

void Physics::DeliverExitsOf(Collider& collider) {
    PhysicsWorld& w = *impl_;
    ColliderState* state = collider.state_;
    std::vector<Collider*> others;
    auto& pairs = w.current;
    for (const ContactPair& pair : pairs) {
        if (pair.trigger && (pair.a == state || pair.b == state)) {
            others.push_back(pair.a == state ? pair.b->collider : pair.a->collider);
        }
    }
    pairs.erase(std::remove_if(pairs.begin(), pairs.end(),
                               [state](const ContactPair& p) { return p.a == state || p.b == state; }),
                pairs.end());
    if (others.empty()) {
        return;
    }
    // The departing side is on its way out; only the side that stays hears of it.
    std::vector<Ref<Collider>> stay(others.begin(), others.end());
    for (const Ref<Collider>& other : stay) {
        if (Collider* alive = other.Get(); alive != nullptr && alive->Object().ActiveInHierarchy()) {
            Deliver(w, *alive, [&collider](Component& c) { c.OnTriggerExit(collider); });
        }
    }
}

}  // namespace engine
