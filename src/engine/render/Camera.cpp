/*
 * Converts points between world, viewport and screen space and supplies the matrices for drawing.
 * The conversions rest on pixelRect, which places the viewport rectangle on the target, and on
 * aspect, which derives from it. Screen conversions are chained through viewport space, so both
 * projection kinds are handled in the viewport methods alone. Nothing is cached: each call reads
 * the transform, fields and target size afresh. Enabling the component lists it with the Renderer,
 * where main() searches.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/assets/FieldSet.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"

namespace engine {

QV_REGISTER_TYPE(Camera, Component);
QV_TEMPLATE_FIELDS(Camera);

void Camera::DescribeFields(FieldSet<Camera>& f) {
    f("fieldOfView", &Camera::fieldOfView)("orthographic", &Camera::orthographic)(
        "orthographicSize", &Camera::orthographicSize)("nearClipPlane", &Camera::nearClipPlane)(
        "farClipPlane", &Camera::farClipPlane)("rect", &Camera::rect)("depth", &Camera::depth)(
        "clearFlags", &Camera::clearFlags)("backgroundColor", &Camera::backgroundColor)(
        "cullingMask", &Camera::cullingMask);
}

Camera* Camera::main() {
    // Without a world the answer is null, and Renderer::Current() is not asked.
    if (!World::HasCurrent()) return nullptr;
    for (Camera* camera : Renderer::Current().cameras()) {
        if (camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

void Camera::OnEnable() {
    Renderer::Current().Add(*this);
}

void Camera::OnDisable() {
    Renderer::Current().Remove(*this);
}

Vector2 Camera::targetSize() const {
    if (targetTexture) {
        return {static_cast<float>(targetTexture->width()),
                static_cast<float>(targetTexture->height())};
    }
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// Clamps the edges rather than the size, so a rectangle hanging off the target is cut, not
// shifted: x from -0.5 to 0.5 on a 720-pixel target gives 0 to 360.
Rect Camera::pixelRect() const {
    const Vector2 size = targetSize();
    const float x0 = Mathf::Clamp01(rect.xMin()) * size.x;
    const float y0 = Mathf::Clamp01(rect.yMin()) * size.y;
    const float x1 = Mathf::Clamp01(rect.xMax()) * size.x;
    const float y1 = Mathf::Clamp01(rect.yMax()) * size.y;
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // An empty rectangle counts as square, which avoids a division by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return Matrix4x4::InverseTR(transform().position(), transform().rotation());
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        // The height is fixed and the width follows the aspect: size 5 on 720 x 1280 gives a half
        // width of 5 * 0.5625 = 2.8125.
        const float halfWidth = orthographicSize * aspect();
        return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize,
                                nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
    const float w = Mathf::Approximately(clip.w, 0.0f) ? 1e-6f : clip.w;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float ndcX = viewport.x * 2.0f - 1.0f;
    const float ndcY = viewport.y * 2.0f - 1.0f;
    float halfHeight = orthographicSize;
    if (!orthographic) {
        // The view widens with distance: at 60 degrees and z = 10 the half height is 10 *
        // tan(30°), about 5.77. At z = 0 every viewport point falls on the camera itself.
        halfHeight = viewport.z * std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    }
    const Vector3 view{ndcX * halfHeight * aspect(), ndcY * halfHeight, viewport.z};
    return transform().position() + transform().rotation() * view;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect r = pixelRect();
    return {r.width > 0.0f ? (screen.x - r.x) / r.width : 0.0f,
            r.height > 0.0f ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Orthographic rays run parallel; perspective rays fan out from the camera through the near plane.
// The latter need a non-zero nearClipPlane, or origin and camera coincide and the direction is
// zero. The input's z is ignored.
Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(origin, transform().forward());
    return Ray(origin, origin - transform().position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
