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
    HealthBarCurve(std::initializer_list<glm::vec2> keys) : _keys(keys) {
        std::sort(_keys.begin(), _keys.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
    }

    float Evaluate(float time) const {
        if (_keys.empty()) {
            return 0.0f;
        }
        if (time <= _keys.front().x) {
            return _keys.front().y;
        }
        for (size_t i = 1; i < _keys.size(); ++i) {
            const glm::vec2 from = _keys[i - 1];
            const glm::vec2 to = _keys[i];
            if (time <= to.x) {
                const float span = to.x - from.x;
                const float s = span > 0.0f ? (time - from.x) / span : 1.0f;
                // Cubic Hermite with zero tangents at both ends.
                return from.y + (to.y - from.y) * s * s * (3.0f - 2.0f * s);
            }
        }
        return _keys.back().y;
    }

private:
    std::vector<glm::vec2> _keys;
};

}  // namespace game
