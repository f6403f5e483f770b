/*
 * Checks the camera's conversions between world, viewport and screen against each other and
 * against simple geometry. A world point is projected and then brought back, both as a ray and as
 * a point, so an error in one direction shows up as a miss. The viewport runs from 0 to 1, the
 * screen is the viewport times the pixel size, and z holds the depth in both. That pixel size
 * comes from the Screen service, or from the target texture when the camera has one.
 */
#include <gtest/gtest.h>

#include <glm/gtx/norm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "support/WorldFixture.h"

namespace {

using engine::Camera;

class CameraProjectionTest : public testing_support::WorldFixture {
protected:
    Camera& MakeCamera(glm::vec3 position, glm::vec3 euler, float fov) {
        engine::SceneObject& object = scene().CreateObject("Camera");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetEulerAngles(euler);
        Camera* camera = object.AddComponent<Camera>();
        camera->fieldOfView = fov;
        return *camera;
    }
};

// Distance from `point` to the line of `ray`.
float DistanceToRay(const engine::Ray& ray, const glm::vec3& point) {
    // Takes away the part of the offset that runs along the ray and measures what is left. The
    // direction must have length 1, and points behind the origin count as on the line too, so the
    // caller checks the side separately.
    const glm::vec3 offset = point - ray.origin;
    return glm::length(offset - ray.direction * glm::dot(offset, ray.direction));
}

TEST_F(CameraProjectionTest, WorldToScreenToRayPassesThroughThePointAndViewportRoundTrips) {
    world.Get<engine::Screen>().SetSize({540, 960});
    const struct {
        glm::vec3 position;
        glm::vec3 euler;
        float fov;
        glm::vec3 point;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}, 60, {0, 0, 10}},          // straight ahead: the screen centre
        {{0, 0, 0}, {0, 0, 0}, 60, {2, -3, 15}},         // off-centre
        {{0, 3, -8}, {8, 0, 0}, 60, {-1.4f, 0.75f, 0}},  // tilted down
        {{5, 1, 2}, {-10, 135, 0}, 30, {-3, 2, -7}},     // panned behind, narrow lens
        {{0, 0, 0}, {0, 90, 15}, 90, {40, 5, 1}},        // rolled, wide lens
    };
    for (const auto& c : cases) {
        Camera& camera = MakeCamera(c.position, c.euler, c.fov);
        const glm::vec3 screen = camera.WorldToScreenPoint(c.point);
        // The depth is dropped here, since a pixel alone gives a whole ray. ScreenToWorldPoint
        // below takes it along and gets back the single point.
        const engine::Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
        EXPECT_LT(DistanceToRay(ray, c.point), 1e-3f) << "fov " << c.fov;
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // The ray starts on the near plane and heads into the scene.
        EXPECT_NEAR(glm::dot(ray.origin - c.position, camera.GetTransform().Forward()), camera.nearClipPlane,
                    1e-4f);
        EXPECT_GT(glm::dot(c.point - ray.origin, ray.direction), 0.0f);

        const glm::vec3 viewport = camera.WorldToViewportPoint(c.point);
        // Depth is measured along the view direction and not straight to the point: for (2, -3,
        // 15) seen from the origin it is 15, not 15.4.
        EXPECT_NEAR(viewport.z, glm::dot(c.point - c.position, camera.GetTransform().Forward()), 1e-3f);
        EXPECT_LT(glm::distance(camera.ViewportToWorldPoint(viewport), c.point), 1e-3f);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), c.point), 1e-3f);
        EXPECT_NEAR(screen.x, viewport.x * 540.0f, 1e-2f);
        EXPECT_NEAR(screen.y, viewport.y * 960.0f, 1e-2f);
    }
}

TEST_F(CameraProjectionTest, ScreenOriginIsBottomLeftAndRightIsPlusX) {
    world.Get<engine::Screen>().SetSize({540, 960});
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0}, 60);
    const glm::vec3 centre = camera.WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(centre.x, 270.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 480.0f, 1e-3f);
    EXPECT_GT(camera.WorldToScreenPoint({1, 0, 10}).x, centre.x);
    EXPECT_GT(camera.WorldToScreenPoint({0, 1, 10}).y, centre.y);
    // The top edge of the view at distance d is d * tan(fov / 2) up.
    const float top = 10.0f * std::tan(glm::radians(30.0f));
    EXPECT_NEAR(camera.WorldToViewportPoint({0, top, 10}).y, 1.0f, 1e-4f);
    EXPECT_LT(camera.WorldToViewportPoint({0, 0, -5}).z, 0.0f) << "behind the camera";
}

TEST_F(CameraProjectionTest, TargetTextureSetsThePixelSizeAndMainSkipsTextureCameras) {
    world.Get<engine::Screen>().SetSize({540, 960});
    engine::RenderTexture scope;
    scope.width = 256;
    scope.height = 128;
    Camera& screenCamera = MakeCamera({0, 0, 0}, {0, 0, 0}, 60);
    Camera& textureCamera = MakeCamera({0, 0, 0}, {0, 0, 0}, 60);
    textureCamera.targetTexture = &scope;
    textureCamera.depth = 10;
    EXPECT_EQ(textureCamera.PixelSize(), glm::ivec2(256, 128));
    // The centre is now half of the texture's 256 pixels and no longer half of the screen's 540.
    EXPECT_NEAR(textureCamera.WorldToScreenPoint({0, 0, 10}).x, 128.0f, 1e-3f);
    EXPECT_EQ(Camera::Main(world), &screenCamera);
    screenCamera.SetEnabled(false);
    // With the screen camera disabled there is no main camera at all. The texture camera is still
    // enabled but does not step in.
    EXPECT_EQ(Camera::Main(world), nullptr);
}

}  // namespace
