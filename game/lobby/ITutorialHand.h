#pragma once

namespace game {

// A tutorial hand that shows the player what to press.
class ITutorialHand {
public:
    virtual ~ITutorialHand() = default;
    virtual void PlayZoomButtonClick() = 0;
};

}  // namespace game
