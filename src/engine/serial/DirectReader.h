// DirectReader: reads an MS-NRBF stream straight into reflected C++ objects in one pass, with no
// intermediate graph. Each record is decoded into the object that its first reference expects,
// through the member-to-field mapping cached per class metadata; a reference to a record that
// comes later leaves a pending slot that the record fills when it arrives. It takes the streams
// the reference serialiser writes. On anything else (damage, records without member types,
// enumeration records, a record bound before anything refers to it, nesting deeper than a fixed
// limit, ...) it answers null, and the caller reads the stream through the Graph instead, which
// gives the same objects or the error. It binds exactly the classes the Graph binder would.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/serial/ClassInfo.h"

namespace engine::serial {

// The root object of class `rootType`, or null when the stream needs the graph path.
std::shared_ptr<void> ReadDirect(std::span<const uint8_t> bytes, const ClassInfo& rootType);

}  // namespace engine::serial
