#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/flow/VirtualCamera.h"

namespace game {

// The scene's named cameras, in designer order.
class CamerasHolder : public engine::Component {
public:
    static constexpr const char* TypeName = "CamerasHolder";

    std::vector<engine::Ref<VirtualCamera>> cameras;

    void Reflect(engine::Fields& fields) override;

    int Count() const { return static_cast<int>(cameras.size()); }
    VirtualCamera* Item(int index) const;
    // The first camera with that name, or null.
    VirtualCamera* Item(CameraName name) const;
    void Initialize();
};

}  // namespace game
