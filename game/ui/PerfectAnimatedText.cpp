/*
 * Shows one pop-up label and takes it away again. OnCreate finds the label and formats the
 * multiplier's colour; Show then picks a word and a colour, activates the object and starts the
 * shared scale animation on the label. When that sequence completes it calls Hide, which
 * deactivates the object. Without an animation or a label the object stays up until Hide is
 * called.
 */
#include "game/ui/PerfectAnimatedText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

std::string ToHexRgba(const engine::Color& color) {
    // Clamping first keeps a channel to two hex digits: 0.5 gives 127.5, rounded to 128 and
    // written 80, while 1.7 is held at 255 and written FF.
    const auto byte = [](float channel) {
        return static_cast<unsigned>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a));
}

void PerfectAnimatedText::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, words);
    LONGSHOT_FIELD(fields, colors);
    LONGSHOT_FIELD(fields, animation);
    LONGSHOT_FIELD(fields, multiplierColor);
    LONGSHOT_FIELD(fields, multiplierSize, {1.0, 1000.0});
}

void PerfectAnimatedText::OnCreate() {
    // Its own label is wanted even while the object starts hidden.
    _innerText = Object().GetComponentInChildren<engine::Text>(true);
    // Formatted once, so a later change to multiplierColor does not reach the text.
    _hexColor = ToHexRgba(multiplierColor);
    Show();
}

void PerfectAnimatedText::Show() {
    engine::Random& random = GetWorld().GetRandom();
    if (engine::Text* text = _innerText.Get()) {
        if (!words.empty()) {
            text->SetText(words[static_cast<std::size_t>(random.Range(0, static_cast<int>(words.size())))]);
        }
        if (!colors.empty()) {
            text->SetColor(
                colors[static_cast<std::size_t>(random.Range(0, static_cast<int>(colors.size())))]);
        }
    }
    Object().SetActive(true);
    // An earlier run must end here, or its completion would hide the new word midway.
    _animationSequence.Kill();
    if (animation != nullptr && _innerText) {
        _animationSequence = animation->Use(_innerText->GetTransform());
        // The finished sequence is let go before hiding, so Hide has nothing left to kill.
        _animationSequence.OnComplete([this] {
            _animationSequence = {};
            Hide();
        });
        _animationSequence.SetTarget(*this);
    }
}

void PerfectAnimatedText::Show(int multiplier) {
    Show();
    // A multiplier of 1 leaves the plain word; 3 appends " x3" in its own size and colour.
    if (multiplier < 2) {
        return;
    }
    if (engine::Text* text = _innerText.Get()) {
        text->SetText(text->text + fmt::format("<size={}><color=#{}> x{}</color></size>", multiplierSize,
                                               _hexColor, multiplier));
    }
}

void PerfectAnimatedText::Hide() {
    _animationSequence.Kill();
    Object().SetActive(false);
}

}  // namespace game
