/*
 * A node is built by chained setters, each returning the node itself, and written out by ToJson,
 * which walks the tree and leaves out whatever still has its default value, so a bare node becomes
 * just its name. Children are held by value: once a node has gone into its parent through Child,
 * changes to the caller's own object no longer reach the tree.
 */
#include "Node.h"

namespace stagegen {

namespace {

bool IsZero(const Vec3& v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

}  // namespace

nlohmann::json Component(const std::string& type, nlohmann::json fields) {
    nlohmann::json c = {{"type", type}};
    if (!fields.empty()) c["fields"] = std::move(fields);
    return c;
}

nlohmann::json ToJson(const Vec3& v) {
    return nlohmann::json::array({v.x, v.y, v.z});
}

Node& Node::At(const Vec3& position) {
    position_ = position;
    return *this;
}

Node& Node::Turn(const Vec3& euler) {
    euler_ = euler;
    return *this;
}

Node& Node::Scale(const Vec3& scale) {
    scale_ = scale;
    return *this;
}

Node& Node::Layer(int layer) {
    layer_ = layer;
    return *this;
}

// Overwrites layers the children were given before, and reaches only children already added; one
// added later keeps its own layer.
Node& Node::LayerTree(int layer) {
    layer_ = layer;
    for (Node& child : children_) child.LayerTree(layer);
    return *this;
}

Node& Node::Tag(std::string tag) {
    tag_ = std::move(tag);
    return *this;
}

Node& Node::Inactive() {
    active_ = false;
    return *this;
}

Node& Node::Rect(nlohmann::json rect) {
    rect_ = std::move(rect);
    return *this;
}

Node& Node::Add(nlohmann::json component) {
    components_.push_back(std::move(component));
    return *this;
}

Node& Node::Child(Node child) {
    children_.push_back(std::move(child));
    return *this;
}

nlohmann::json Node::ToJson() const {
    nlohmann::json j = {{"name", name_}};
    if (!active_) j["active"] = false;
    if (layer_ != 0) j["layer"] = layer_;
    if (!tag_.empty()) j["tag"] = tag_;
    // A rect replaces the transform entirely: position, euler and scale set on the same node are
    // then not written.
    if (!rect_.is_null()) {
        j["rect"] = rect_;
    } else {
        nlohmann::json t = nlohmann::json::object();
        // The qualification is needed because the member ToJson hides the free function of that
        // name.
        if (!IsZero(position_)) t["position"] = stagegen::ToJson(position_);
        if (!IsZero(euler_)) t["euler"] = stagegen::ToJson(euler_);
        if (scale_.x != 1.0f || scale_.y != 1.0f || scale_.z != 1.0f) {
            t["scale"] = stagegen::ToJson(scale_);
        }
        if (!t.empty()) j["transform"] = std::move(t);
    }
    if (!components_.empty()) j["components"] = components_;
    if (!children_.empty()) {
        nlohmann::json kids = nlohmann::json::array();
        for (const Node& child : children_) kids.push_back(child.ToJson());
        j["children"] = std::move(kids);
    }
    return j;
}

}  // namespace stagegen
