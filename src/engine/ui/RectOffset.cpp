/*
 * Reads padding as four numbers and rounds each to a whole unit; if reading fails, the output is
 * left untouched.
 */
#include "engine/ui/RectOffset.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace engine {

bool FieldCodec<RectOffset>::Read(const fields::Json& value, RectOffset& out, FieldReader& reader) {
    Vector4 v;
    if (!fields::Read(value, v, reader)) return false;
    out = RectOffset{Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z),
                     Mathf::RoundToInt(v.w)};
    return true;
}

}  // namespace engine
