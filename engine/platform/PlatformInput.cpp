/*
 * Translates queued window events into calls on the game's input queue, oldest first, then empties
 * the source so that no event is delivered twice.
 */
#include "engine/platform/PlatformInput.h"

#include "engine/input/InputEvents.h"

namespace engine {

void ForwardToInput(PlatformEvents& from, InputEvents& to) {
    for (const PlatformEvent& event : from.Pending()) {
        if (event.fromTouch) {
            continue;
        }
        switch (event.kind) {
            case PlatformEvent::Kind::PointerDown:
                if (event.touch) {
                    to.PushTouchDown(event.id, event.position);
                } else {
                    // Argument order differs by device: mouse calls take the position first, touch
                    // calls the id first.
                    to.PushMouseDown(event.position, event.id);
                }
                break;
            case PlatformEvent::Kind::PointerUp:
                if (event.touch) {
                    to.PushTouchUp(event.id, event.position);
                } else {
                    to.PushMouseUp(event.position, event.id);
                }
                break;
            case PlatformEvent::Kind::PointerMove:
                if (event.touch) {
                    to.PushTouchMove(event.id, event.position);
                } else {
                    to.PushMouseMove(event.position);
                }
                break;
            case PlatformEvent::Kind::KeyDown:
                // Auto-repeat is dropped, so holding a key gives one press rather than a stream.
                if (event.key != Key::Unknown && !event.repeat) {
                    to.PushKeyDown(event.key);
                }
                break;
            case PlatformEvent::Kind::KeyUp:
                if (event.key != Key::Unknown) {
                    to.PushKeyUp(event.key);
                }
                break;
        }
    }
    // Clearing must wait until the loop ends, because Pending() refers to the live queue and not
    // to a copy.
    from.Clear();
}

}  // namespace engine
