#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/EventDirectory.h"

namespace engine {

// A generation-checked slot for each scene object and component. A handle reads as dead the moment its
// owner is destroyed, long before the memory is freed, so stale references never reach a dead enemy.
struct LifeHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const LifeHandle&) const = default;
};

class LifeRegistry {
public:
    LifeRegistry() { generations_.push_back(0); }  // slot 0 stays dead: the null handle

    LifeHandle Acquire() {
        std::uint32_t index = 0;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(generations_.size());
            generations_.push_back(0);
        }
        // Live generations are odd, dead ones even.
        generations_[index] += 1;
        return LifeHandle{index, generations_[index]};
    }

    // Every handle to the slot reads as dead from now on.
    void Kill(LifeHandle handle) {
        if (IsAlive(handle)) {
            generations_[handle.index] += 1;
        }
    }

    // The slot may be reused; call once the memory is gone.
    void Release(LifeHandle handle) {
        if (handle.index == 0 || handle.index >= generations_.size()) {
            return;
        }
        if (IsAlive(handle)) {
            generations_[handle.index] += 1;
        }
        free_.push_back(handle.index);
    }

    bool IsAlive(LifeHandle handle) const {
        return handle.index != 0 && handle.index < generations_.size() &&
               generations_[handle.index] == handle.generation && (handle.generation & 1u) != 0;
    }

    // The events this registry's trackables listen to. Reached through the const registry a trackable
    // hands out, as a subscription changes the list, not the lives.
    EventDirectory& Events() const { return events_; }

private:
    std::vector<std::uint32_t> generations_;
    std::vector<std::uint32_t> free_;
    mutable EventDirectory events_;
};

// Base of everything a Ref can point at.
class Trackable {
public:
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    bool IsAlive() const { return registry_ != nullptr && registry_->IsAlive(handle_); }
    LifeHandle Handle() const { return handle_; }
    const LifeRegistry* Registry() const { return registry_; }

    // What this was copied from (a template's object or component) while that still exists: the
    // inspector follows it back to the content file a copy came from.
    const Trackable* Prototype() const {
        return prototypeRegistry_ != nullptr && prototypeRegistry_->IsAlive(prototypeHandle_) ? prototype_
                                                                                              : nullptr;
    }
    void SetPrototype(const Trackable& original) {
        prototype_ = &original;
        prototypeRegistry_ = original.registry_;
        prototypeHandle_ = original.handle_;
    }

protected:
    Trackable() = default;
    virtual ~Trackable() {
        if (registry_ != nullptr) {
            registry_->Release(handle_);
        }
    }
    void Track(LifeRegistry& registry) {
        registry_ = &registry;
        handle_ = registry.Acquire();
    }
    void Kill() {
        if (registry_ != nullptr) {
            registry_->Kill(handle_);
        }
    }

private:
    LifeRegistry* registry_ = nullptr;
    LifeHandle handle_;
    const Trackable* prototype_ = nullptr;
    const LifeRegistry* prototypeRegistry_ = nullptr;
    LifeHandle prototypeHandle_;
};

}  // namespace engine
