/*
 * Keeps the CPU side of an image: creation, decoding, pixel access and resizing. Edits that go
 * through call Touch, and the raised revision tells the graphics device that its copy is out of
 * date. No GL call is made here; the destructor hands the GPU copy to a release hook instead.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>

#include <algorithm>
#include <cstring>

#include "engine/render/GpuRelease.h"

namespace engine {

Texture::Texture(int width, int height, Color32 fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = fill.r;
        pixels_[i + 1] = fill.g;
        pixels_[i + 2] = fill.b;
        pixels_[i + 3] = fill.a;
    }
}

Texture::~Texture() {
    // The hook is null while no device exists, so a texture may outlive the device.
    if (gpu_.id != 0 && GpuRelease::texture) GpuRelease::texture(gpu_);
}

std::shared_ptr<Texture> Texture::FromRGBA(int width, int height, std::vector<uint8_t> rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->width_ = width;
    texture->height_ = height;
    texture->pixels_ = std::move(rgba);
    return texture;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // stb reads rows top to bottom; textures keep them bottom to top.
    stbi_set_flip_vertically_on_load_thread(1);
    // Asking for 4 channels makes stb expand every format to RGBA, so the buffer matches the size
    // FromRGBA checks.
    stbi_uc* data = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!data) return nullptr;
    std::vector<uint8_t> rgba(data, data + static_cast<size_t>(width) * height * 4);
    stbi_image_free(data);
    return FromRGBA(width, height, std::move(rgba));
}

Color32 Texture::GetPixel(int x, int y) const {
    // The buffer is tested apart from the size because a subclass can set width_ and height_ but
    // cannot reach pixels_.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return {};
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
    Touch();
}

bool Texture::SetPixels(std::vector<uint8_t> rgba) {
    if (rgba.size() != pixels_.size()) return false;
    pixels_ = std::move(rgba);
    Touch();
    return true;
}

void Texture::SetPixels(int x, int y, int blockWidth, int blockHeight, const uint8_t* rgba) {
    // Clips the block to the image. With x = -2 and blockWidth = 5, columns 0 to 2 are written,
    // starting from the block's third pixel.
    const int x0 = std::max(x, 0);
    const int x1 = std::min(x + blockWidth, width_);
    if (x0 >= x1 || pixels_.empty()) return;
    for (int row = std::max(y, 0); row < std::min(y + blockHeight, height_); ++row) {
        // The source stride stays the full blockWidth even when columns are clipped, and row - y
        // skips the rows below the image.
        const uint8_t* from = rgba + (static_cast<size_t>(row - y) * blockWidth + (x0 - x)) * 4;
        std::memcpy(&pixels_[(static_cast<size_t>(row) * width_ + x0) * 4], from,
                    static_cast<size_t>(x1 - x0) * 4);
    }
    Touch();
}

void Texture::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    Touch();
}

}  // namespace engine
