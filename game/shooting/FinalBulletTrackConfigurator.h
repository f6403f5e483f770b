#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/camera/DollyPath.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/shooting/FinalBulletTrackSettings.h"

namespace game {

// The world points of the last-shot camera path from `from` to `to`: one per entry of the settings, in
// order, each on the line at its clamped share of the way plus its offset in the frame that looks from
// `from` to `to` (world up). No settings give no points.
std::vector<glm::vec3> FinalBulletWaypoints(const glm::vec3& from, const glm::vec3& to,
                                            const FinalBulletTrackSettings* settings);
// The same into `outPoints`, which keeps its storage.
void FinalBulletWaypoints(const glm::vec3& from, const glm::vec3& to,
                          const FinalBulletTrackSettings* settings, std::vector<glm::vec3>& outPoints);

// The dolly path a last shot rides, made from a template once and shaped anew by each shot's settings.
class FinalBulletTrackConfigurator : public engine::Component {
public:
    static constexpr const char* TypeName = "FinalBulletTrackConfigurator";

    // Designer: the smooth dolly path (its own object's when empty).
    engine::Ref<engine::DollyPath> path;

    void Reflect(engine::Fields& fields) override;

    engine::DollyPath* Path() const { return path.Get(); }
    void LoadSettings(const FinalBulletTrackSettings* settings) { _settings = settings; }
    // Rebuilds the path's waypoints from `from` to `to`.
    void Setup(const engine::Transform& from, const engine::Transform& to);

protected:
    void OnCreate() override;

private:
    const FinalBulletTrackSettings* _settings = nullptr;
    std::vector<glm::vec3> _points;
};

}  // namespace game
