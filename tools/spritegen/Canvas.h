// Canvas: an RGBA image that shapes are painted onto, anti-aliased from their distance fields
// and blended source-over. Shapes are given in design units, so one drawing serves several
// pixel sizes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "Rgba.h"
#include "Shape.h"

namespace spritegen {

// A colour per design-space point, for gradients.
using Paint = std::function<Rgba(Vec2)>;

// A linear gradient from `from` at point a to `to` at point b, clamped beyond them.
Paint Gradient(Vec2 a, Rgba from, Vec2 b, Rgba to);

class Canvas {
public:
    // A transparent image of width x height pixels; drawings give sizes in design units, and
    // one design unit spans `pixelsPerUnit` pixels.
    Canvas(int width, int height, float pixelsPerUnit = 1.0f);

    int width() const { return width_; }
    int height() const { return height_; }
    // Runs `draw` with shapes read in a box of kDesignSize units centred at `centre` (current
    // units) and scaled to `size` units, so an emblem drawn once can be placed anywhere.
    static constexpr float kDesignSize = 128.0f;
    void Inset(Vec2 centre, float size, const std::function<void()>& draw);

    // Paints the inside of `shape`. `softness` widens the anti-aliased edge (in pixels) for
    // soft highlights and glows.
    void Fill(const Shape& shape, Rgba colour, float softness = 1.0f);
    void Fill(const Shape& shape, const Paint& paint, float softness = 1.0f);

    // 8-bit RGBA, rows top to bottom; fully transparent pixels are written as zero.
    std::vector<uint8_t> ToRgba8() const;
    bool WritePng(const std::filesystem::path& file) const;

private:
    int width_;
    int height_;
    float pixelsPerUnit_;
    // Current units: a point is (pixel / pixelsPerUnit_ - origin_) / zoom_.
    Vec2 origin_;
    float zoom_ = 1.0f;
    // Premultiplied by alpha.
    std::vector<Rgba> pixels_;
};

}  // namespace spritegen
