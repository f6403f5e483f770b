#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Holds the install-attribution key for an attribution back end the game does not ship with; its hooks
// have nothing to do.
class AttributionController : public engine::Component {
public:
    static constexpr const char* TypeName = "AttributionController";

    std::string apiKey;

    void Reflect(engine::Fields& fields) override;
    void OnConnected() {}
    void OnApplicationPause(bool) {}
};

}  // namespace game
