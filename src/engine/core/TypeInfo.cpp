/*
 * Keeps one process-wide table from type name to TypeInfo, filled by the registrars at start-up
 * and read by Find, on which Create relies to build components by name.
 */
#include "engine/core/TypeInfo.h"

#include <map>

#include "engine/core/Component.h"

namespace engine {
namespace {
// Built on the first call, since registrars in other source files may run before this file's own
// statics are set up.
std::map<std::string, const TypeInfo*, std::less<>>& Types() {
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}
// Zero before any registration runs, whatever the order of start-up.
constinit int triggerStayReceivers = 0;
}  // namespace

bool TypeInfo::IsA(std::string_view otherName) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        if (t->name == otherName) return true;
    }
    return false;
}

void TypeRegistry::Register(const TypeInfo& type) {
    Types()[type.name] = &type;
    if (type.receivesTriggerStay) ++triggerStayReceivers;
}

bool TypeRegistry::AnyReceivesTriggerStay() {
    return triggerStayReceivers > 0;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    const auto& types = Types();
    const auto it = types.find(name);
    return it == types.end() ? nullptr : it->second;
}

std::unique_ptr<Component> TypeRegistry::Create(std::string_view name,
                                                std::string_view fallbackBase) {
    // Moves on to the fall-back when the name is unknown or its type has no factory, as an
    // abstract type has none.
    for (std::string_view candidate : {name, fallbackBase}) {
        if (candidate.empty()) continue;
        const TypeInfo* type = Find(candidate);
        if (type && type->factory) return type->factory();
    }
    return nullptr;
}

}  // namespace engine
