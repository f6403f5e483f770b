#include "engine/core/Ref.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void DeadRefDereferenced() {
    // A programming error with no way on: the object behind the reference may already be freed.
    std::fputs("longshot: dereferencing a Ref whose target is gone\n", stderr);
    std::abort();
}

}  // namespace engine
