// One object of a canvas tree: its transform, the UI components it carries, and what the last
// layout pass computed for it (its rectangle, where that lies on the canvas, its alpha and
// clipping). A tree keeps its nodes in drawing order (depth first, parents before children).
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Affine2D.h"

namespace engine {

class Transform;
class RectTransform;
class Graphic;
class ILayoutElement;
class LayoutGroup;
class ContentSizeFitter;
class LayoutElement;
class CanvasGroup;
class Clipper;
class Canvas;
class CanvasScaler;
class Selectable;

// The placement fields of a RectTransform, as the layout pass last saw them.
struct RectState {
    Vector2 local;
    Vector2 anchored;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 sizeDelta;
    Vector3 scale;
    Quaternion rotation;

    static RectState Of(const RectTransform& rect);
    // The fields that decide sizes: anchors, pivot and size delta.
    bool SameSize(const RectState& other) const;
    // The fields that only move or turn the object.
    bool SamePlace(const RectState& other) const;
};

struct CanvasNode {
    // Structure, from the last build.
    Transform* transform = nullptr;
    // Null for a transform that is not a UI object; the tree does not descend into it.
    RectTransform* rect = nullptr;
    int parent = -1;
    // One past the last node of this node's subtree.
    int end = 0;
    // The object's active flag when the tree was built; inactive objects are not descended.
    bool active = false;

    // Enabled UI components on the object.
    Graphic* graphic = nullptr;
    // The graphic's own layout sizes (text, image), when it has them.
    const ILayoutElement* graphicLayout = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutElement* layoutElement = nullptr;
    CanvasGroup* group = nullptr;
    Clipper* clipper = nullptr;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
    Selectable* selectable = nullptr;

    // Index into the tree's draw lists.
    int list = 0;

    // Results of the last layout pass.
    bool laidOut = false;
    Vector2 size;
    // The rectangle in local space, relative to the pivot.
    Rect localRect;
    // Local space to canvas space.
    Affine2D matrix;
    // Product of the canvas group alphas above and on this object.
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
    // The clip rectangle in canvas space of the masks above this object.
    Rect clip;
    bool clipped = false;
    // The clip rectangle for the children (this object's own mask included).
    Rect childClip;
    bool childClipped = false;

    // What the layout pass last saw and wrote: tells what game code changed since, such as a
    // local position set directly rather than following the anchors.
    RectState seen;

    bool IsUI() const { return rect != nullptr && active; }
};

}  // namespace engine
