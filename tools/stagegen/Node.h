// Node: one object of a template under construction (name, flags, layer, tag, placement,
// components, children), turned into the template JSON the engine's loader reads.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace stagegen {

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// A component entry: {"type": type, "fields": fields}.
nlohmann::json Component(const std::string& type, nlohmann::json fields = nlohmann::json::object());
// [x, y, z] as a JSON array.
nlohmann::json ToJson(const Vec3& v);

class Node {
public:
    explicit Node(std::string name) : name_(std::move(name)) {}

    Node& At(const Vec3& position);
    Node& Turn(const Vec3& euler);
    Node& Scale(const Vec3& scale);
    Node& Layer(int layer);
    // Puts this object and every object under it on `layer`.
    Node& LayerTree(int layer);
    Node& Tag(std::string tag);
    Node& Inactive();
    // Makes this a UI object placed by a rect transform (anchors, pivot, position, size).
    Node& Rect(nlohmann::json rect);
    Node& Add(nlohmann::json component);
    Node& Child(Node child);

    const std::string& name() const { return name_; }
    nlohmann::json ToJson() const;

private:
    std::string name_;
    bool active_ = true;
    int layer_ = 0;
    std::string tag_;
    Vec3 position_;
    Vec3 euler_;
    Vec3 scale_{1.0f, 1.0f, 1.0f};
    nlohmann::json rect_;
    std::vector<nlohmann::json> components_;
    std::vector<Node> children_;
};

}  // namespace stagegen
