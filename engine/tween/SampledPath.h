#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <utility>
#include <vector>

namespace engine {

template <class E>
struct EnumNames;

// What a distance past either end of a path means: go round again, come back the other way, or stay put.
enum class EndOfPathInstruction : std::uint8_t { Loop, Reverse, Stop };

template <>
struct EnumNames<EndOfPathInstruction> {
    static constexpr std::pair<EndOfPathInstruction, const char*> values[] = {
        {EndOfPathInstruction::Loop, "Loop"},
        {EndOfPathInstruction::Reverse, "Reverse"},
        {EndOfPathInstruction::Stop, "Stop"}};
};

// A curve turned into evenly spaced vertices with their distance along the path, direction and normal.
// The normal is the path's right-hand side (level on a flat path), carried along without twisting; the
// rotation at a point looks along the path with its up at right angles to both.
class SampledPath {
public:
    SampledPath() = default;
    // Points on the curve in order, at most `spacing` apart; a closed path joins the last to the first.
    void Build(std::vector<glm::vec3> points, bool closed);

    float Length() const { return length_; }
    bool IsClosed() const { return closed_; }
    std::size_t VertexCount() const { return points_.size(); }
    const std::vector<glm::vec3>& Vertices() const { return points_; }

    glm::vec3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // `time` runs from 0 to 1 over the whole length.
    glm::vec3 GetPointAtTime(float time, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    glm::vec3 GetDirectionAtDistance(float distance,
                                     EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    glm::vec3 GetNormalAtDistance(float distance,
                                  EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    glm::quat GetRotationAtDistance(float distance,
                                    EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    glm::vec3 GetClosestPointOnPath(const glm::vec3& position) const;
    float GetClosestDistanceAlongPath(const glm::vec3& position) const;

    // The distance as a point on [0, Length] under the end-of-path rule.
    float Wrap(float distance, EndOfPathInstruction end) const;

private:
    struct Place {
        std::size_t index = 0;  // segment from vertex index to index + 1
        float t = 0.0f;
    };
    Place Locate(float distance, EndOfPathInstruction end) const;
    std::size_t Next(std::size_t index) const { return index + 1 < points_.size() ? index + 1 : 0; }
    // Nearest point of the path: segment and fraction.
    Place Closest(const glm::vec3& position) const;

    std::vector<glm::vec3> points_;
    std::vector<glm::vec3> tangents_;
    std::vector<glm::vec3> normals_;
    std::vector<float> distances_;  // along the path to each vertex (closed paths add the closing point)
    float length_ = 0.0f;
    bool closed_ = false;
};

}  // namespace engine
