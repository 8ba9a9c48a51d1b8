// The kinds of template fields: how a C++ field type is read from template JSON (once, when the
// template is parsed), set on each new instance, and copied when a live object is cloned.
//
// Supported: bool, int32_t, int64_t, float, double, std::string, enums (as integers), Vector2,
// Vector3, Vector4, Quaternion (as Euler angles), Color, Rect, Ref<GameObject>, Ref<T> for a
// component type T, std::shared_ptr<T> for a resource type T (by resource path), and
// std::vector of any of these.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class GameObject;
class Object;

// A reference as read from a template: an object by its index among the template's objects, and
// one of its components by position (-1: the object itself). An empty reference has node -1.
struct RefTarget {
    int node = -1;
    int component = -1;
};

// The objects of the instance being built, by template object index.
using InstanceObjects = std::span<GameObject* const>;
// The objects and components of a cloned tree, original to copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

namespace fields {
using Json = nlohmann::json;

// Each returns false, after reporting what was expected, when the value does not fit.
bool Read(const Json& value, bool& out, FieldReader& reader);
bool Read(const Json& value, int32_t& out, FieldReader& reader);
bool Read(const Json& value, int64_t& out, FieldReader& reader);
bool Read(const Json& value, float& out, FieldReader& reader);
bool Read(const Json& value, double& out, FieldReader& reader);
bool Read(const Json& value, std::string& out, FieldReader& reader);
bool Read(const Json& value, Vector2& out, FieldReader& reader);
bool Read(const Json& value, Vector3& out, FieldReader& reader);
bool Read(const Json& value, Vector4& out, FieldReader& reader);
bool Read(const Json& value, Quaternion& out, FieldReader& reader);
bool Read(const Json& value, Color& out, FieldReader& reader);
bool Read(const Json& value, Rect& out, FieldReader& reader);
// Calls `element` for each entry of an array; false when the value is no array or an entry failed.
bool ReadElements(const Json& value, FieldReader& reader,
                  const std::function<bool(const Json&)>& element);
// A reference {"ref": path, "component": type} or null; `component` is the field's component
// type, null for a reference to a game object.
bool ReadRef(const Json& value, const TypeInfo* component, RefTarget& out, FieldReader& reader);
// A resource path, or null for none.
bool ReadPath(const Json& value, std::string& out, FieldReader& reader);

Object* Resolve(const RefTarget& target, InstanceObjects objects);
// The copy of `original` when it lies in the cloned tree, otherwise `original` itself.
Object* Remap(Object* original, const CloneMap& clones);
}  // namespace fields

// Stored: what the parsed template keeps for the field. kClonesByCopy: cloning copies the value
// as it is. Kinds whose Stored differs from the field type provide Apply; kinds that do not clone
// by copy provide Clone.
template <class M>
struct FieldCodec {
    static_assert(!std::is_same_v<M, M>, "this type cannot be a template field");
};

template <class M>
requires requires(const fields::Json& j, M& m, FieldReader& r) {
    fields::Read(j, m, r);
}
struct FieldCodec<M> {
    using Stored = M;
    static constexpr bool kClonesByCopy = true;
    static bool Read(const fields::Json& value, M& out, FieldReader& reader) {
        return fields::Read(value, out, reader);
    }
};

template <class M>
requires std::is_enum_v<M>
struct FieldCodec<M> {
    using Stored = M;
    static constexpr bool kClonesByCopy = true;
    static bool Read(const fields::Json& value, M& out, FieldReader& reader) {
        int32_t number = 0;
        if (!fields::Read(value, number, reader)) return false;
        out = static_cast<M>(number);
        return true;
    }
};

template <class E>
struct FieldCodec<std::vector<E>> {
    using Element = FieldCodec<E>;
    using Stored = std::vector<typename Element::Stored>;
    static constexpr bool kClonesByCopy = Element::kClonesByCopy;

    static bool Read(const fields::Json& value, Stored& out, FieldReader& reader) {
        return fields::ReadElements(value, reader, [&out, &reader](const fields::Json& entry) {
            typename Element::Stored element{};
            if (!Element::Read(entry, element, reader)) return false;
            out.push_back(std::move(element));
            return true;
        });
    }
    static void Apply(const Stored& stored, std::vector<E>& out, InstanceObjects objects) {
        out.resize(stored.size());
        for (size_t i = 0; i < stored.size(); ++i) Element::Apply(stored[i], out[i], objects);
    }
    static void Clone(const std::vector<E>& from, std::vector<E>& to, const CloneMap& clones) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) Element::Clone(from[i], to[i], clones);
    }
};

template <class T>
struct FieldCodec<Ref<T>> {
    using Stored = RefTarget;
    static constexpr bool kClonesByCopy = false;

    static bool Read(const fields::Json& value, RefTarget& out, FieldReader& reader) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return fields::ReadRef(value, nullptr, out, reader);
        } else {
            return fields::ReadRef(value, &T::StaticType(), out, reader);
        }
    }
    static void Apply(const RefTarget& stored, Ref<T>& out, InstanceObjects objects) {
        out = Ref<T>(dynamic_cast<T*>(fields::Resolve(stored, objects)));
    }
    static void Clone(const Ref<T>& from, Ref<T>& to, const CloneMap& clones) {
        to = Ref<T>(dynamic_cast<T*>(fields::Remap(from.get(), clones)));
    }
};

template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    using Stored = std::string;
    static constexpr bool kClonesByCopy = true;

    static bool Read(const fields::Json& value, std::string& out, FieldReader& reader) {
        if (!fields::ReadPath(value, out, reader)) return false;
        if (out.empty() || Resources::Exists<T>(out)) return true;
        reader.Error("there is no resource '" + out + "' of the field's type");
        return false;
    }
    static void Apply(const std::string& path, std::shared_ptr<T>& out, InstanceObjects) {
        out = path.empty() ? nullptr : Resources::Load<T>(path);
    }
};

}  // namespace engine
