#pragma once

namespace game {

// One recoil kick and its linear return, shared by both aim components. The kick is instant; the
// return adds back exactly `recoilValue` over `backDuration` seconds, unclamped.
class AimRecoil {
public:
    void Setup(float recoilValue, float backDuration) {
        _recoilValue = recoilValue;
        _backSpeed = backDuration > 0.0f ? recoilValue / backDuration : 0.0f;
        // A zero duration returns the whole kick in the next frame.
        _instantBack = backDuration <= 0.0f;
    }
    // Starts a kick and returns the tilt change to apply now.
    float Start() {
        _isRecoiling = true;
        _backUsedValue = 0.0f;
        return -_recoilValue;
    }
    // The tilt change to apply this frame (zero once the kick is undone).
    float Step(float deltaTime) {
        if (!_isRecoiling) {
            return 0.0f;
        }
        float step = _instantBack ? _recoilValue : _backSpeed * deltaTime;
        _backUsedValue += step;
        if (_backUsedValue > _recoilValue || _instantBack) {
            step = _recoilValue - (_backUsedValue - step);
            _isRecoiling = false;
        }
        return step;
    }
    bool IsRecoiling() const { return _isRecoiling; }

private:
    float _recoilValue = 0.0f;
    float _backSpeed = 0.0f;
    float _backUsedValue = 0.0f;
    bool _isRecoiling = false;
    bool _instantBack = false;
};

}  // namespace game
