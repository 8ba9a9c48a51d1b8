// The base of every canvas UI component. Enabling or disabling one tells the UI that its canvas
// tree changed, and the tree asks each component where it belongs in its node (AttachTo).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

namespace engine {

struct CanvasNode;

class UIBehaviour : public Component {
    QV_TYPE(UIBehaviour)

public:
    // The object's RectTransform; throws MissingReference on an object without one.
    RectTransform& rectTransform() const;
    // Enabled and on an object active in the hierarchy.
    bool IsActive() const { return isActiveAndEnabled(); }

    // Records this component in its object's node of the canvas tree.
    virtual void AttachTo(CanvasNode& node) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The canvas tree this component belongs to must be rebuilt.
    void MarkStructureDirty();
    // A layout input of this component changed: the next layout pass runs in full.
    void MarkLayoutDirty();
    // Sets a field that feeds the layout, marking the layout when the value changes.
    template <class T>
    void SetLayoutField(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkLayoutDirty();
    }
};

}  // namespace engine
