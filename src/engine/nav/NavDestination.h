// The destination setter component: tells the path-following agent on its object where to go,
// either a transform it follows (read in every nav pass) or a fixed point, until cleared.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {

template <class C>
class FieldSet;

class NavDestination : public Component {
    QV_TYPE(NavDestination)

public:
    // Registers the template fields (target).
    static void DescribeFields(FieldSet<NavDestination>& f);

    // Follows `target`'s position; an empty handle clears the destination.
    void SetTarget(Ref<Transform> target);
    // Holds a fixed world point and follows no transform.
    void SetPoint(const Vector3& point);
    // No destination: the agent drops its path and stands.
    void Clear();

    // The followed transform (empty when there is none or it is gone).
    Ref<Transform> target() const { return target_; }
    // Whether there is a point to go to.
    bool hasDestination() const { return has_; }
    // The point to go to: the followed transform's position when last read, or the fixed point.
    const Vector3& point() const { return point_; }

    // The destination now: the followed transform's position while it exists, else the last
    // point (a gone target keeps its last position); none when cleared.
    std::optional<Vector3> Resolve();

    // Hands itself to the agent on its object.
    void OnEnable() override;

private:
    Ref<Transform> target_;
    Vector3 point_;
    bool has_ = false;
};

}  // namespace engine
