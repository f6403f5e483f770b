#pragma once

#include "engine/core/Event.h"

namespace game {

// The lobby scene component: the lobby state leaves when it reports that the visit is over.
class ILobby {
public:
    virtual ~ILobby() = default;
    virtual engine::Event<>& Finished() = 0;
};

}  // namespace game
