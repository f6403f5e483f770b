#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// The normal crosshair: tinted while it is over something worth shooting.
class DefaultAim : public engine::Component {
public:
    static constexpr const char* TypeName = "DefaultAim";

    engine::Color highlightColor = engine::Color::FromBytes(255, 64, 64);
    engine::Color clearColor = engine::Color::White();
    // Over a target the crosshair may also change shape (the colour-safe reticle); empty keeps the sprite.
    std::string highlightSprite;
    engine::Ref<engine::Image> aim;

    void Reflect(engine::Fields& fields) override;

    void Highlight();
    void Clear();

private:
    std::string _clearSprite;
    bool _highlighted = false;
};

}  // namespace game
