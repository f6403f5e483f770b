#pragma once

#include <cstdint>

namespace longshot_bench {

// Heap allocations made through global operator new since the program started.
std::uint64_t AllocationCount();

// While on, every allocation prints its call stack to standard error (module and offset per line, for
// addr2line): finding where a frame allocates.
void TraceAllocations(bool on);

}  // namespace longshot_bench
