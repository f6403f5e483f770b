#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace game {

// Asks the engine, when it is created, to warm up each listed shader collection in list order, so the
// first gameplay frames do not stall on shader compiles.
class ShaderVariantPreloader : public engine::Component {
public:
    static constexpr const char* TypeName = "ShaderVariantPreloader";

    std::vector<std::string> collections;

    void Reflect(engine::Fields& fields) override;

protected:
    void OnCreate() override;
};

}  // namespace game
