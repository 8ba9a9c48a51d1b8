/*
 * Sizes a new render target from the image's rectangle times its world scale, then hands it to
 * both the camera and the image. The size is taken once, so a later resize needs another Bind.
 */
#include "ui/framework/RenderPreview.h"

#include <cmath>
#include <memory>

#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

void RenderPreview::Bind(engine::Camera& camera, engine::RawImage& image) {
    engine::RectTransform& rect = image.rectTransform();
    const engine::Vector3 scale = rect.lossyScale();
    const auto pixels = [](float size, float factor) {
        // A mirrored image has a negative scale, hence the absolute value: 300 at -1.5 gives 450
        // pixels.
        return static_cast<int>(std::lround(std::abs(size * factor)));
    };
    auto target = std::make_shared<engine::RenderTexture>(pixels(rect.rect().width, scale.x),
                                                          pixels(rect.rect().height, scale.y));
    camera.targetTexture = target;
    image.SetTexture(std::move(target));
}
