/*
 * Keeps one point to go to and refreshes it from the followed transform whenever Resolve runs.
 */
#include "engine/nav/NavDestination.h"

#include "engine/assets/FieldSet.h"
#include "engine/nav/NavAgent.h"

namespace engine {

QV_REGISTER_TYPE(NavDestination, Component);
QV_TEMPLATE_FIELDS(NavDestination);

void NavDestination::DescribeFields(FieldSet<NavDestination>& f) {
    f("target", &NavDestination::target_);
}

void NavDestination::SetTarget(Ref<Transform> target) {
    target_ = target;
    // Cleared first so that an empty target leaves no destination; resolving at once records a
    // position even if the target is gone by the next pass.
    has_ = false;
    Resolve();
}

void NavDestination::SetPoint(const Vector3& point) {
    // A target left in place would overwrite the fixed point at the next Resolve.
    target_ = nullptr;
    point_ = point;
    has_ = true;
}

void NavDestination::Clear() {
    target_ = nullptr;
    has_ = false;
}

std::optional<Vector3> NavDestination::Resolve() {
    if (const Transform* followed = target_.get()) {
        point_ = followed->position();
        has_ = true;
    }
    if (!has_) return std::nullopt;
    return point_;
}

void NavDestination::OnEnable() {
    if (NavAgent* agent = GetComponent<NavAgent>()) agent->destination_ = this;
}

}  // namespace engine
