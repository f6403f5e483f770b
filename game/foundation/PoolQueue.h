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
    bool Empty() const { return _count == 0; }
    std::size_t Count() const { return _count; }

    void Enqueue(engine::Ref<PoolObject> value) {
        if (_count == _slots.size()) {
            Grow();
        }
        _slots[(_head + _count) % _slots.size()] = std::move(value);
        ++_count;
    }

    // The oldest entry without taking it out; it reads as absent if it was destroyed while queued.
    const engine::Ref<PoolObject>& Front() const {
        assert(_count > 0 && "front of an empty pool queue");
        return _slots[_head];
    }

    // The oldest entry, which may read as absent if it was destroyed while queued.
    engine::Ref<PoolObject> Dequeue() {
        assert(_count > 0 && "dequeue from an empty pool queue");
        engine::Ref<PoolObject> value = std::exchange(_slots[_head], engine::Ref<PoolObject>());
        _head = (_head + 1) % _slots.size();
        --_count;
        return value;
    }

private:
    void Grow() {
        std::vector<engine::Ref<PoolObject>> bigger(_slots.empty() ? 4 : _slots.size() * 2);
        for (std::size_t i = 0; i < _count; ++i) {
            bigger[i] = std::move(_slots[(_head + i) % _slots.size()]);
        }
        _slots = std::move(bigger);
        _head = 0;
    }

    std::vector<engine::Ref<PoolObject>> _slots;
    std::size_t _head = 0;
    std::size_t _count = 0;
};

}  // namespace game
