// FinishArea: the level's finish zone at the far end of the map. The victory check, the
// helicopter pick-up and the boarding come with the level's end; until then the zone only takes
// its place on the map.
#pragma once

#include "engine/core/Component.h"

class FinishArea final : public engine::Component {
    QV_TYPE(FinishArea)

public:
    // Set-up once the map's enemies exist; logs once that the finish zone is not built yet.
    void InitArea();
};
