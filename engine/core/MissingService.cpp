#include "engine/core/MissingService.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {
namespace {

std::string Demangled(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    return name;
}

}  // namespace

// Only ever on the way to a failure, so demangling twice costs nothing that matters.
MissingService::MissingService(const std::type_info& type)
    : std::logic_error("no " + Demangled(type) +
                       " in this world: build it first (BuildEngineSystems, an installer) or ask with Find"),
      name_(Demangled(type)) {}

}  // namespace engine
