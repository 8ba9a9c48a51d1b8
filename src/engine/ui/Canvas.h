// Canvases: the root of a UI hierarchy and how it is shown. A screen-space canvas (overlay and
// camera modes alike) covers the screen: its rectangle is the screen size divided by its scale
// factor (set by a CanvasScaler), so its children lay out in reference units while canvas space
// is screen pixels, origin bottom-left. A world-space canvas is placed by its transform and drawn
// with the 3D camera (health bars, labels); it is not raycast. A canvas inside another is drawn as
// part of it, unless it overrides the sorting: then it draws in its own list with its own sorting
// order.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class CanvasTree;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public UIBehaviour {
    QV_TYPE(Canvas)

public:
    Canvas();
    ~Canvas() override;
    static void DescribeFields(FieldSet<Canvas>& f);

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    bool worldSpace() const { return renderMode_ == RenderMode::WorldSpace; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value);
    // Canvas units per screen pixel divisor; set each frame by a CanvasScaler when there is one.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor > 0.0f ? factor : 1.0f; }

    // No enabled canvas above this one.
    bool isRootCanvas() const;
    // The canvas whose tree holds this one (itself for a root canvas).
    Canvas* rootCanvas() const;
    // Whether this canvas draws into its own list: a root canvas, or one overriding sorting.
    bool ownsDrawList() const { return isRootCanvas() || overrideSorting_; }
    // The sorting order this canvas draws with (a nested canvas without its own: its parent's).
    int effectiveSortingOrder() const;

    // Lays out every canvas now (the classic Canvas.ForceUpdateCanvases).
    static void ForceUpdateCanvases();

    void AttachTo(CanvasNode& node) override;

    // The tree of a root canvas, created on first use.
    CanvasTree& tree();
    DrawList2D& drawList() { return drawList_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    std::unique_ptr<CanvasTree> tree_;
    DrawList2D drawList_;
};

}  // namespace engine
