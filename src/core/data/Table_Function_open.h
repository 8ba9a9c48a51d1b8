// Table_Function_open: one feature switch; loaded with the data, read by nothing.
#pragma once

#include <cstdint>

#include "engine/serial/Reflection.h"

class Table_Function_open {
public:
    int32_t id = 0;
    int32_t functionName = 0;
    int32_t functionId = 0;
    int32_t openType = 0;
    int32_t termNum = 0;
    int32_t info = 0;

    // Read-only views of the fields.
    int32_t Id() const { return id; }
    int32_t FunctionName() const { return functionName; }
    int32_t FunctionId() const { return functionId; }
    int32_t OpenType() const { return openType; }
    int32_t TermNum() const { return termNum; }
    int32_t Info() const { return info; }
};
QV_SERIAL_CLASS(Table_Function_open, "Table_Function_open", id, functionName, functionId, openType,
                termNum, info);
