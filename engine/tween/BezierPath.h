#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/tween/SampledPath.h"

namespace engine {

class BezierPath;

// How the points of a bezier path are given: anchors only, with smooth handles worked out, or every anchor
// with its two handles (anchor, handle, handle, anchor, ...).
enum class BezierControlMode : std::uint8_t { Automatic, Free };

template <>
struct EnumNames<BezierControlMode> {
    static constexpr std::pair<BezierControlMode, const char*> values[] = {
        {BezierControlMode::Automatic, "Automatic"}, {BezierControlMode::Free, "Free"}};
};

// The points field. How many points are valid depends on the mode and the closed flag, which the asset
// lists before it, so the reader can check the count against them.
struct BezierControlPoints {
    const BezierPath* owner = nullptr;
    std::vector<glm::vec3> values;
};

template <>
struct FieldTraits<BezierControlPoints> {
    static std::string Name() { return "bezier control points"; }
    static void Copy(BezierControlPoints& d, const BezierControlPoints& s, const CloneContext&) {
        d.values = s.values;
    }
    static void Read(const nlohmann::json& j, BezierControlPoints& v, FieldReader& r,
                     const FieldLimits& limits);
    static nlohmann::json Write(const BezierControlPoints& v) {
        return FieldTraits<std::vector<glm::vec3>>::Write(v.values);
    }
};

// A content asset: a curve through control points, sampled into an evenly spaced vertex path that movers
// query by distance. Content:
//   { "asset": "BezierPath", "closed": false, "controlMode": "Automatic", "spacing": 0.1,
//     "points": [[0, 0, 0], [5, 0, 2], [10, 0, 0]] }
class BezierPath : public Asset {
public:
    static constexpr const char* TypeName = "BezierPath";
    // The most vertices a sampled path gets; a longer curve is sampled more coarsely than `spacing`.
    static constexpr double MaxVertices = 100000.0;

    BezierPath() { points.owner = this; }

    bool closed = false;
    BezierControlMode controlMode = BezierControlMode::Automatic;
    // Distance between the sampled vertices.
    float spacing = 0.1f;
    BezierControlPoints points;

    void Reflect(Fields& fields) override;
    void OnLoaded() override { Rebuild(); }

    // Replaces the points at run time; resamples and raises Changed.
    void SetPoints(std::vector<glm::vec3> controlPoints, bool isClosed, BezierControlMode mode);
    // Raised after the path was resampled from new points.
    Event<>& Changed() { return changed_; }

    const SampledPath& Path() const { return path_; }
    float Length() const { return path_.Length(); }

    // The curve's points as anchor, handle, handle, anchor... (closed paths end with the handles back
    // to the first anchor).
    std::vector<glm::vec3> BezierPoints() const;
    // True when the count of points fits the mode and the closed flag.
    static bool ValidCount(std::size_t count, bool isClosed, BezierControlMode mode);

private:
    void Rebuild();
    SampledPath path_;
    Signal<> changed_{"BezierPath.Changed"};
};

}  // namespace engine
