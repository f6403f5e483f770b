#include "engine/core/FramePool.h"

#include <array>
#include <new>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t Granule = 64;
constexpr std::size_t ClassCount = 64;  // up to 4 KiB; larger frames use the heap

// Frames made before the first routine, for the sizes routines mostly have: the first routines of a
// level then take no heap either. Each list also has room for as many returns.
constexpr std::size_t PreparedClasses = 16;  // frames up to 1 KiB
constexpr std::size_t PreparedPerClass = 8;
constexpr std::size_t ListRoom = 64;

struct Pools {
    std::array<std::vector<void*>, ClassCount> free;
    std::size_t outstanding = 0;
    Pools() {
        for (std::size_t cls = 0; cls < ClassCount; ++cls) {
            free[cls].reserve(ListRoom);
            for (std::size_t i = 0; cls > 0 && cls <= PreparedClasses && i < PreparedPerClass; ++i) {
                free[cls].push_back(::operator new(cls* Granule));
            }
        }
    }
    Pools(const Pools&) = delete;
    Pools& operator=(const Pools&) = delete;
    ~Pools() {
        for (auto& list : free) {
            for (void* p : list) {
                ::operator delete(p);
            }
        }
    }
};

Pools& ThreadPools() {
    thread_local Pools pools;
    return pools;
}

}  // namespace

void* FramePool::Allocate(std::size_t size) {
    Pools& pools = ThreadPools();
    ++pools.outstanding;
    // Rounds up: 100 bytes gives (100 + 63) / 64 = 2, the 128-byte class.
    const std::size_t cls = (size + Granule - 1) / Granule;
    if (cls >= ClassCount) {
        return ::operator new(size);
    }
    auto& list = pools.free[cls];
    if (!list.empty()) {
        void* p = list.back();
        list.pop_back();
        return p;
    }
    return ::operator new(cls* Granule);
}

void FramePool::Free(void* pointer, std::size_t size) noexcept {
    Pools& pools = ThreadPools();
    --pools.outstanding;
    const std::size_t cls = (size + Granule - 1) / Granule;
    if (cls >= ClassCount) {
        ::operator delete(pointer);
        return;
    }
    // Growing the list can throw, which would terminate in a noexcept function, so the block goes
    // to the heap instead.
    try {
        pools.free[cls].push_back(pointer);
    } catch (...) {
        ::operator delete(pointer);
    }
}

std::size_t FramePool::Outstanding() {
    return ThreadPools().outstanding;
}

}  // namespace engine
