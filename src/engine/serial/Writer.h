// Writes a reflected C++ object graph as an MS-NRBF stream, byte for byte as the reference
// serialiser writes the same .NET graph: objects numbered and queued in its order (first come,
// first written, each referenced object after the one that refers to it), class metadata written
// once per class and re-used with ClassWithId, shared objects written once and referenced, null
// runs folded, and the standard List and Dictionary records. Collections are laid out as if filled
// one Add at a time; strings count as one object per distinct text; std::string has no null and is
// always written as a string record (empty included).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/serial/ClassInfo.h"

namespace engine::serial {

std::vector<uint8_t> WriteGraph(const ClassInfo& rootType, const void* root);

}  // namespace engine::serial
