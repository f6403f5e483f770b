#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// A number on screen (the coin counter), with an "UpdateValue" animation for changes worth noticing.
class CounterView : public engine::Component {
public:
    static constexpr const char* TypeName = "CounterView";

    // Designer.
    engine::Ref<engine::Text> value;
    engine::Ref<engine::Animator> animator;

    void Reflect(engine::Fields& fields) override;

    // Sets the text and activates the view.
    void Show(std::string count);
    void UpdateCount(std::string count);
    // Sets the text and plays "UpdateValue" from its start.
    void UpdateCountAnimated(std::string count);

private:
    static constexpr int _updateValueHash = engine::StringToHash("UpdateValue");
};

}  // namespace game
