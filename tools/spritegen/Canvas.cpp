/*
 * Keeps a float image with colours premultiplied by alpha and paints distance-field shapes into
 * it. Fill maps pixel centres into the current units set by origin_ and zoom_, turns the distance
 * there into coverage and blends the paint over what is stored, so call order is layer order.
 * Inset changes that mapping while its callback runs. ToRgba8 undoes the premultiplication, and
 * WritePng saves its result.
 */
#include "Canvas.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace spritegen {

Paint Gradient(Vec2 a, Rgba from, Vec2 b, Rgba to) {
    const Vec2 ab = b - a;
    // Projects p onto the line from a to b: from y 8 to y 120, a point at y 64 gives t = 0.5. The
    // two points must differ, because the squared length is a divisor.
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    return [=](Vec2 p) {
        const Vec2 ap = p - a;
        const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / lengthSquared, 0.0f, 1.0f);
        return Rgba::Mix(from, to, t);
    };
}

Canvas::Canvas(int width, int height, float pixelsPerUnit)
    : width_(width),
      height_(height),
      pixelsPerUnit_(pixelsPerUnit),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), Rgba{0, 0, 0, 0}) {}

void Canvas::Inset(Vec2 centre, float size, const std::function<void()>& draw) {
    const Vec2 savedOrigin = origin_;
    const float savedZoom = zoom_;
    const float k = size / kDesignSize;
    // From origin 0 and zoom 1, centre {64, 66} and size 84 give k = 0.65625 and origin {22, 24},
    // which puts {64, 64} on the centre. The shift is in the outer units, so it must use zoom_
    // before the next line changes it.
    origin_ = origin_ + (centre - Vec2{kDesignSize / 2, kDesignSize / 2} * k) * zoom_;
    zoom_ *= k;
    draw();
    origin_ = savedOrigin;
    zoom_ = savedZoom;
}

void Canvas::Fill(const Shape& shape, Rgba colour, float softness) {
    Fill(
        shape, [colour](Vec2) { return colour; }, softness);
}

void Canvas::Fill(const Shape& shape, const Paint& paint, float softness) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Vec2 unit{(static_cast<float>(x) + 0.5f) / pixelsPerUnit_,
                            (static_cast<float>(y) + 0.5f) / pixelsPerUnit_};
            const Vec2 p = (unit - origin_) * (1.0f / zoom_);
            const float distance = shape(p) * zoom_ * pixelsPerUnit_;
            // The distance is in pixels by now. With softness 1, coverage falls from 1 half a
            // pixel inside the edge to 0 half a pixel outside; softness 4 widens that to two
            // pixels each way.
            const float coverage = std::clamp(0.5f - distance / softness, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            const Rgba c = paint(p);
            const float alpha = c.a * coverage;
            Rgba& dst = pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) +
                                static_cast<size_t>(x)];
            dst = {c.r * alpha + dst.r * (1 - alpha), c.g * alpha + dst.g * (1 - alpha),
                   c.b * alpha + dst.b * (1 - alpha), alpha + dst.a * (1 - alpha)};
        }
    }
}

std::vector<uint8_t> Canvas::ToRgba8() const {
    const auto byte = [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    std::vector<uint8_t> out;
    out.reserve(pixels_.size() * 4);
    for (const Rgba& p : pixels_) {
        const uint8_t alpha = byte(p.a);
        // An alpha that rounds to 0 is handled first, which also keeps an unpainted pixel from
        // dividing by zero below.
        if (alpha == 0) {
            out.insert(out.end(), {0, 0, 0, 0});
            continue;
        }
        out.insert(out.end(), {byte(p.r / p.a), byte(p.g / p.a), byte(p.b / p.a), alpha});
    }
    return out;
}

bool Canvas::WritePng(const std::filesystem::path& file) const {
    const std::vector<uint8_t> rgba = ToRgba8();
    return stbi_write_png(file.c_str(), width_, height_, 4, rgba.data(), width_ * 4) != 0;
}

}  // namespace spritegen
