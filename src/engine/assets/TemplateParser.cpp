/*
 * Parses a template in two passes over the same JSON. ReadObject walks the tree depth first,
 * filling objects_, children_ and paths_ in parallel and queuing each component's fields in
 * pending_; ReadFields then reads the queue, when every object and component a reference may name
 * is known. The members object_, component_ and key_ hold the current position for Error, so they
 * must be updated before anything that can report a problem. Most problems drop only the value,
 * component or object concerned and parsing goes on.
 */
#include "engine/assets/TemplateParser.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/assets/FieldRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"

namespace engine {

using nlohmann::json;

std::vector<TemplateObject> TemplateParser::Parse(const json& root) {
    ReadObject(root, -1, {});
    // The queue holds pointers into `root`, which must stay unchanged until this loop ends.
    for (const PendingFields& p : pending_) ReadFields(p.node, p.component, *p.fields);
    // Moves the result out, so a parser object serves for one Parse call.
    return std::move(objects_);
}

void TemplateParser::ReadObject(const json& value, int parent, const std::string& parentPath) {
    // The object's own name is not read yet, so problems up to that point are reported under the
    // parent's path.
    object_ = parentPath;
    component_.clear();
    key_ = "children";
    if (!value.is_object()) {
        Error("an object must be a JSON object");
        return;
    }
    TemplateObject object;
    object.parent = parent;
    ReadKey(value, "name", object.name);
    // The root's path starts with the template name, not the name in the JSON. In template "Win",
    // a child "Panel" of the root gets "Win/Panel".
    std::string path = parent < 0 ? templateName_ : parentPath + "/" + object.name;
    object_ = path;
    CheckKeys(value,
              {"name", "active", "layer", "tag", "transform", "rect", "components", "children"});
    ReadKey(value, "active", object.active);
    ReadKey(value, "layer", object.layer);
    ReadKey(value, "tag", object.tag);
    const auto transform = value.find("transform");
    const auto rect = value.find("rect");
    if (rect != value.end()) {
        if (transform != value.end()) {
            key_ = "transform";
            Error("an object has a \"transform\" or a \"rect\", not both; the rect is used");
        }
        ReadPlacement(*rect, object, true);
    } else if (transform != value.end()) {
        ReadPlacement(*transform, object, false);
    }

    // The object is stored before its children are read, which puts parents ahead of children in
    // objects_. InstanceBuilder relies on that order, and the index stays valid while the vectors
    // grow, where a reference to the element would not.
    const int index = static_cast<int>(objects_.size());
    objects_.push_back(std::move(object));
    children_.emplace_back();
    paths_.push_back(path);
    if (parent >= 0) children_[static_cast<size_t>(parent)].push_back(index);

    if (const auto components = value.find("components"); components != value.end()) {
        key_ = "components";
        if (components->is_array()) {
            for (const json& component : *components) ReadComponent(component, index);
        } else {
            Error("expected an array of components");
        }
    }
    if (const auto children = value.find("children"); children != value.end()) {
        key_ = "children";
        if (children->is_array()) {
            for (const json& child : *children) ReadObject(child, index, path);
        } else {
            object_ = path;
            // Component_ may still name the last component read above, which has nothing to do
            // with this problem.
            component_.clear();
            Error("expected an array of objects");
        }
    }
}

// Reads into the defaults of Placement, so a key that is left out keeps its default. If the value
// is not an object, nothing is changed, and a bad "rect" leaves a plain object.
void TemplateParser::ReadPlacement(const json& value, TemplateObject& object, bool rect) {
    key_ = rect ? "rect" : "transform";
    if (!value.is_object()) {
        Error("expected an object");
        return;
    }
    Placement& p = object.placement;
    if (rect) {
        object.rect = true;
        CheckKeys(value, {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta",
                          "euler", "scale"});
        ReadKey(value, "anchorMin", p.anchorMin);
        ReadKey(value, "anchorMax", p.anchorMax);
        ReadKey(value, "pivot", p.pivot);
        ReadKey(value, "anchoredPosition", p.anchoredPosition);
        ReadKey(value, "sizeDelta", p.sizeDelta);
    } else {
        CheckKeys(value, {"position", "euler", "scale"});
        ReadKey(value, "position", p.position);
    }
    // The file gives angles but Placement stores a quaternion, so they go through a local; without
    // a readable "euler" the rotation stays identity.
    Vector3 euler;
    if (ReadKey(value, "euler", euler)) p.rotation = Quaternion::Euler(euler);
    ReadKey(value, "scale", p.scale);
}

// Adds one component to the object at index `node`. An entry without a usable type returns before
// anything is stored, so the list holds only components with a type that has a factory.
void TemplateParser::ReadComponent(const json& value, int node) {
    component_.clear();
    key_ = "components";
    const auto type = value.is_object() ? value.find("type") : value.end();
    if (!value.is_object() || type == value.end() || !type->is_string()) {
        Error("a component must be a JSON object with a \"type\" name");
        return;
    }
    component_ = type->get<std::string>();
    CheckKeys(value, {"type", "enabled", "fields"});
    // The next problems concern the component as a whole, and an empty key keeps a field name out
    // of their message.
    key_.clear();
    const TypeInfo* info = TypeRegistry::Find(component_);
    if (!info || !info->factory) {
        Error("no component type of this name can be created; the component is left out");
        return;
    }
    // Each object gets its transform when it is created, so a second one in the list is refused.
    if (info->IsA(Transform::StaticType())) {
        Error("the transform is given by \"transform\" or \"rect\", not as a component");
        return;
    }
    TemplateComponent component;
    component.type = info;
    ReadKey(value, "enabled", component.enabled);
    std::vector<TemplateComponent>& components = objects_[static_cast<size_t>(node)].components;
    components.push_back(std::move(component));
    if (const auto fields = value.find("fields"); fields != value.end()) {
        key_ = "fields";
        if (fields->is_object()) {
            // Stores indexes rather than a pointer to the component, because both vectors can
            // still grow and move their elements before the fields are read.
            pending_.push_back(PendingFields{node, components.size() - 1, &*fields});
        } else {
            Error("expected an object of field values");
        }
    }
}

// Runs after the walk, so the error position is set again from paths_ and the component's type.
void TemplateParser::ReadFields(int node, size_t component, const json& fields) {
    TemplateComponent& target = objects_[static_cast<size_t>(node)].components[component];
    object_ = paths_[static_cast<size_t>(node)];
    component_ = target.type->name;
    for (const auto& [name, value] : fields.items()) {
        key_ = name;
        const FieldInfo* field = FieldRegistry::Find(*target.type, name);
        if (!field) {
            Error("the component has no template field of this name");
            continue;
        }
        // A value that could not be read gives null and is left out, so instantiation leaves that
        // field as the new component has it.
        if (auto read = field->Read(value, *this)) target.fields.push_back(std::move(read));
    }
}

// Returns false both for a missing key and for a failed read. key_ changes only when the key is
// present, so that problems with its value name it.
template <class V>
bool TemplateParser::ReadKey(const json& value, const char* key, V& out) {
    const auto it = value.find(key);
    if (it == value.end()) return false;
    key_ = key;
    return fields::Read(*it, out, *this);
}

// Unknown keys are only reported; the known ones beside them are still read.
void TemplateParser::CheckKeys(const json& value, std::initializer_list<std::string_view> known) {
    for (const auto& [key, unused] : value.items()) {
        if (std::find(known.begin(), known.end(), key) != known.end()) continue;
        key_ = key;
        Error("unknown key");
    }
}

// Follows a slash path from the root and returns an index into objects_, or -1. "Panel/Icon" first
// takes "Panel" among the root's children, then "Icon" among Panel's. Empty and "." parts are
// skipped, so "" gives 0 and "Panel//Icon" equals "Panel/Icon". The root's own name is not part of
// the path, and of siblings with the same name the first is taken.
int TemplateParser::FindNode(std::string_view path) const {
    if (objects_.empty()) return -1;
    int node = 0;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        const std::vector<int>& children = children_[static_cast<size_t>(node)];
        const auto child = std::find_if(children.begin(), children.end(), [&](int c) {
            return objects_[static_cast<size_t>(c)].name == part;
        });
        if (child == children.end()) return -1;
        node = *child;
    }
    return node;
}

// Returns the position in the instance's component list, or -1. For a template list of Image and
// Button, "Button" gives 2, as index 0 is the transform.
int TemplateParser::FindComponent(int node, std::string_view typeName,
                                  const TypeInfo& required) const {
    const TemplateObject& object = objects_[static_cast<size_t>(node)];
    // Both tests must hold, so a component that has the named type but is not a `required` is
    // passed over.
    const auto fits = [&](const TypeInfo& type) {
        return type.IsA(typeName) && type.IsA(required);
    };
    // An instance's components are its transform, then the template's components in order.
    if (fits(object.rect ? RectTransform::StaticType() : Transform::StaticType())) return 0;
    for (size_t i = 0; i < object.components.size(); ++i) {
        if (fits(*object.components[i].type)) return static_cast<int>(i + 1);
    }
    return -1;
}

// Builds the message from the current position, for example "Template 'Win', object 'Win/Panel',
// component 'Button', field 'target': ...". Without a component the last part is called a key, and
// empty parts are left out.
void TemplateParser::Error(std::string_view problem) {
    std::string message = "Template '" + templateName_ + "', object '" + object_ + "'";
    if (!component_.empty()) message += ", component '" + component_ + "'";
    if (!key_.empty()) message += (component_.empty() ? ", key '" : ", field '") + key_ + "'";
    Log::Error(message + ": " + std::string(problem));
}

}  // namespace engine
