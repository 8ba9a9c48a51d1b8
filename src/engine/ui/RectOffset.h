// Padding of a layout group in canvas units. In templates: [left, right, top, bottom].
#pragma once

#include "engine/assets/FieldCodec.h"

namespace engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    constexpr int horizontal() const { return left + right; }
    constexpr int vertical() const { return top + bottom; }
    friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;
};

template <>
struct FieldCodec<RectOffset> {
    using Stored = RectOffset;
    static constexpr bool kClonesByCopy = true;
    static bool Read(const fields::Json& value, RectOffset& out, FieldReader& reader);
};

}  // namespace engine
