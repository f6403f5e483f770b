#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/common/LevelLabels.h"
#include "game/levels/LevelInfo.h"  // the names of the level types

namespace game {

// One element of the location progress bar: a level of the location, drawn for its level type.
class LocationProgressPart : public engine::Component {
public:
    static constexpr const char* TypeName = "LocationProgressPart";

    LevelType Type = LevelType::Normal;
    engine::Ref<engine::Image> Image;

    void Reflect(engine::Fields& fields) override;

    // The colour last set; the pulse returns to it.
    engine::Color DefaultColor() const { return _defaultColor; }
    void SetColor(engine::Color color);

private:
    engine::Color _defaultColor = engine::Color::White();
};

}  // namespace game
