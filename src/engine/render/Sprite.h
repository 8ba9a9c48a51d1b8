// Sprites: a rectangle of a texture drawn by UI images, with a 9-slice border and a pivot.
// Resources::Load<Sprite>("UISprite/Common/Gold") reads "<resources>/UISprite/Common/Gold.png",
// the whole image as the sprite; an optional sidecar "Gold.sprite.json" {"border": [l, b, r, t]}
// gives the 9-slice border in pixels. Loading needs no GPU.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::shared_ptr<Texture> texture;
    // Pixels inside the texture, origin bottom-left.
    Rect rect;
    // Left, bottom, right, top in pixels, for 9-slice.
    Vector4 border;
    Vector2 pivot{0.5f, 0.5f};
    std::string name;

    // A sprite covering the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, std::string name = {});
    // Reads the image and its sidecar; null when the image is missing or damaged. A damaged
    // sidecar is logged and ignored.
    static std::shared_ptr<Sprite> LoadFile(const std::filesystem::path& file);

    bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
    // The sprite's rectangle in texture coordinates (0..1).
    Rect uv() const;
};

}  // namespace engine
