// The allow-list of class and enumeration names the reader may bind: every reflected type adds
// itself here. The reader consults it only for members declared as object (and for records that
// carry no member types); it never creates a type that is not listed.
#pragma once

#include <string_view>

#include "engine/serial/ClassInfo.h"

namespace engine::serial {

class ClassRegistry {
public:
    // Adding the same info again is harmless; a second info under a taken name makes the name
    // ambiguous, and Find answers null for it.
    static bool Add(const ClassInfo& info);
    static bool AddEnum(const EnumInfo& info);
    static const ClassInfo* Find(std::string_view name);
    static const EnumInfo* FindEnum(std::string_view name);
};

}  // namespace engine::serial
