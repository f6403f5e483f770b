#pragma once

#include <glm/glm.hpp>

namespace game {

// How a pointer gesture reads so far. Moved is final for the gesture.
enum class InputState : int { None = 0, Moved = 1, Hold = 2 };

// Game-time seconds of the press and of the latest sample.
struct InputTime {
    float Start = 0.0f;
    float Now = 0.0f;

    float Elapsed() const { return Now - Start; }
};

// Pointer positions in screen pixels, origin bottom-left, z always 0.
struct InputPosition {
    glm::vec3 Down{0.0f};
    glm::vec3 Previous{0.0f};
    glm::vec3 Current{0.0f};
};

// The gesture being tracked, handed by value to every listener. Transformed deltas are in canvas
// reference units (pixels divided by screen height / reference height); normalised deltas divide both
// components by the screen width.
class InputResult {
public:
    InputState State = InputState::None;
    InputTime Time;
    InputPosition Position;

    InputResult() = default;
    explicit InputResult(float heightScaleFactor, float screenWidth = 0.0f)
        : _heightScaleFactor(heightScaleFactor), _screenWidth(screenWidth) {}

    // The handler keeps the width current, so normalised deltas follow a resized screen.
    void SetScreenWidth(float width) { _screenWidth = width; }
    float ScreenWidth() const { return _screenWidth; }
    float HeightScaleFactor() const { return _heightScaleFactor; }

    glm::vec2 DeltaDown() const { return glm::vec2(Position.Current - Position.Down); }
    glm::vec2 DeltaDownTransformed() const { return Scaled(DeltaDown()); }
    glm::vec2 DeltaDownNormalized() const { return Normalized(DeltaDown()); }
    glm::vec2 DeltaFrame() const { return glm::vec2(Position.Current - Position.Previous); }
    glm::vec2 DeltaFrameTransformed() const { return Scaled(DeltaFrame()); }
    glm::vec2 DeltaFrameNormalized() const { return Normalized(DeltaFrame()); }

private:
    glm::vec2 Scaled(glm::vec2 pixels) const {
        return _heightScaleFactor > 0.0f ? pixels / _heightScaleFactor : glm::vec2(0.0f);
    }
    // A zero width (no screen yet) yields no delta rather than infinities.
    glm::vec2 Normalized(glm::vec2 pixels) const {
        return _screenWidth > 0.0f ? pixels / _screenWidth : glm::vec2(0.0f);
    }

    float _heightScaleFactor = 1.0f;
    float _screenWidth = 0.0f;
};

}  // namespace game
