/*
 * Moves an object along a planned path on the ground plane, one Step per nav pass. Step resolves
 * the goal, plans when due, measures, steers, moves and measures again. Plan resets the waypoint
 * and the length table together with the path, Measure then advances the waypoint, and Desired
 * relies on the distances Measure has just left. Losing the goal or being disabled clears the
 * plan, so the next goal is planned without waiting.
 */
#include "engine/nav/NavAgent.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/assets/FieldSet.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavDestination.h"
#include "engine/nav/NavService.h"
#include "engine/nav/PathRequester.h"

namespace engine {

QV_REGISTER_TYPE(NavAgent, Component);
QV_TEMPLATE_FIELDS(NavAgent);

namespace {

// Steering works on the ground plane: heights never count.
Vector3 Flat(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

float FlatDistance(const Vector3& a, const Vector3& b) {
    return Flat(b - a).magnitude();
}

}  // namespace

void NavAgent::DescribeFields(FieldSet<NavAgent>& f) {
    f("radius", &NavAgent::radius)("height", &NavAgent::height)("maxSpeed", &NavAgent::maxSpeed)(
        "maxAcceleration", &NavAgent::maxAcceleration)("enableRotation", &NavAgent::enableRotation)(
        "rotationSpeed", &NavAgent::rotationSpeed)("slowdownDistance", &NavAgent::slowdownDistance)(
        "pickNextWaypointDistance", &NavAgent::pickNextWaypointDistance)(
        "endReachedDistance", &NavAgent::endReachedDistance)(
        "repathInterval", &NavAgent::repathInterval)("isStopped", &NavAgent::isStopped);
}

void NavAgent::OnEnable() {
    // A requester or destination enabled after the agent stores itself in these handles from its
    // own OnEnable, so the order of enabling does not matter.
    requester_ = GetComponent<PathRequester>();
    destination_ = GetComponent<NavDestination>();
    NavService::Current().Add(*this);
}

void NavAgent::OnDisable() {
    NavService::Current().Remove(*this);
    DropPath();
}

void NavAgent::Step(float deltaTime) {
    NavDestination* destination = destination_.get();
    const std::optional<Vector3> goal = destination ? destination->Resolve() : std::nullopt;
    if (!goal) {
        DropPath();
        return;
    }
    // The clock also runs while the agent is stopped, so after a long stop the first pass plans
    // afresh.
    sinceRepath_ += deltaTime;
    Transform& moved = transform();
    Vector3 position = moved.position();
    if (isStopped) {
        velocity_ = desiredVelocity_ = Vector3::zero;
        // Something else may move a stopped agent, so its distances are still kept current.
        Measure(position);
        return;
    }
    if (!planned_ || sinceRepath_ >= repathWait_) Plan(position, *goal);
    // A new plan starts at waypoint 0, the path's start, usually where the agent stands; measuring
    // here moves on to a useful waypoint before steering.
    Measure(position);
    desiredVelocity_ = Desired(position);
    velocity_ = Vector3::MoveTowards(velocity_, desiredVelocity_,
                                     std::max(maxAcceleration, 0.0f) * deltaTime);
    Vector3 step = velocity_ * deltaTime;
    // The last stretch ends at the path's end: a long frame never carries the agent past it.
    if (hasPath() && waypoint_ + 1 == path_.points.size()) {
        // At speed 10 a frame of 0.1 seconds would cover 1 unit; with 0.4 left the step is cut to
        // 0.4. The velocity itself is not reduced.
        step = Vector3::ClampMagnitude(step, toWaypoint_);
    }
    if (step.sqrMagnitude() > 0.0f) {
        position += step;
        moved.SetPosition(position);
        Turn(moved, deltaTime);
    }
    // Measured again so that the distance left and the arrival flag describe the position after
    // the move.
    Measure(position);
}

void NavAgent::Plan(const Vector3& from, const Vector3& to) {
    if (PathRequester* requester = requester_.get()) {
        requester->FindPath(from, to, path_);
    } else {
        path_.found = false;
        path_.points.clear();
    }
    const float interval = std::max(repathInterval, 0.0f);
    // This has to read planned_ before it is set below. With an interval of 0.5 and a phase of
    // 0.6, the first re-plan comes after 0.3 seconds and later ones after 0.5.
    repathWait_ = planned_ ? interval : interval * repathPhase_;
    planned_ = true;
    sinceRepath_ = 0.0f;
    waypoint_ = 0;
    const std::vector<Vector3>& points = path_.points;
    lengthAfter_.resize(points.size());
    float after = 0.0f;
    // Summing from the end fills the table in one sweep: points at x = 0, 3 and 7 give 7, 4 and 0.
    // The loop form also copes with an empty path.
    for (size_t i = points.size(); i-- > 0;) {
        if (i + 1 < points.size()) after += FlatDistance(points[i], points[i + 1]);
        lengthAfter_[i] = after;
    }
}

void NavAgent::DropPath() {
    path_.found = false;
    path_.points.clear();
    planned_ = false;
    reachedEndOfPath_ = false;
    remainingDistance_ = std::numeric_limits<float>::infinity();
    velocity_ = desiredVelocity_ = Vector3::zero;
}

void NavAgent::Measure(const Vector3& position) {
    if (!hasPath()) {
        reachedEndOfPath_ = false;
        remainingDistance_ = std::numeric_limits<float>::infinity();
        return;
    }
    const std::vector<Vector3>& points = path_.points;
    // A found path holds at least its start point, so this subtraction does not wrap.
    const size_t last = points.size() - 1;
    toWaypoint_ = FlatDistance(position, points[waypoint_]);
    // Several close corners can be passed in one call, but the last point is never passed, which
    // keeps waypoint_ a valid index.
    while (waypoint_ < last && toWaypoint_ < pickNextWaypointDistance) {
        ++waypoint_;
        toWaypoint_ = FlatDistance(position, points[waypoint_]);
    }
    remainingDistance_ = toWaypoint_ + lengthAfter_[waypoint_];
    reachedEndOfPath_ = waypoint_ == last && toWaypoint_ <= endReachedDistance;
}

Vector3 NavAgent::Desired(const Vector3& position) const {
    // The zero distance test also protects the division by toWaypoint_ below.
    if (!hasPath() || reachedEndOfPath_ || toWaypoint_ <= 0.0f) return Vector3::zero;
    float speed = maxSpeed;
    // With a top speed of 4 and a slowdown distance of 2, having 0.5 left gives speed 1. The
    // distance left is never negative, so the divisor is above zero whenever this branch runs.
    if (remainingDistance_ < slowdownDistance) speed *= remainingDistance_ / slowdownDistance;
    return Flat(path_.points[waypoint_] - position) * (speed / toWaypoint_);
}

void NavAgent::Turn(Transform& turned, float deltaTime) const {
    const Vector3 heading = Flat(velocity_);
    // Without horizontal velocity there is no direction to face, so the rotation is left as it is.
    if (!enableRotation || heading.sqrMagnitude() <= 0.0f) return;
    turned.SetRotation(Quaternion::RotateTowards(
        turned.rotation(), Quaternion::LookRotation(heading), rotationSpeed * deltaTime));
}

}  // namespace engine
