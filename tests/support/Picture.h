/*
 * Decodes an image file into tightly packed RGB bytes and answers colour questions about it in
 * floats from 0 to 1. The buffer is loaded once in the constructor and released in the destructor,
 * and the queries in between only read it. Check Ok() before any colour query, since a failed load
 * leaves no pixels to read.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <glm/glm.hpp>
#include <ostream>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace testing_support {

struct Rgb {
    float r = 0;
    float g = 0;
    float b = 0;
};

inline float Distance(const Rgb& a, const Rgb& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// A PNG the game wrote, read back for its colours; pixels counted from the top-left.
class Picture {
public:
    // Asking for 3 channels fixes the stride at three bytes a pixel, even for a file with alpha;
    // channels_ receives the file's own count.
    explicit Picture(const std::filesystem::path& path) {
        pixels_ = stbi_load(path.string().c_str(), &width_, &height_, &channels_, 3);
    }
    ~Picture() { stbi_image_free(pixels_); }
    // A copy would free the same buffer twice.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool Ok() const { return pixels_ != nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // The average of a 5 × 5 patch around (x, y).
    Rgb At(int x, int y) const {
        Rgb sum;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                // Clamping repeats border pixels, so the divisor stays 25: at (0, 0) the corner
                // pixel counts nine times.
                const Rgb c = Pixel(std::clamp(x + dx, 0, width_ - 1), std::clamp(y + dy, 0, height_ - 1));
                sum.r += c.r / 25.0f;
                sum.g += c.g / 25.0f;
                sum.b += c.b / 25.0f;
            }
        }
        return sum;
    }
    // The pixel inside the box from `min` to `max` nearest to `wanted`.
    Rgb Nearest(glm::ivec2 min, glm::ivec2 max, const Rgb& wanted) const {
        // Farther from any colour in 0 to 1 than a real pixel can be, so the first pixel visited
        // replaces it; a box wholly outside the picture returns it unchanged.
        Rgb best{-10, -10, -10};
        for (int y = std::max(min.y, 0); y <= std::min(max.y, height_ - 1); ++y) {
            for (int x = std::max(min.x, 0); x <= std::min(max.x, width_ - 1); ++x) {
                const Rgb c = Pixel(x, y);
                if (Distance(c, wanted) < Distance(best, wanted)) {
                    best = c;
                }
            }
        }
        return best;
    }
    // The share of pixels that differ from `other`'s by more than a tenth in some channel.
    float DifferenceFrom(const Picture& other) const {
        if (other.width_ != width_ || other.height_ != height_) {
            return 1.0f;
        }
        std::size_t differing = 0;
        const std::size_t count = static_cast<std::size_t>(width_) * height_;
        for (std::size_t i = 0; i < count * 3; i += 3) {
            int apart = 0;
            for (std::size_t c = 0; c < 3; ++c) {
                apart = std::max(apart, std::abs(pixels_[i + c] - other.pixels_[i + c]));
            }
            // Channels are bytes here: a gap of 25 (0.098) passes as equal, 26 (0.102) counts.
            differing += apart > 25 ? 1 : 0;
        }
        return static_cast<float>(differing) / static_cast<float>(std::max<std::size_t>(count, 1));
    }

private:
    Rgb Pixel(int x, int y) const {
        // Rows run top to bottom without padding; widening y first keeps the offset from
        // overflowing int.
        const unsigned char* p = pixels_ + (static_cast<std::size_t>(y) * width_ + x) * 3;
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
    }

    unsigned char* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int channels_ = 0;
};

}  // namespace testing_support
