/*
 * Turns the raw event queue into per-frame pointer and key state. Update first expires last
 * frame's edges, then applies the drained events in order, so the queries answer the same until
 * the next Update. One owner, mouse or touch, holds the pointer from press to release.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"

namespace engine {

Input::Input(World& world) {
    // The handler captures `this`, so the Input must stay at one address while connected.
    phase_ = world.Phase(FramePhase::Input).Connect([this] { Update(); });
}

void Input::Update() {
    wentDown_ = false;
    wentUp_ = false;
    // Edges last one frame: a fresh press leaves 3 (held and went down), which this mask cuts to 1
    // on the next frame.
    for (auto& flags : keys_) {
        flags &= HeldFlag;
    }
    events_.Drain(batch_);
    for (const InputEvent& event : batch_) {
        switch (event.kind) {
            case InputEvent::Kind::PointerDown:
            case InputEvent::Kind::PointerUp:
            case InputEvent::Kind::PointerMove:
                ApplyPointer(event);
                break;
            case InputEvent::Kind::KeyDown:
            case InputEvent::Kind::KeyUp:
                ApplyKey(event);
                break;
        }
    }
}

void Input::ApplyPointer(const InputEvent& event) {
    const bool touch = event.source == InputEvent::Source::Touch;
    if (touch) {
        // Count fingers so that a new first finger can only take over once every finger has lifted.
        if (event.kind == InputEvent::Kind::PointerDown) {
            // Example: A lands (1) and owns the pointer, B lands (2), A lifts (1), C lands (2). C
            // is not a first finger, so it is ignored, and so is B.
            ++fingersDown_;
        } else if (event.kind == InputEvent::Kind::PointerUp && fingersDown_ > 0) {
            // The check above keeps a stray lift from driving the count below zero.
            --fingersDown_;
        }
    }
    switch (event.kind) {
        case InputEvent::Kind::PointerDown: {
            const bool leftButton = !touch && event.id == InputEvents::LeftButton;
            const bool firstFinger = touch && fingersDown_ == 1;
            // A finger that lands while the mouse owns the pointer is passed over for good; it
            // must lift and touch again.
            if (owner_ == Owner::None && (leftButton || firstFinger)) {
                owner_ = touch ? Owner::Touch : Owner::Mouse;
                finger_ = event.id;
                held_ = true;
                wentDown_ = true;
                position_ = event.position;
            }
            break;
        }
        case InputEvent::Kind::PointerUp: {
            const bool ours = touch ? (owner_ == Owner::Touch && event.id == finger_)
                                    : (owner_ == Owner::Mouse && event.id == InputEvents::LeftButton);
            if (ours) {
                owner_ = Owner::None;
                held_ = false;
                wentUp_ = true;
                position_ = event.position;
            }
            break;
        }
        case InputEvent::Kind::PointerMove: {
            // A free mouse still reports where it is, so a press knows its place; a finger only while down.
            const bool ours = touch ? (owner_ == Owner::Touch && event.id == finger_)
                                    : (owner_ == Owner::Mouse || owner_ == Owner::None);
            if (ours) {
                position_ = event.position;
            }
            break;
        }
        default:
            break;
    }
}

void Input::ApplyKey(const InputEvent& event) {
    // The key indexes keys_, so values outside the table must stop here.
    if (event.key == Key::Unknown || event.key >= Key::Count) {
        return;
    }
    std::uint8_t& flags = keys_[static_cast<std::size_t>(event.key)];
    if (event.kind == InputEvent::Kind::KeyDown) {
        // Key repeat sends more downs while held; only the first counts as a press.
        if (!(flags & HeldFlag)) {
            flags |= HeldFlag | WentDownFlag;
        }
    } else if (flags & HeldFlag) {
        // The went-down bit is kept: a press and release in one batch go 0, 3, 6, so both edges
        // show and held does not.
        flags = static_cast<std::uint8_t>((flags & ~HeldFlag) | WentUpFlag);
    }
}

}  // namespace engine
