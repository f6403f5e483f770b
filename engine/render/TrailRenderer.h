#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

// A streak behind a moving object: the positions it passed in the last `time` seconds, drawn as a
// camera-facing ribbon that narrows and fades towards its tail. Recorded after every update, drawn or not.
class TrailRenderer : public Component {
public:
    static constexpr const char* TypeName = "TrailRenderer";

    struct Point {
        glm::vec3 position{0.0f};
        double time = 0.0;
    };

    float time = 0.3f;
    float width = 0.1f;
    Color color = Color::White();
    // Width and alpha at the tail, as factors of the head's.
    float endWidth = 0.0f;
    float endAlpha = 0.0f;
    float minVertexDistance = 0.05f;
    bool emitting = true;

    void Reflect(Fields& fields) override;

    // Forgets every recorded position, so no streak joins the old place to the new one.
    void Clear();
    // Recorded points, oldest first; the object's current position is the head.
    const std::vector<Point>& Points() const { return points_; }
    int PositionCount() const { return static_cast<int>(points_.size()); }
    // Room for the points the trail can hold, so recording never grows the list. Done at every showing; a
    // pool calls it on the copies it makes ahead, which are first shown in play.
    void ReservePoints();
    double Now() const;

    // Records the current position and drops points older than `time` (its late update does this).
    void Record(const glm::vec3& position, double now);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    std::vector<Point> points_;
};

}  // namespace engine
