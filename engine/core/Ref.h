#pragma once

#include <cassert>
#include <cstddef>
#include <type_traits>

#include "engine/core/Lifetime.h"

namespace engine {

class Transform;
const Trackable* LifeOf(const Transform* transform);

// The trackable that decides whether a pointer is still good: the object itself, the scene object of a
// transform, or (for interfaces) whatever component implements it.
template <class T>
const Trackable* LifeOf(const T* pointer) {
    if (pointer == nullptr) {
        return nullptr;
    }
    if constexpr (std::is_base_of_v<Trackable, T>) {
        return pointer;
    } else if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const Trackable*>(pointer);
    } else {
        return nullptr;  // plain objects have no tracked life
    }
}

// Says that a Ref whose target is gone was dereferenced, and aborts.
[[noreturn]] void DeadRefDereferenced();

// A weak reference to a scene object, component or transform. It reads as absent as soon as its target is
// destroyed ("if it still exists"), while the memory is only freed at the end of the frame.
template <class T>
class Ref {
    static_assert(std::is_polymorphic_v<T> || std::is_same_v<std::remove_const_t<T>, Transform>,
                  "Ref<T> needs a trackable or polymorphic T");

public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) { Reset(pointer); }
    Ref(T& target) { Reset(&target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    void Reset(T* pointer = nullptr) {
        pointer_ = pointer;
        const Trackable* life = LifeOf(pointer);
        if (life != nullptr && life->IsAlive()) {
            registry_ = life->Registry();
            handle_ = life->Handle();
        } else {
            pointer_ = nullptr;
            registry_ = nullptr;
            handle_ = {};
        }
    }

    // A registry is held exactly when a pointer is; testing it is what lets the optimiser see no null read.
    T* Get() const { return registry_ != nullptr && registry_->IsAlive(handle_) ? pointer_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* target = Get();
        // Stops the program in every build, which also lets the optimiser see that what follows never
        // reads through null.
        if (target == nullptr) {
            DeadRefDereferenced();
        }
        return target;
    }
    T& operator*() const { return *operator->(); }

    // The pointer last assigned, alive or not (for identity checks in containers).
    T* Raw() const { return pointer_; }

    // Two refs are equal when they name the same target (two dead refs to different targets differ).
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get() && (Get() != nullptr || Raw() == other.Raw());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* pointer_ = nullptr;
    const LifeRegistry* registry_ = nullptr;
    LifeHandle handle_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
