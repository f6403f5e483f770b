/*
 * Counts heap allocations by replacing the global operator new and delete, and can print the call
 * stack of each one while tracing is on. The throwing forms of new go through Allocate or
 * AllocateAligned, which count first, then trace, then take memory from the C heap. Counter and
 * switch are atomics shared by all threads. Direct malloc calls bypass the counter.
 */
#include "AllocationCounter.h"

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#include <unistd.h>
#define LONGSHOT_BENCH_CAN_TRACE 1
#endif

#include <atomic>
#include <cstdlib>
#include <new>

// Replacing the global allocation functions lets every benchmark report heap allocations per iteration.
namespace {
// Relaxed order is enough because the number guards no other data.
std::atomic<std::uint64_t> allocations{0};
std::atomic<bool> tracing{false};

void Trace() {
    if (!tracing.load(std::memory_order_relaxed)) {
        return;
    }
#ifdef LONGSHOT_BENCH_CAN_TRACE
    tracing = false;  // the trace itself must not be traced
    void* frames[32];
    const int depth = backtrace(frames, 32);
    // Writes straight to descriptor 2, without the malloc'd string array that backtrace_symbols
    // would return.
    backtrace_symbols_fd(frames, depth, 2);
    static const char end[] = "--\n";
    (void)!write(2, end, sizeof(end) - 1);
    tracing = true;
#endif
}

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
    // malloc(0) may return null, which would be taken for failure here, so an empty request asks
    // for one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
    const auto align = static_cast<std::size_t>(alignment);
    // Rounds up to a multiple of the alignment, as aligned_alloc expects: 100 bytes at alignment
    // 64 become 128. Zero stays zero and is replaced by one full alignment unit below.
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* memory = std::aligned_alloc(align, rounded == 0 ? align : rounded)) {
        return memory;
    }
    throw std::bad_alloc();
}
}  // namespace

namespace longshot_bench {
std::uint64_t AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}
void TraceAllocations(bool on) {
#ifdef LONGSHOT_BENCH_CAN_TRACE
    if (on) {
        void* warm[1];
        backtrace(warm, 1);  // loads the unwinder before the first traced allocation
    }
#endif
    tracing = on;
}
}  // namespace longshot_bench

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        // Shares the counted path; the bad_alloc it may throw becomes the null this form promises.
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void operator delete(void* memory) noexcept {
    // Memory from both malloc and aligned_alloc is released with free, so all the delete forms can
    // be the same.
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
