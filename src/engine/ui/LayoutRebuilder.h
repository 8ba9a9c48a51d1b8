// Lays out at once the canvas that holds a rectangle, for code that reads sizes a layout group
// or content size fitter gives right after changing what they lay out.
#pragma once

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

}  // namespace engine
