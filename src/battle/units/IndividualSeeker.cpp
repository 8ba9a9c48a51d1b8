#include "battle/units/IndividualSeeker.h"

QV_REGISTER_TYPE(IndividualSeeker, engine::Component);
