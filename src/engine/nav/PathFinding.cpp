/*
 * Forwards each call to the nav service of the world that is current at that moment, and keeps no
 * state of its own.
 */
#include "engine/nav/PathFinding.h"

#include "engine/nav/NavService.h"

namespace engine {

void PathFinding::ScanAll() {
    NavService::Current().ScanAll();
}

GridGraph* PathFinding::Graph(std::string_view name) {
    return NavService::Current().Find(name);
}

NavPath PathFinding::FindPath(std::string_view graphName, const Vector3& from, const Vector3& to) {
    NavPath path;
    NavService::Current().FindPath(graphName, from, to, path);
    return path;
}

}  // namespace engine
