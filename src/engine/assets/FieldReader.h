// What reading a template field needs from the template being parsed: finding the objects and
// components that references name, and reporting a value that does not fit.
#pragma once

#include <string_view>

namespace engine {

struct TypeInfo;

class FieldReader {
public:
    virtual ~FieldReader() = default;

    // The object at a slash path from the template root ("" or "." is the root), or -1.
    virtual int FindNode(std::string_view path) const = 0;
    // The position among that object's components (its transform first) of the first component
    // that is a `typeName` and a `required`, or -1.
    virtual int FindComponent(int node, std::string_view typeName,
                              const TypeInfo& required) const = 0;
    // Logs a problem with the value being read, naming the template, object and field.
    virtual void Error(std::string_view problem) = 0;
};

}  // namespace engine
