#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace engine {

struct AdNetworkConfig;

// The full-screen house advert: a panel over everything with a countdown; when it ends the close
// control appears (and, for a rewarded advert, the reward is due). Counts in real time, so slow motion or
// a paused game does not stretch it.
class AdPanel : public Component {
public:
    static constexpr const char* TypeName = "AdPanel";
    static constexpr int SortOrder = 30000;

    // Builds the panel as a new root of the active scene.
    static AdPanel& Create(World& world, const AdNetworkConfig& config, const std::string& advert);

    float Remaining() const { return remaining_; }
    bool CountdownFinished() const { return finished_; }
    // What the close control does; ignored until the countdown has finished.
    void Close();
    SceneObject* CloseControl() const { return closeControl_.Get(); }

    Event<>& Finished() { return finishedSignal_; }
    Event<>& Closed() { return closedSignal_; }

protected:
    void OnUpdate() override;

private:
    void ShowCountdown();

    float remaining_ = 0.0f;
    bool finished_ = false;
    bool closed_ = false;
    bool autoClose_ = false;
    Ref<Text> countdownText_;
    Ref<SceneObject> closeControl_;
    ScopedConnection closeClick_;
    Signal<> finishedSignal_;
    Signal<> closedSignal_;
};

}  // namespace engine
