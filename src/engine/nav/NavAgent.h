// The path-following agent component: moves its object's transform along paths to the
// destination of the NavDestination on the same object, planned through the PathRequester there.
// Every enabled agent steps in the nav service's one pass per frame (the navigation phase, after
// the fixed steps), by the scaled frame time: nothing moves or plans while the time scale is 0.
//
// Steering: the agent heads for its current waypoint on the ground plane (its own height is left
// alone), taking the next one once within pickNextWaypointDistance; within slowdownDistance of
// the path's end its speed falls in proportion to what is left, and within endReachedDistance of
// the end it stands. Its velocity turns towards the desired one by at most maxAcceleration per
// second. Paths are planned when a destination appears, then again every repathInterval seconds
// (0: in every pass); an agent's first re-plan is offset by a fraction of the interval set by its
// registration order, so agents that start together re-plan in different frames. Without a
// destination the agent drops its path and stands; without a requester it finds no path.
#pragma once

#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DenseList.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavPath.h"

namespace engine {

template <class C>
class FieldSet;
class NavDestination;
class PathRequester;

class NavAgent : public Component {
    QV_TYPE(NavAgent)

public:
    // Registers the template fields (every setting below).
    static void DescribeFields(FieldSet<NavAgent>& f);

    // The agent's size, for game code that asks; the graph's scan decides where it fits.
    float radius = 0.5f;
    float height = 2.0f;
    // The top speed in units per second.
    float maxSpeed = 1.0f;
    // The most the velocity changes per second (a very large value changes it at once).
    float maxAcceleration = 999999.0f;
    // Whether the agent turns its transform towards where it moves.
    bool enableRotation = true;
    // How fast it turns, in degrees per second.
    float rotationSpeed = 360.0f;
    // Within this path distance of the end the agent slows down.
    float slowdownDistance = 0.5f;
    // Within this distance of a waypoint the agent heads for the next one.
    float pickNextWaypointDistance = 0.5f;
    // Within this distance of the path's end the agent has arrived.
    float endReachedDistance = 0.1f;
    // Seconds of scaled time between plans while a destination is set (0: every pass).
    float repathInterval = 0.5f;
    // A stopped agent stands at once (no deceleration) and plans nothing until resumed.
    bool isStopped = false;

    // Whether the agent has a path to follow.
    bool hasPath() const { return path_.found; }
    // The corners of the current path from its start to its end (empty without a path).
    const std::vector<Vector3>& path() const { return path_.points; }
    // Whether the agent stands within endReachedDistance of its path's end.
    bool reachedEndOfPath() const { return reachedEndOfPath_; }
    // The distance left along the path on the ground plane (infinite without a path).
    float remainingDistance() const { return remainingDistance_; }
    // The velocity the agent moved with in the last pass (units per second, horizontal).
    const Vector3& velocity() const { return velocity_; }
    // The velocity steering asked for in the last pass, before the acceleration limit.
    const Vector3& desiredVelocity() const { return desiredVelocity_; }

    // Joins the nav service's pass and finds the requester and destination of its object.
    void OnEnable() override;
    // Leaves the pass.
    void OnDisable() override;

private:
    friend class NavService;
    friend class PathRequester;
    friend class NavDestination;

    // One pass: reads the destination, plans when due, then moves and turns the transform.
    void Step(float deltaTime);
    // Plans a path from `from` to `to` and starts following it from its first point.
    void Plan(const Vector3& from, const Vector3& to);
    // Forgets the path and stands.
    void DropPath();
    // Takes the next waypoint while the current one is near, and updates the distances left.
    void Measure(const Vector3& position);
    // The steering velocity at `position`, before the acceleration limit.
    Vector3 Desired(const Vector3& position) const;
    // Turns the transform towards the velocity.
    void Turn(Transform& transform, float deltaTime) const;

    DenseSlot navSlot_;
    Ref<PathRequester> requester_;
    Ref<NavDestination> destination_;
    NavPath path_;
    // lengthAfter_[i]: the path length from point i to the end.
    std::vector<float> lengthAfter_;
    size_t waypoint_ = 0;
    float toWaypoint_ = 0.0f;
    // This agent's share of the interval before its first re-plan, in [0, 1).
    float repathPhase_ = 0.0f;
    bool phaseSet_ = false;
    // A plan has been made for the current destination.
    bool planned_ = false;
    float sinceRepath_ = 0.0f;
    float repathWait_ = 0.0f;
    bool reachedEndOfPath_ = false;
    float remainingDistance_ = std::numeric_limits<float>::infinity();
    Vector3 velocity_;
    Vector3 desiredVelocity_;
};

}  // namespace engine
