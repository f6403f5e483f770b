#pragma once

#include <algorithm>
#include <glm/glm.hpp>

namespace engine {

// The size of the picture the game draws into, in pixels, and the frame rate it aims for. The window keeps it
// up to date; headless it stays at the portrait reference size so screen maths still means something.
class Screen {
public:
    static constexpr glm::ivec2 DefaultSize{1080, 1920};

    int Width() const { return size_.x; }
    int Height() const { return size_.y; }
    glm::ivec2 Size() const { return size_; }
    // The middle pixel, where the crosshair is; read it each time, as the window can be resized any frame.
    glm::vec2 Center() const { return glm::vec2(size_ / 2); }
    void SetSize(glm::ivec2 size) { size_ = glm::max(size, glm::ivec2(1)); }

    // Drawable pixels per window unit (2 on a high-density display).
    float DpiScale() const { return dpiScale_; }
    void SetDpiScale(float scale) { dpiScale_ = std::max(0.1f, scale); }

    // Frames per second the main loop paces itself to; 0 or less means as fast as the display allows.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }

    bool Focused() const { return focused_; }
    void SetFocused(bool focused) { focused_ = focused; }

    // The game asks to end, as closing the window does; the main loop stops after this frame.
    void RequestClose() { closeRequested_ = true; }
    bool CloseRequested() const { return closeRequested_; }

private:
    glm::ivec2 size_ = DefaultSize;
    float dpiScale_ = 1.0f;
    int targetFrameRate_ = 60;
    bool focused_ = true;
    bool closeRequested_ = false;
};

}  // namespace engine
