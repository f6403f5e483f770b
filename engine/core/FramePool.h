#pragma once

#include <cstddef>

namespace engine {

// Size-class free lists for coroutine frames: after warm-up, starting a routine takes no heap allocation.
// Main thread only (every routine runs there); one pool per thread.
class FramePool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* pointer, std::size_t size) noexcept;
    // Frames handed out and not yet returned (for tests and benchmarks).
    static std::size_t Outstanding();
};

}  // namespace engine
