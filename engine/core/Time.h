#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// Game time (scaled) and real time, the fixed physics step and the frame counter.
class Time {
public:
    // Longest game step one frame may take, so a stall does not become a physics avalanche.
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = std::max(0.0f, scale); }

    // A paused game stands still in game time while real time runs on (menus over it still animate);
    // the time scale is kept for when it resumes.
    bool Paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }

    float FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float step) { fixedDeltaTime_ = std::max(0.0001f, step); }

    // Inside a fixed step the frame time is the fixed step.
    float DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double GameTime() const { return inFixedStep_ ? fixedTime_ : time_; }
    double RealTime() const { return realTime_; }
    double FixedTime() const { return fixedTime_; }
    std::int64_t FrameCount() const { return frameCount_; }
    bool InFixedStep() const { return inFixedStep_; }

    // Advances the clocks by one frame of `realDelta` seconds.
    void BeginFrame(float realDelta) {
        realDelta = std::max(0.0f, realDelta);
        unscaledDeltaTime_ = realDelta;
        realTime_ += realDelta;
        deltaTime_ = paused_ ? 0.0f : std::min(realDelta, MaximumDeltaTime) * timeScale_;
        time_ += deltaTime_;
        ++frameCount_;
    }

    // Fixed steps catch the fixed clock up with game time.
    bool NextFixedStep() {
        if (fixedTime_ + fixedDeltaTime_ <= time_ + 1e-9) {
            fixedTime_ += fixedDeltaTime_;
            return true;
        }
        return false;
    }
    void SetInFixedStep(bool inside) { inFixedStep_ = inside; }

private:
    float timeScale_ = 1.0f;
    float fixedDeltaTime_ = 0.02f;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double fixedTime_ = 0.0;
    double realTime_ = 0.0;
    std::int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
    bool paused_ = false;
};

}  // namespace engine
