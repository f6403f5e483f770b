#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

// What World::Get throws for a service nobody made. The world's systems are built up front; a service that
// appeared on first use would join its frame phase wherever that use happened to be.
class MissingService : public std::logic_error {
public:
    explicit MissingService(const std::type_info& type);

    // The service's type as the code spells it ("engine::Physics").
    const std::string& ServiceName() const { return name_; }

private:
    std::string name_;
};

}  // namespace engine
