/*
 * Turns a compiler's type name into the bare class name, falling back to the raw name when
 * demangling fails.
 */
#include "engine/core/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string SimpleTypeName(const std::type_info& info) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : info.name();
    std::free(demangled);
    // No namespace, no enclosing type, no template arguments.
    const auto angle = name.find('<');
    // Cutting at '<' first keeps any "::" inside template arguments out of the search below:
    // engine::Ref<engine::Scene> becomes engine::Ref, then Ref.
    if (angle != std::string::npos) {
        name.resize(angle);
    }
    const auto colon = name.rfind("::");
    if (colon != std::string::npos) {
        name = name.substr(colon + 2);
    }
    return name;
}

}  // namespace engine
