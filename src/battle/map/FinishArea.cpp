#include "battle/map/FinishArea.h"

#include "battle/units/LogOnce.h"

QV_REGISTER_TYPE(FinishArea, engine::Component);

void FinishArea::InitArea() {
    LogOnce::Error("FinishArea", "FinishArea: the finish zone comes later; this level cannot end");
}
