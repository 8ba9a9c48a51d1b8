#include "battle/control/BloodAccount.h"

#include "battle/units/LogOnce.h"

QV_REGISTER_TYPE(BloodAccount, engine::Component);

void BloodAccount::InitBloodAccount() {
    LogOnce::Error("BloodAccount", "The squad health flow is not built yet: hits change nothing");
}
