// IndividualSeeker: the target-seeking companion of a combat unit. Until target seeking is
// built it only carries the switch that an enemy area turns on to wake its enemies.
#pragma once

#include "engine/core/Component.h"

class IndividualSeeker : public engine::Component {
    QV_TYPE(IndividualSeeker)

public:
    // Seeking is on; enemies stay passive until their area wakes them.
    bool SeekerSwitch = false;
};
