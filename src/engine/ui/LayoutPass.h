// The layout of one canvas tree, run every frame. It compares every RectTransform with what it
// saw last time, turning a local position set by game code into the anchored position (as
// setting a UI object's local position does in the classic engine), and sizes a screen-space
// root canvas to the screen. When a size input changed (anchors, pivot, size delta, a child of
// a layout group moved, or a component marked the layout dirty), layout groups and content
// size fitters size and place their objects: horizontal sizes bottom-up, then top-down, then
// the same for vertical ones, so wrapped text knows its width. When anything moved, it computes
// where every object lies on the canvas with its alpha, clip and raycast flags. A settled
// canvas costs one comparing walk. RectTransforms are written only where a value changes; a
// change of geometry or a dirty graphic marks the tree's draw lists for rebuilding.
#pragma once

namespace engine {

class CanvasTree;

class LayoutPass {
public:
    static void Run(CanvasTree& tree);

private:
    struct Changes {
        bool sizes = false;
        bool places = false;
    };
    static Changes ScanChanges(CanvasTree& tree);
    // Returns whether the root's placement changed.
    static bool PlaceRoot(CanvasTree& tree);
    static void TakeGraphicChanges(CanvasTree& tree);
    static void RunControllers(CanvasTree& tree);
    static void Finish(CanvasTree& tree);
};

}  // namespace engine
