// The local placement of an object as templates and clones give it: position, rotation and scale,
// and for rect transforms the anchors, pivot, anchored position and size delta.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

struct Placement {
    Vector3 position = Vector3::zero;
    Quaternion rotation = Quaternion::identity;
    Vector3 scale = Vector3::one;
    // Rect transforms only; the defaults are those of a new RectTransform.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};

    // The current local placement of a transform.
    static Placement Of(const Transform& transform);
    // Sets it; a rect transform takes its x and y from the anchors once its parent is known.
    void ApplyTo(Transform& transform) const;
};

}  // namespace engine
