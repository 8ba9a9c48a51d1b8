// BloodAccount: the squad's shared health beside the squad health carrier on the control point.
// Until the squad health flow is built it only takes part in the battle set-up.
#pragma once

#include "engine/core/Component.h"

class BloodAccount : public engine::Component {
    QV_TYPE(BloodAccount)

public:
    // Set-up right after the carrier's; logs once that the squad health flow is not built yet.
    void InitBloodAccount();
};
