#include "battle/units/IndividualSeeker.h"

QV_REGISTER_TYPE(IndividualSeeker, engine::Component);

void IndividualSeeker::Awake() {}

void IndividualSeeker::InitSeeker() {}

IndividualAttribute* IndividualSeeker::GetTarget() {
    return nullptr;
}

IndividualAttribute* IndividualSeeker::GetClosestTarget() {
    return nullptr;
}

IndividualAttribute* IndividualSeeker::GetRandomTarget() {
    return nullptr;
}

IndividualAttribute* IndividualSeeker::FindCloseTarget(const std::vector<IndividualAttribute*>&) {
    return nullptr;
}
