// Textures: RGBA8 images kept on the CPU (sprites, glyph atlases, pictures made by code), with a
// revision counter that the GPU back end compares to re-upload its copy lazily, only after a
// change. Rows run bottom to top, so texture coordinate (0, 0) is the bottom-left pixel, as in
// canvas space.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

// The GPU copy of a texture, owned by the graphics device; a handle from an earlier context
// (generation) is stale and is never used or freed.
struct GpuTextureHandle {
    uint32_t id = 0;
    uint32_t generation = 0;
    uint64_t revision = 0;
    int width = 0;
    int height = 0;
};

class Texture {
public:
    Texture() = default;
    // A width x height image filled with `fill`.
    Texture(int width, int height, Color32 fill = Color32(0, 0, 0, 0));
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Takes `rgba` (width * height * 4 bytes, rows bottom to top); null when the size is wrong.
    static std::shared_ptr<Texture> FromRGBA(int width, int height, std::vector<uint8_t> rgba);
    // Reads a PNG (or any image stb_image reads); null when the file is missing or damaged.
    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    uint64_t revision() const { return revision_; }

    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    // Replaces the whole image; false (and nothing changed) when the size does not match.
    bool SetPixels(std::vector<uint8_t> rgba);
    // Copies a block of RGBA8 rows (bottom to top) into the image at (x, y).
    void SetPixels(int x, int y, int blockWidth, int blockHeight, const uint8_t* rgba);
    // Resizes the image, clearing it to transparent black.
    void Resize(int width, int height);

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

    // For the graphics device only.
    GpuTextureHandle& gpu() const { return gpu_; }

protected:
    // Marks the image changed so the GPU copy is refreshed.
    void Touch() { ++revision_; }
    int width_ = 0;
    int height_ = 0;

private:
    std::vector<uint8_t> pixels_;
    uint64_t revision_ = 1;
    mutable GpuTextureHandle gpu_;
};

}  // namespace engine
