#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/PoolObject.h"
#include "support/WorldFixture.h"

namespace pool_test {

// What pooled test objects did, in order; kept on the world because copies carry no pointers.
struct HookJournal {
    static constexpr bool IsClassWide = true;
    std::vector<std::string> entries;
};

// A pooled object that writes its pool hooks into the world's journal.
class Shot : public game::PoolObject {
public:
    void OnPop() override {
        PoolObject::OnPop();
        GetWorld().ClassWide<HookJournal>().entries.push_back("pop " + Object().Name());
    }
    void OnPush() override {
        GetWorld().ClassWide<HookJournal>().entries.push_back("push " + Object().Name());
        PoolObject::OnPush();
    }
};

// Another pooled type, for pools asked for the wrong type.
class Spark : public game::PoolObject {};

// A world with a pool registry in its scene and a "Shot" template in the template store. Every Popped
// and Pushed of the world is recorded, with the object's state at the moment of the event.
class PoolFixture : public testing_support::WorldFixture {
protected:
    struct Seen {
        game::PoolObject* object;
        bool active;
        bool pushed;
    };

    PoolFixture() {
        pool = scene().CreateObject("Pool").AddComponent<game::PoolManager>();
        shotTemplate = &MakeTemplate<Shot>("Shot");
        poppedConnection = game::PoolObject::Popped(world).Connect([this](game::PoolObject* o) {
            popped.push_back({o, o->Object().ActiveInHierarchy(), o->isPushed});
        });
        pushedConnection = game::PoolObject::Pushed(world).Connect([this](game::PoolObject* o) {
            pushed.push_back({o, o->Object().ActiveInHierarchy(), o->isPushed});
        });
    }

    template <class T>
    T& MakeTemplate(const std::string& name) {
        return *world.Templates().CreateObject(name).AddComponent<T>();
    }

    Shot* PopShot(engine::Transform* parent = nullptr) { return pool->PopOrCreate(*shotTemplate, parent); }

    std::vector<std::string>& Journal() { return world.ClassWide<HookJournal>().entries; }

    game::PoolManager* pool = nullptr;
    Shot* shotTemplate = nullptr;
    std::vector<Seen> popped;
    std::vector<Seen> pushed;
    engine::ScopedConnection poppedConnection;
    engine::ScopedConnection pushedConnection;
};

}  // namespace pool_test
