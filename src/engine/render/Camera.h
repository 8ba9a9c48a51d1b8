// Cameras: perspective or orthographic views of the scene into the screen or a render target,
// with a normalised viewport rectangle, a draw order (depth), clearing, and a layer mask, plus
// the conversions between world, viewport (0..1 across the camera's rectangle) and screen
// points (pixels, origin bottom-left). A point's z is its distance along the camera's forward
// axis. Works headless: the screen size comes from Screen when no target is set.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderTexture.h"

namespace engine {

template <class C>
class FieldSet;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
    QV_TYPE(Camera)

public:
    static void DescribeFields(FieldSet<Camera>& f);

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();

    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport, fractions of the target
    float depth = 0.0f;                 // lower depths draw first
    // Skybox clears to the background colour too: there is no sky.
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    int cullingMask = -1;  // bit per layer
    std::shared_ptr<RenderTexture> targetTexture;

    // The camera's rectangle in pixels of its target.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // A ray from the near plane through the point, in world space.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // The target's size in pixels: the render texture's, or the screen's.
    Vector2 targetSize() const;
};

}  // namespace engine
