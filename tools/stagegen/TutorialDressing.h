// TutorialDressing: the hand-placed extras of the snowy tutorial map (size 3): cover in the
// corners and along the walls that the zigzag of enemy groups leaves free, and flat yard
// details, all off the guide arrows' lane, the enemy rings and the gate band.
#pragma once

#include "Look.h"
#include "MapExtent.h"
#include "Node.h"

namespace stagegen {

// The extra obstacles ("Cover"): look obstacles in the four corners and beside the trail, a
// snowman by the spawn pad, street lamps and a log pile by the walls; each on layer 8 with its
// own colliders. The placements beside the trail are laid out for the size-3 field.
Node TutorialCover(const Look& look, const Extent& e);
// The flat yard details ("Yard"): a frozen pond and drifts by the spawn pad and the walls.
Node TutorialYard(const Extent& e);

}  // namespace stagegen
