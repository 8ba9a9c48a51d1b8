/*
 * Checks how a camera maps between world, screen, viewport and rays, and which camera counts as
 * the main one. The round-trip test shows that the conversions agree with one another; since
 * conversions that are wrong in matching ways would pass it, the known-points test ties them to
 * values computed by hand.
 */
#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Quaternion;
using engine::Rect;
using engine::Screen;
using engine::Vector3;

class CameraTest : public testing_support::EngineTest {
protected:
    // The screen size is global and one test changes it, so it is reset on both sides: no test
    // inherits a size or leaves one behind.
    CameraTest() { Screen::Reset(); }
    ~CameraTest() override { Screen::Reset(); }

    Camera& MakeCamera(const Vector3& position, const Vector3& euler) {
        GameObject& object = GameObject::Create("Camera");
        object.transform().SetPosition(position);
        object.transform().SetEulerAngles(euler);
        return object.AddComponent<Camera>();
    }
};

struct CameraCase {
    const char* name;
    bool orthographic;
    Rect viewport;
    Vector3 position;
    Vector3 euler;
};

TEST_F(CameraTest, WorldScreenAndViewportRoundTrip) {
    const CameraCase cases[] = {
        {"perspective", false, {0, 0, 1, 1}, {0, 10, -10}, {45, 0, 0}},
        {"perspective viewport", false, {0.25f, 0.5f, 0.5f, 0.5f}, {3, 2, -12}, {10, 20, 0}},
        {"orthographic", true, {0, 0, 1, 1}, {0, 20, 0}, {90, 0, 0}},
        {"orthographic viewport", true, {0.1f, 0.2f, 0.3f, 0.4f}, {-5, 1, -10}, {0, 30, 15}},
    };
    const Vector3 points[] = {{0, 0, 0}, {1.5f, -2, 3}, {-4, 0.5f, 7}};
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(c.name);
        Camera& camera = MakeCamera(c.position, c.euler);
        camera.orthographic = c.orthographic;
        camera.rect = c.viewport;
        for (const Vector3& p : points) {
            const Vector3 screen = camera.WorldToScreenPoint(p);
            // An ASSERT, because the checks that follow make sense only for a point in front of
            // the camera.
            ASSERT_GT(screen.z, camera.nearClipPlane) << "the point is in front";
            // Screen z is the depth along the forward axis, not the straight distance. In the
            // first case {1.5, -2, 3} is 17.76 from the camera, but its depth is (12 + 13) *
            // 0.7071 = 17.68.
            EXPECT_NEAR(screen.z, Vector3::Dot(p - c.position, camera.transform().forward()),
                        1e-3f);
            // A pixel alone stands for a whole line of points; the depth kept in z makes the way
            // back unique.
            const Vector3 back = camera.ScreenToWorldPoint(screen);
            EXPECT_NEAR(Vector3::Distance(back, p), 0.0f, 1e-3f);
            const Vector3 viewport = camera.WorldToViewportPoint(p);
            EXPECT_NEAR(Vector3::Distance(camera.ViewportToWorldPoint(viewport), p), 0.0f, 1e-3f);
            // The ray through the screen point passes through the world point.
            const engine::Ray ray = camera.ScreenPointToRay(screen);
            // Length of the shadow that the point casts on the ray, given a unit direction.
            // Walking that far must arrive at p itself; any sideways miss remains as distance.
            const float along = Vector3::Dot(p - ray.origin, ray.direction);
            EXPECT_GT(along, 0.0f);
            EXPECT_NEAR(Vector3::Distance(ray.GetPoint(along), p), 0.0f, 1e-3f);
        }
    }
}

TEST_F(CameraTest, KnownPointsLandWhereExpected) {
    Screen::SetSurfaceSize(720, 1280);
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    // On the forward axis: the centre of the camera's rectangle, z the distance.
    EXPECT_EQ(camera.WorldToScreenPoint({0, 0, 10}), Vector3(360, 640, 10));
    // The rectangle is in fractions of the surface: the right half, lower half. Its centre is 0.75
    // * 720 = 540 across and 0.25 * 1280 = 320 up.
    camera.rect = {0.5f, 0.0f, 0.5f, 0.5f};
    EXPECT_EQ(camera.WorldToScreenPoint({0, 0, 10}), Vector3(540, 320, 10));
    // The aspect comes from the camera's own 360 x 640 pixels, not from the whole surface.
    EXPECT_FLOAT_EQ(camera.aspect(), 360.0f / 640.0f);
    // Right and up in the world are right and up on screen (origin bottom-left).
    const Vector3 rightUp = camera.WorldToScreenPoint({1, 1, 10});
    EXPECT_GT(rightUp.x, 540.0f);
    EXPECT_GT(rightUp.y, 320.0f);

    camera.rect = {0, 0, 1, 1};
    camera.orthographic = true;
    camera.orthographicSize = 5.0f;
    // orthographicSize is half the visible height, so half the width is 5 * 0.5625 = 2.8125.
    const float halfWidth = 5.0f * 720.0f / 1280.0f;
    EXPECT_EQ(camera.WorldToViewportPoint({halfWidth, 5, 3}), Vector3(1, 1, 3));
    // Ten times deeper than most points here, yet still exactly in the corner: without
    // perspective, depth does not shift x and y.
    EXPECT_EQ(camera.WorldToViewportPoint({-halfWidth, -5, 50}), Vector3(0, 0, 50));
    // An orthographic ray runs along the camera's forward axis from the near plane.
    const engine::Ray ray = camera.ViewportPointToRay({1, 0, 0});
    EXPECT_EQ(ray.direction, Vector3::forward);
    // Viewport {1, 0} is the bottom right corner, hence +halfWidth and -5.
    EXPECT_EQ(ray.origin, Vector3(halfWidth, -5, camera.nearClipPlane));
}

TEST_F(CameraTest, RenderTargetSetsThePixelSize) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    camera.targetTexture = std::make_shared<engine::RenderTexture>(256, 128);
    EXPECT_EQ(camera.pixelWidth(), 256);
    EXPECT_EQ(camera.pixelHeight(), 128);
    // The centre is half of 256 x 128, so the texture's size has replaced the screen's.
    EXPECT_EQ(camera.WorldToScreenPoint({0, 0, 5}), Vector3(128, 64, 5));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& untagged = MakeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = MakeCamera({0, 0, 0}, {0, 0, 0});
    first.gameObject().SetTag("MainCamera");
    Camera& second = MakeCamera({0, 0, 0}, {0, 0, 0});
    second.gameObject().SetTag("MainCamera");
    // Both tagged cameras qualify here, and the one made first wins.
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    // Deactivating the object rules a camera out just as disabling the component does.
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first.SetEnabled(true);
    // Enabling the first camera again brings it straight back, so the answer has to follow the
    // current state.
    EXPECT_EQ(Camera::main(), &first);
    engine::Object::Destroy(&first.gameObject());
    // The test asks again only after a step, so it claims nothing about the time between Destroy
    // and that step. The second camera is still inactive, which leaves none.
    Step();
    EXPECT_EQ(Camera::main(), nullptr);
    (void)untagged;
}

}  // namespace
