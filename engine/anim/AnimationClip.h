#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

namespace engine {

// The local pose of one bone.
struct BonePose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

// Which parts of a bone's pose a curve (or a frame of animation) sets.
enum BoneChannel : unsigned char { PositionChannel = 1, RotationChannel = 2, ScaleChannel = 4 };

enum class ClipInterpolation { Linear, Step };

struct Vec3Key {
    float time = 0.0f;
    glm::vec3 value{0.0f};
    void Reflect(Fields& fields);
};

struct RotationKey {
    float time = 0.0f;
    glm::quat value{1.0f, 0.0f, 0.0f, 0.0f};
    void Reflect(Fields& fields);
};

// The keys of one bone, named by its path below the animated object ("" is the object itself).
struct BoneCurve {
    std::string path;
    std::vector<Vec3Key> position;
    std::vector<RotationKey> rotation;
    std::vector<Vec3Key> scale;
    void Reflect(Fields& fields);
    unsigned char Channels() const;
};

class AnimationClip;

// The curves and events of a clip, checked against the clip's length as they are read.
struct ClipCurves {
    std::vector<BoneCurve> items;
    const AnimationClip* owner = nullptr;
};
struct ClipEvents {
    std::vector<AnimationEvent> items;  // sorted by time
    const AnimationClip* owner = nullptr;
};

// Keyframed local positions, rotations and scales per bone, with events:
//   { "asset": "AnimationClip", "length": 0.8, "loop": true, "interpolation": "Linear",
//     "curves": [ { "path": "Spine/Arm", "rotation": [ { "time": 0, "value": [0, 0, 0] }, ... ] } ],
//     "events": [ { "time": 0.4, "function": "Shoot" } ] }
class AnimationClip : public Asset {
public:
    static constexpr const char* TypeName = "AnimationClip";

    AnimationClip();

    float length = 1.0f;
    bool loop = false;
    ClipInterpolation interpolation = ClipInterpolation::Linear;

    void Reflect(Fields& fields) override;

    const std::vector<BoneCurve>& Curves() const { return curves_.items; }
    const std::vector<AnimationEvent>& Events() const { return events_.items; }
    // For clips made in code; keys must be in time order.
    void AddCurve(BoneCurve curve) { curves_.items.push_back(std::move(curve)); }
    void AddEvent(AnimationEvent event);

    // Clip time for a normalised time: wrapped when looping, held at the ends otherwise.
    float ClipTime(float normalizedTime) const;
    // Overwrites the channels curve `index` has at clip time `time`.
    void SampleCurve(std::size_t index, float time, BonePose& pose) const;

private:
    ClipCurves curves_;
    ClipEvents events_;
};

template <>
struct EnumNames<ClipInterpolation> {
    static constexpr std::pair<ClipInterpolation, const char*> values[] = {
        {ClipInterpolation::Linear, "Linear"}, {ClipInterpolation::Step, "Step"}};
};

template <>
struct FieldTraits<ClipCurves> {
    static std::string Name() { return "list of bone curves"; }
    static void Copy(ClipCurves& d, const ClipCurves& s, const CloneContext&) { d.items = s.items; }
    static void Read(const nlohmann::json& j, ClipCurves& v, FieldReader& r, const FieldLimits& limits);
    static nlohmann::json Write(const ClipCurves& v) {
        return FieldTraits<std::vector<BoneCurve>>::Write(v.items);
    }
};

template <>
struct FieldTraits<ClipEvents> {
    static std::string Name() { return "list of animation events"; }
    static void Copy(ClipEvents& d, const ClipEvents& s, const CloneContext&) { d.items = s.items; }
    static void Read(const nlohmann::json& j, ClipEvents& v, FieldReader& r, const FieldLimits& limits);
    static nlohmann::json Write(const ClipEvents& v) {
        return FieldTraits<std::vector<AnimationEvent>>::Write(v.items);
    }
};

}  // namespace engine
