#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <initializer_list>
#include <vector>

namespace game {

// A smooth curve through its keys (time, value): flat at every key and eased between them, so each
// key is a resting point and the curve never overshoots it. Clamped outside the first and last key.
class HealthBarCurve {
public:
    HealthBarCurve() = default;
    HealthBarCurve(std::initializer_list<glm::vec2> keys) : keys_(keys) {
        std::sort(keys_.begin(), keys_.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
    }

    float Evaluate(float time) const {
        if (keys_.empty()) {
            return 0.0f;
        }
        if (time <= keys_.front().x) {
            return keys_.front().y;
        }
        for (size_t i = 1; i < keys_.size(); ++i) {
            const glm::vec2 from = keys_[i - 1];
            const glm::vec2 to = keys_[i];
            if (time <= to.x) {
                const float span = to.x - from.x;
                const float s = span > 0.0f ? (time - from.x) / span : 1.0f;
                // Cubic Hermite with zero tangents at both ends.
                return from.y + (to.y - from.y) * s * s * (3.0f - 2.0f * s);
            }
        }
        return keys_.back().y;
    }

private:
    std::vector<glm::vec2> keys_;
};

}  // namespace game
