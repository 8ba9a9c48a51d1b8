// The path requester component: asks the nav service for paths on one graph, named by a template
// field, on behalf of the path-following agent on the same object.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavPath.h"

namespace engine {

template <class C>
class FieldSet;

class PathRequester : public Component {
    QV_TYPE(PathRequester)

public:
    // Registers the template fields (graphName).
    static void DescribeFields(FieldSet<PathRequester>& f);

    // The name of the only graph paths are searched on.
    std::string graphName;

    // Fills `out` (reusing its buffer) with the smoothed path from `from` to `to` on the graph;
    // not found when no graph has the name or no route exists.
    void FindPath(const Vector3& from, const Vector3& to, NavPath& out);
    // How many paths this requester has asked for.
    int requestCount() const { return requestCount_; }

    // Hands itself to the agent on its object.
    void OnEnable() override;

private:
    int requestCount_ = 0;
};

}  // namespace engine
