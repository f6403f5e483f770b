#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/EventDirectory.h"
#include "engine/core/Ref.h"

namespace engine {

template <class... Args>
class Event;

// Breaks its lambda's connection when it goes out of scope (or on Disconnect); safe after the event died.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&& other) noexcept { *this = std::move(other); }
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            alive_ = std::move(other.alive_);
            disconnect_ = other.disconnect_;
            owner_ = other.owner_;
            id_ = other.id_;
            other.disconnect_ = nullptr;
        }
        return *this;
    }
    ~ScopedConnection() { Disconnect(); }

    void Disconnect() {
        if (disconnect_ != nullptr && !alive_.expired()) {
            disconnect_(owner_, id_);
        }
        disconnect_ = nullptr;
        alive_.reset();
    }
    bool Connected() const { return disconnect_ != nullptr && !alive_.expired(); }

private:
    template <class... Args>
    friend class Event;
    std::weak_ptr<bool> alive_;
    void (*disconnect_)(void*, std::uint64_t) = nullptr;
    void* owner_ = nullptr;
    std::uint64_t id_ = 0;
};

// A multicast callback. Subscribers are member functions (removed by the same object and method, and
// skipped once their object is destroyed) or lambdas held by a ScopedConnection. Handlers may subscribe
// or unsubscribe while the event is being raised: removed handlers are not called again, new ones wait for
// the next raise. Only the owner raises (see Signal). A name ("GameResult.Won") is for the developer
// inspector, which lists who listens to what.
template <class... Args>
class Event : public ListedEvent {
public:
    Event() : ListedEvent(nullptr, &ListenersOf) {}
    explicit Event(const char* name) : ListedEvent(name, &ListenersOf) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() = default;

    template <class T>
    void Subscribe(T* object, void (T::*method)(Args...)) {
        Slot slot;
        slot.id = nextId_++;
        slot.object = object;
        slot.life = LifeOf(object);
        if (slot.life != nullptr) {
            slot.liveRef = Ref<const Trackable>(slot.life);
            JoinDirectoryOf(slot.life);
        }
        static_assert(sizeof(method) <= sizeof(slot.method), "member pointer too large");
        std::memcpy(slot.method, &method, sizeof(method));
        slot.invoke = [](Slot& s, Args... args) {
            void (T::*m)(Args...) = nullptr;
            std::memcpy(&m, s.method, sizeof(m));
            (static_cast<T*>(s.object)->*m)(args...);
        };
        slots_.push_back(std::move(slot));
    }

    template <class T>
    void Unsubscribe(T* object, void (T::*method)(Args...)) {
        unsigned char bytes[sizeof(Slot::method)] = {};
        std::memcpy(bytes, &method, sizeof(method));
        for (Slot& slot : slots_) {
            if (!slot.dead && slot.object == object && !slot.function &&
                std::memcmp(slot.method, bytes, sizeof(method)) == 0) {
                Kill(slot);
                return;  // one subscription removed per call, like a delegate
            }
        }
    }

    [[nodiscard]] ScopedConnection Connect(std::function<void(Args...)> handler) {
        Slot slot;
        slot.id = nextId_++;
        if (spare_.empty()) {
            slot.function = std::make_unique<std::function<void(Args...)>>(std::move(handler));
        } else {
            // A box left by an earlier connection: hooking up on every enable allocates nothing.
            slot.function = std::move(spare_.back());
            spare_.pop_back();
            *slot.function = std::move(handler);
        }
        ScopedConnection connection;
        if (!alive_) {
            alive_ = std::make_shared<bool>(true);
        }
        connection.alive_ = alive_;
        connection.owner_ = this;
        connection.id_ = slot.id;
        connection.disconnect_ = [](void* owner, std::uint64_t id) {
            static_cast<Event*>(owner)->RemoveId(id);
        };
        slots_.push_back(std::move(slot));
        return connection;
    }
    // The same, saying whose handler it is (the component whose lambda it is): the inspector lists it.
    template <class T>
    [[nodiscard]] ScopedConnection Connect(T* owner, std::function<void(Args...)> handler) {
        ScopedConnection connection = Connect(std::move(handler));
        const Trackable* life = LifeOf(owner);
        slots_.back().listener = Ref<const Trackable>(life);
        JoinDirectoryOf(life);
        return connection;
    }

    // Live subscribers (destroyed subscribers no longer count).
    bool HasSubscribers() const {
        for (const Slot& slot : slots_) {
            if (!slot.dead && (slot.life == nullptr || slot.liveRef)) {
                return true;
            }
        }
        return false;
    }
    std::size_t SubscriberCount() const {
        std::size_t count = 0;
        for (const Slot& slot : slots_) {
            count += (!slot.dead && (slot.life == nullptr || slot.liveRef)) ? 1 : 0;
        }
        return count;
    }

    void Clear() {
        for (Slot& slot : slots_) {
            Kill(slot);
        }
        Compact();
    }

protected:
    void RaiseEvent(Args... args) {
        ++raising_;
        const std::size_t count = slots_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Slot& slot = slots_[i];
            if (slot.dead) {
                continue;
            }
            if (slot.life != nullptr && !slot.liveRef) {
                Kill(slot);  // its object died: disconnect, never call
                continue;
            }
            if (slot.function) {
                // Held by pointer so it stays put if a handler subscribes (and the slots move) mid-raise.
                std::function<void(Args...)>* handler = slot.function.get();
                (*handler)(args...);
            } else {
                slot.invoke(slots_[i], args...);
            }
        }
        if (--raising_ == 0 && deadCount_ > 0) {
            Compact();
        }
    }

private:
    struct Slot {
        std::uint64_t id = 0;
        void* object = nullptr;
        const Trackable* life = nullptr;  // set for trackable subscribers
        Ref<const Trackable> liveRef;
        Ref<const Trackable> listener;  // a lambda's owner, when it was given
        alignas(std::max_align_t) unsigned char method[2 * sizeof(void*)] = {};
        void (*invoke)(Slot&, Args...) = nullptr;
        std::unique_ptr<std::function<void(Args...)>> function;
        bool dead = false;
    };

    void JoinDirectoryOf(const Trackable* life) {
        if (life != nullptr && life->Registry() != nullptr) {
            Join(life->Registry()->Events());
        }
    }

    static void ListenersOf(const ListedEvent& listed, std::vector<const Trackable*>& out) {
        for (const Slot& slot : static_cast<const Event&>(listed).slots_) {
            const Trackable* listener = slot.life != nullptr ? slot.liveRef.Get() : slot.listener.Get();
            if (!slot.dead && listener != nullptr) {
                out.push_back(listener);
            }
        }
    }

    void Kill(Slot& slot) {
        if (!slot.dead) {
            slot.dead = true;
            ++deadCount_;
        }
        if (raising_ == 0) {
            Compact();
        }
    }

    void RemoveId(std::uint64_t id) {
        for (Slot& slot : slots_) {
            if (slot.id == id && !slot.dead) {
                slot.dead = true;
                ++deadCount_;
                break;
            }
        }
        if (raising_ == 0) {
            Compact();
        }
    }

    void Compact() {
        if (deadCount_ == 0) {
            return;
        }
        const std::size_t firstSpare = spare_.size();
        for (Slot& slot : slots_) {
            if (slot.dead && slot.function) {
                spare_.push_back(std::move(slot.function));
            }
        }
        std::erase_if(slots_, [](const Slot& slot) { return slot.dead; });
        deadCount_ = 0;
        // The handlers' captures go now, as they did with their slots; only the boxes are kept.
        for (std::size_t i = firstSpare; i < spare_.size(); ++i) {
            *spare_[i] = nullptr;
        }
    }

    std::vector<Slot> slots_;
    std::vector<std::unique_ptr<std::function<void(Args...)>>> spare_;
    std::uint64_t nextId_ = 1;
    int raising_ = 0;
    std::size_t deadCount_ = 0;
    std::shared_ptr<bool> alive_;
};

// The owner's side of an event: it alone can raise. Expose it to others as Event<Args...>&.
template <class... Args>
class Signal : public Event<Args...> {
public:
    Signal() = default;
    explicit Signal(const char* name) : Event<Args...>(name) {}
    void Raise(Args... args) { this->RaiseEvent(args...); }
};

}  // namespace engine
