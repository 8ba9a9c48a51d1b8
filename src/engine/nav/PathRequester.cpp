/*
 * Counts each request, found or not, and passes it to the current world's nav service.
 */
#include "engine/nav/PathRequester.h"

#include "engine/assets/FieldSet.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavService.h"

namespace engine {

QV_REGISTER_TYPE(PathRequester, Component);
QV_TEMPLATE_FIELDS(PathRequester);

void PathRequester::DescribeFields(FieldSet<PathRequester>& f) {
    f("graphName", &PathRequester::graphName);
}

void PathRequester::FindPath(const Vector3& from, const Vector3& to, NavPath& out) {
    ++requestCount_;
    NavService::Current().FindPath(graphName, from, to, out);
}

void PathRequester::OnEnable() {
    // Serves an agent that was enabled first; one enabled later looks up the requester itself.
    if (NavAgent* agent = GetComponent<NavAgent>()) agent->requester_ = this;
}

}  // namespace engine
