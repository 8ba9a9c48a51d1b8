// Templates: object trees described in JSON, loaded once by resource path with
// Resources::Load<Template>("UI/Win") from "<resources>/UI/Win.json" and instantiated any number
// of times (Instantiate.h). The template is named after its file.
//
// A template file holds its root object; every object has this form, all keys optional:
//   {
//     "name": "Canvas",          object name ("GameObject"); the root's instance is always
//                                named "<template name>(Clone)"
//     "active": true,            active-self flag (true)
//     "layer": 5,                layer number (0)
//     "tag": "Untagged",         tag ("Untagged")
//     "transform": {             local placement of a plain object:
//       "position": [0, 0, 0],   (zero)
//       "euler": [0, 0, 0],      rotation in degrees, applied z, x, y (zero)
//       "scale": [1, 1, 1] },    (one)
//     "rect": {                  or, instead, a RectTransform (a UI object):
//       "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],  (0.5 each)
//       "anchoredPosition": [0, 0], "sizeDelta": [0, 0],                 (zero; 100 by 100)
//       "euler": [0, 0, 0], "scale": [1, 1, 1] },
//     "components": [            added in order, after the transform:
//       { "type": "Button",      registered component type name
//         "enabled": true,       (true)
//         "fields": { "interactable": true, "target": {"ref": "Panel/Icon"} } } ],
//     "children": [ { ... } ]    child objects, in sibling order
//   }
//
// Field values, by the C++ type of the field (see FieldSet.h for describing fields):
//   bool                 true / false
//   int32_t, int64_t     integers; enums as their integer value
//   float, double        numbers
//   std::string          strings
//   Vector2/3/4          [x, y], [x, y, z], [x, y, z, w]
//   Quaternion           Euler angles in degrees [x, y, z]
//   Color                [r, g, b, a] or "#RRGGBB" / "#RRGGBBAA"
//   Rect                 [x, y, width, height]
//   Ref<GameObject>      {"ref": "Panel/Icon"}: an object of the same template by slash path from
//                        the root ("" or "." is the root itself)
//   Ref<T>, T component  {"ref": "Panel/Icon", "component": "Image"}: the object's first
//                        component of that type, which must be a T; "component" defaults to T
//   std::shared_ptr<T>   a resource path ("Sprites/Icon") of a loadable type T
//   std::vector<...>     an array of such values
//   null                 an empty reference or resource
//
// Problems are logged once, when the template is parsed, naming the template, the object path,
// the component and the field: unknown keys, component types and field names, values of the
// wrong kind, references to missing objects or components, missing resources. The rest of the
// template still loads; an object whose component type is unknown is created without it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldInfo.h"
#include "engine/assets/Placement.h"

namespace engine {

struct TypeInfo;

struct TemplateComponent {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    std::vector<std::unique_ptr<FieldValue>> fields;
};

struct TemplateObject {
    std::string name = "GameObject";
    // Index of the parent in Template::objects(); -1 for the root.
    int parent = -1;
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    bool rect = false;
    Placement placement;
    std::vector<TemplateComponent> components;
};

class Template {
public:
    Template(std::string name, std::vector<TemplateObject> objects)
        : name_(std::move(name)), objects_(std::move(objects)) {}

    // Parses template JSON; null, with an error logged, when it is not a JSON object.
    static std::shared_ptr<Template> Parse(std::string_view jsonText, std::string name);
    // Loads a template file (the resource loader of templates).
    static std::shared_ptr<Template> LoadFile(const std::filesystem::path& file);

    const std::string& name() const { return name_; }
    // Depth first: the root first, each object before its children, children in sibling order.
    const std::vector<TemplateObject>& objects() const { return objects_; }

private:
    std::string name_;
    std::vector<TemplateObject> objects_;
};

}  // namespace engine
