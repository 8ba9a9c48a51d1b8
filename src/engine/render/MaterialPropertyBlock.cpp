/*
 * Keeps named colours and floats in two separate lists of pairs, so a colour and a float may share
 * one name. Setting goes through Store, which overwrites an existing entry or appends a new one;
 * getting, and the Has checks, go through the same linear search, FindValue.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include <algorithm>

namespace engine {

namespace {

template <class V>
V* FindValue(std::vector<std::pair<std::string, V>>& list, std::string_view name) {
    // A linear scan comparing whole names, case included; its cost grows with the number of
    // entries.
    auto it =
        std::find_if(list.begin(), list.end(), [name](const auto& e) { return e.first == name; });
    return it == list.end() ? nullptr : &it->second;
}

template <class V>
const V* FindValue(const std::vector<std::pair<std::string, V>>& list, std::string_view name) {
    // The cast only reuses the search above: nothing is written, and the result becomes const
    // again on return.
    return FindValue(const_cast<std::vector<std::pair<std::string, V>>&>(list), name);
}

template <class V>
void Store(std::vector<std::pair<std::string, V>>& list, std::string_view name, const V& value) {
    if (V* found = FindValue(list, name)) {
        *found = value;
    } else {
        // Reached only when the name is absent, which keeps names unique within a list.
        list.emplace_back(std::string(name), value);
    }
}

}  // namespace

void MaterialPropertyBlock::SetColor(std::string_view name, const Color& value) {
    Store(colors_, name, value);
}

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    Store(floats_, name, value);
}

Color MaterialPropertyBlock::GetColor(std::string_view name, const Color& fallback) const {
    const Color* found = FindValue(colors_, name);
    return found ? *found : fallback;
}

float MaterialPropertyBlock::GetFloat(std::string_view name, float fallback) const {
    const float* found = FindValue(floats_, name);
    return found ? *found : fallback;
}

bool MaterialPropertyBlock::HasColor(std::string_view name) const {
    return FindValue(colors_, name) != nullptr;
}

bool MaterialPropertyBlock::HasFloat(std::string_view name) const {
    return FindValue(floats_, name) != nullptr;
}

void MaterialPropertyBlock::Clear() {
    colors_.clear();
    floats_.clear();
}

}  // namespace engine
