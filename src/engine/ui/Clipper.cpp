/*
 * Records an enabled mask on its canvas node, where painting looks for it.
 */
#include "engine/ui/Clipper.h"

#include "engine/ui/CanvasNode.h"

namespace engine {

QV_REGISTER_TYPE(Clipper, UIBehaviour);

void Clipper::AttachTo(CanvasNode& node) {
    node.clipper = this;
}

}  // namespace engine
