// Turns template JSON into the objects of a Template (format in Template.h): first the tree of
// objects and their component types, then every component's fields, so that references may name
// objects anywhere in the tree. Problems are logged with the template, object, component and key.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Template.h"

namespace engine {

class TemplateParser final : public FieldReader {
public:
    explicit TemplateParser(std::string templateName) : templateName_(std::move(templateName)) {}

    // `root` must be a JSON object and must outlive the call.
    std::vector<TemplateObject> Parse(const nlohmann::json& root);

    int FindNode(std::string_view path) const override;
    int FindComponent(int node, std::string_view typeName, const TypeInfo& required) const override;
    void Error(std::string_view problem) override;

private:
    void ReadObject(const nlohmann::json& json, int parent, const std::string& parentPath);
    void ReadPlacement(const nlohmann::json& json, TemplateObject& object, bool rect);
    void ReadComponent(const nlohmann::json& json, int node);
    void ReadFields(int node, size_t component, const nlohmann::json& fields);
    // Reads `key` when present; false when absent or when its value does not fit.
    template <class V>
    bool ReadKey(const nlohmann::json& json, const char* key, V& out);
    void CheckKeys(const nlohmann::json& json, std::initializer_list<std::string_view> known);

    std::string templateName_;
    std::vector<TemplateObject> objects_;
    std::vector<std::vector<int>> children_;
    // Each object's path from the root, for messages.
    std::vector<std::string> paths_;
    struct PendingFields {
        int node;
        size_t component;
        const nlohmann::json* fields;
    };
    std::vector<PendingFields> pending_;
    // Where the value being read sits, for messages.
    std::string object_;
    std::string component_;
    std::string key_;
};

}  // namespace engine
