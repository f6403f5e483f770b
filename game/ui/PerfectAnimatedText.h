#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/ui/PerfectScaleAnimation.h"

namespace game {

// The praise that pops up after a good shot: a random word in a random colour, scaled in by the shared
// animation, with an optional " x2" multiplier; it hides itself when the animation ends.
class PerfectAnimatedText : public engine::Component {
public:
    static constexpr const char* TypeName = "PerfectAnimatedText";

    // Designer.
    std::vector<std::string> words;
    std::vector<engine::Color> colors;
    PerfectScaleAnimation* animation = nullptr;
    engine::Color multiplierColor = engine::Color::White();
    int multiplierSize = 40;

    void Reflect(engine::Fields& fields) override;

    void Show();
    // Adds the multiplier from 2 up.
    void Show(int multiplier);
    void Hide();

    // multiplierColor as RRGGBBAA.
    const std::string& HexColor() const { return _hexColor; }

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Text> _innerText;
    std::string _hexColor;
    engine::Sequence _animationSequence;
};

// "RRGGBBAA" of a colour, each channel rounded to a byte.
std::string ToHexRgba(const engine::Color& color);

}  // namespace game
