#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shooting/BulletHole.h"
#include "game/shooting/HitInfo.h"

namespace game {

class BulletHole;

// Leaves a fading hole where a reported hit landed, stuck to the object hit.
class BulletHoleFeedback : public engine::Component {
public:
    static constexpr const char* TypeName = "BulletHoleFeedback";

    engine::Ref<BulletHole> bulletHole;

    void Reflect(engine::Fields& fields) override;

    BulletHole* Execute(const HitInfo& info);
    // Every placed hole back to the pool (leaving the lobby).
    void Clear();
    std::size_t PlacedCount() const { return _holes.size(); }

private:
    std::vector<engine::Ref<BulletHole>> _holes;
};

}  // namespace game
