// The base of the masks: a component that clips the drawing and the pointer hits of everything
// below its object to its object's rectangle (its bounding box on the canvas when rotated).
#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

class Clipper : public UIBehaviour {
    QV_TYPE(Clipper)

public:
    // Whether the object's own graphic is drawn.
    virtual bool showsOwnGraphic() const { return true; }
    void AttachTo(CanvasNode& node) override;
};

}  // namespace engine
