#pragma once

#include <cstdint>

#include "engine/tween/TweenRecord.h"

namespace engine {

class Tweens;

// How far into its loops a tween is: the loop number and the progress within it (already turned round for
// the backward half of a yoyo).
struct LoopPoint {
    int loop = 0;
    float t = 0.0f;
    bool done = false;
};

// Plays records: start values, loops, easing, and the timelines of sequences. Callbacks may kill anything,
// so after each one the caller checks that the root still lives.
class TweenPlayer {
public:
    explicit TweenPlayer(Tweens& tweens) : tweens_(tweens) {}

    // Takes the start values (and a speed-based duration) and calls OnStart.
    void Begin(std::uint32_t slot);
    // Puts a record at `position` seconds past its delay; true once it is past its last loop.
    bool PlayAt(std::uint32_t slot, float position, std::uint32_t root);
    // A sequence's inner tweens back to their start, last first, ready to play the timeline again.
    void Rewind(std::uint32_t sequence, std::uint32_t root);
    // The record, its link, its target or (for sequences) any inner tween's target has died.
    bool AnyLifeDead(std::uint32_t slot);

    static LoopPoint Resolve(const TweenRecord& record, float position, float length);

private:
    void Capture(TweenRecord& record);
    void Render(TweenRecord& record, const LoopPoint& point);
    void PlaySequence(std::uint32_t slot, const LoopPoint& point, std::uint32_t root);
    // Moves a sequence's timeline to `time`: forward in order, backward in reverse order.
    void MoveTimeline(std::uint32_t slot, float time, std::uint32_t root);
    bool RootAlive(std::uint32_t root) const;

    Tweens& tweens_;
};

}  // namespace engine
