#pragma once

#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace game {

class PoolObject;

// First-in-first-out queue of returned objects on a ring buffer. It only grows, so once a level has
// reached its peak every push and pop is free of heap traffic (a deque allocates a block every few
// dozen cycles).
class PoolQueue {
public:
    bool Empty() const { return count_ == 0; }
    std::size_t Count() const { return count_; }

    void Enqueue(engine::Ref<PoolObject> value) {
        if (count_ == slots_.size()) {
            Grow();
        }
        slots_[(head_ + count_) % slots_.size()] = std::move(value);
        ++count_;
    }

    // The oldest entry without taking it out; it reads as absent if it was destroyed while queued.
    const engine::Ref<PoolObject>& Front() const {
        assert(count_ > 0 && "front of an empty pool queue");
        return slots_[head_];
    }

    // The oldest entry, which may read as absent if it was destroyed while queued.
    engine::Ref<PoolObject> Dequeue() {
        assert(count_ > 0 && "dequeue from an empty pool queue");
        engine::Ref<PoolObject> value = std::exchange(slots_[head_], engine::Ref<PoolObject>());
        head_ = (head_ + 1) % slots_.size();
        --count_;
        return value;
    }

private:
    void Grow() {
        std::vector<engine::Ref<PoolObject>> bigger(slots_.empty() ? 4 : slots_.size() * 2);
        for (std::size_t i = 0; i < count_; ++i) {
            bigger[i] = std::move(slots_[(head_ + i) % slots_.size()]);
        }
        slots_ = std::move(bigger);
        head_ = 0;
    }

    std::vector<engine::Ref<PoolObject>> slots_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

}  // namespace game
