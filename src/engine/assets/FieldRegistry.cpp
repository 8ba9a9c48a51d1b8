/*
 * Stores field descriptions by type and answers lookups from flattened lists built on demand.
 * Register adds the owned fields, FieldsOf follows the base pointers to gather a list, and Find
 * searches it in order.
 */
#include "engine/assets/FieldRegistry.h"

#include <unordered_map>

#include "engine/core/TypeInfo.h"

namespace engine {
namespace {

struct Registry {
    std::unordered_map<const TypeInfo*, std::vector<std::unique_ptr<FieldInfo>>> own;
    // Own and inherited fields, built on first use.
    std::unordered_map<const TypeInfo*, std::vector<const FieldInfo*>> all;
};

// Created on first call, so registrars running during static initialization find it whichever
// source file comes first.
Registry& State() {
    static Registry registry;
    return registry;
}

}  // namespace

void FieldRegistry::Register(const TypeInfo& type, std::vector<std::unique_ptr<FieldInfo>> fields) {
    Registry& registry = State();
    auto& own = registry.own[&type];
    for (auto& field : fields) own.push_back(std::move(field));
    // Cached lists of derived types include this type's fields, so all are dropped; references
    // FieldsOf returned earlier end here.
    registry.all.clear();
}

const std::vector<const FieldInfo*>& FieldRegistry::FieldsOf(const TypeInfo& type) {
    Registry& registry = State();
    const auto [it, added] = registry.all.try_emplace(&type);
    if (added) {
        for (const TypeInfo* t = &type; t; t = t->base) {
            const auto own = registry.own.find(t);
            if (own == registry.own.end()) continue;
            for (const auto& field : own->second) it->second.push_back(field.get());
        }
    }
    return it->second;
}

const FieldInfo* FieldRegistry::Find(const TypeInfo& type, std::string_view name) {
    for (const FieldInfo* field : FieldsOf(type)) {
        if (field->name() == name) return field;
    }
    return nullptr;
}

}  // namespace engine
