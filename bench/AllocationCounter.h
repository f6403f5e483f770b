#pragma once

#include <cstdint>

namespace longshot_bench {

// Heap allocations made through global operator new since the program started.
std::uint64_t AllocationCount();

}  // namespace longshot_bench
