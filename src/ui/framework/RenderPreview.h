// RenderPreview: the 3D previews a view embeds: a camera of the view draws into a render target
// as large in pixels as a raw image of the view is on screen, and the raw image shows it.
#pragma once

namespace engine {
class Camera;
class RawImage;
}  // namespace engine

class RenderPreview {
public:
    // Gives `camera` a new render target of the image's on-screen size and shows it in `image`.
    static void Bind(engine::Camera& camera, engine::RawImage& image);
};
