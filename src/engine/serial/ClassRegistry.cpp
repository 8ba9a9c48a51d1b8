/*
 * Maps names to reflection infos, with separate tables for classes and enumerations, so one name
 * may stand in both. Each table is a function-local static, built on first use, so registration
 * during static initialization does not depend on the order of source files.
 */
#include "engine/serial/ClassRegistry.h"

#include <string>
#include <unordered_map>

namespace engine::serial {
namespace {

// Name to info; null marks a name two types claim.
template <class Info>
std::unordered_map<std::string, const Info*>& Table() {
    static std::unordered_map<std::string, const Info*> table;
    return table;
}

std::string_view NameOf(const ClassInfo& info) {
    return info.name();
}
std::string_view NameOf(const EnumInfo& info) {
    return info.name;
}

template <class Info>
bool AddTo(const Info& info) {
    auto [it, inserted] = Table<Info>().try_emplace(std::string(NameOf(info)), &info);
    // Null is sticky: adding either claimant again finds null, which differs from its address, and
    // leaves it null.
    if (!inserted && it->second != &info) it->second = nullptr;
    return true;
}

template <class Info>
const Info* FindIn(std::string_view name) {
    auto it = Table<Info>().find(std::string(name));
    return it == Table<Info>().end() ? nullptr : it->second;
}

}  // namespace

bool ClassRegistry::Add(const ClassInfo& info) {
    return AddTo(info);
}
bool ClassRegistry::AddEnum(const EnumInfo& info) {
    return AddTo(info);
}
const ClassInfo* ClassRegistry::Find(std::string_view name) {
    return FindIn<ClassInfo>(name);
}
const EnumInfo* ClassRegistry::FindEnum(std::string_view name) {
    return FindIn<EnumInfo>(name);
}

}  // namespace engine::serial
