// Fills and submits the draw lists of a canvas tree. The lists are rebuilt only when the last
// layout found a change; they are submitted every frame (a world-space canvas with its current
// world matrix, so it follows its object without a rebuild).
#pragma once

namespace engine {

class CanvasTree;
class Renderer;

class CanvasPainter {
public:
    static void Paint(CanvasTree& tree);
    static void Submit(CanvasTree& tree, Renderer& renderer);
};

}  // namespace engine
