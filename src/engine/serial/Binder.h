// Binds a Graph to reflected C++ types, starting at the root with the class the caller expects.
// Records are matched to fields by member name; a record's class must be the one the field
// declares (for fields declared as object, a class of the registry), a member the C++ class lacks,
// a missing member that is not Optional, or a value of the wrong type is an error. An object that
// several fields refer to becomes one shared object. Objects are filled from a work list, so deep
// or cyclic graphs need no recursion.
#pragma once

#include <memory>

#include "engine/serial/ClassInfo.h"
#include "engine/serial/Graph.h"

namespace engine::serial {

// Throws DecodeError on a mismatch.
std::shared_ptr<void> BindGraph(const Graph& graph, const ClassInfo& rootType);

}  // namespace engine::serial
