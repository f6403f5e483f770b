#pragma once

#include <string>
#include <string_view>

namespace engine {

class Fields;

// A moment of a clip that calls a named operation on the animated object ("Shoot", "ReleaseProjectile").
struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string function;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
    int functionHash = 0;  // StringToHash(function), so receivers can switch on constants

    void Reflect(Fields& fields);
};

// Components that answer clip events implement this next to Component:
//   class GunShot : public engine::Component, public engine::AnimationEventReceiver { ... };
// Every active and enabled receiver on the animator's own object gets every event of its clips and
// picks the names it knows, so adding a receiver needs no registration and no table of names.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view function, const AnimationEvent& event) = 0;
};

}  // namespace engine
