#pragma once

#include "engine/core/Component.h"

namespace game {

// A start-up task the loader waits for before it shows the game scene. The loader starts it with
// Activate; the task reports IsFinished itself once it is done.
class WaitOperation : public engine::Component {
public:
    bool IsFinished() const { return _isFinished; }
    virtual void Activate() = 0;

protected:
    void SetFinished(bool finished) { _isFinished = finished; }

private:
    bool _isFinished = false;
};

}  // namespace game
