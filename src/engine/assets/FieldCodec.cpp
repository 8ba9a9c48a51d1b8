/*
 * Converts template JSON into field values and reports values that do not fit through the reader.
 * The Read overloads check the kind of the JSON value before converting it, because a get on the
 * wrong kind would throw. References take two steps: ReadRef turns a path into indices while the
 * template is parsed, and Resolve turns those indices into a pointer for each instance built.
 * Remap does the corresponding work for cloning, where live pointers are translated through a map
 * instead.
 */
#include "engine/assets/FieldCodec.h"

#include <nlohmann/json.hpp>

#include <array>
#include <limits>

#include "engine/core/GameObject.h"

namespace engine::fields {
namespace {

// Longer values are cut in messages.
constexpr size_t kShownValueLength = 60;

// Always returns false, so a caller can report and fail in a single return statement.
bool Mismatch(FieldReader& reader, std::string_view expected, const Json& value) {
    std::string shown = value.dump();
    if (shown.size() > kShownValueLength) shown = shown.substr(0, kShownValueLength) + "...";
    reader.Error("expected " + std::string(expected) + ", found " + shown);
    return false;
}

// Writes element by element, so a bad third number leaves the first two already changed. Callers
// therefore pass a local array and assign the field only on success.
template <size_t N>
bool ReadNumbers(const Json& value, std::array<float, N>& out, FieldReader& reader,
                 std::string_view expected) {
    if (!value.is_array() || value.size() != N) return Mismatch(reader, expected, value);
    for (size_t i = 0; i < N; ++i) {
        if (!value[i].is_number()) return Mismatch(reader, expected, value);
        out[i] = value[i].get<float>();
    }
    return true;
}

// Integers only: 1.5 is no integer, and unsigned values above the int64 range do not fit.
bool AsInt64(const Json& value, int64_t& out) {
    if (!value.is_number_integer()) return false;
    // is_number_integer is true for unsigned numbers too. Without this test 9223372036854775808
    // would come out negative.
    if (value.is_number_unsigned() &&
        value.get<uint64_t>() > uint64_t{std::numeric_limits<int64_t>::max()}) {
        return false;
    }
    out = value.get<int64_t>();
    return true;
}

}  // namespace

bool Read(const Json& value, bool& out, FieldReader& reader) {
    if (!value.is_boolean()) return Mismatch(reader, "true or false", value);
    out = value.get<bool>();
    return true;
}

bool Read(const Json& value, int32_t& out, FieldReader& reader) {
    // Read at 64 bits first, so that 2147483648 is recognised as out of range rather than wrapped
    // to a negative number.
    int64_t wide = 0;
    if (!AsInt64(value, wide) || wide < std::numeric_limits<int32_t>::min() ||
        wide > std::numeric_limits<int32_t>::max()) {
        return Mismatch(reader, "a 32-bit integer", value);
    }
    out = static_cast<int32_t>(wide);
    return true;
}

bool Read(const Json& value, int64_t& out, FieldReader& reader) {
    if (!AsInt64(value, out)) return Mismatch(reader, "an integer", value);
    return true;
}

bool Read(const Json& value, float& out, FieldReader& reader) {
    if (!value.is_number()) return Mismatch(reader, "a number", value);
    out = value.get<float>();
    return true;
}

bool Read(const Json& value, double& out, FieldReader& reader) {
    if (!value.is_number()) return Mismatch(reader, "a number", value);
    out = value.get<double>();
    return true;
}

bool Read(const Json& value, std::string& out, FieldReader& reader) {
    if (!value.is_string()) return Mismatch(reader, "a string", value);
    out = value.get<std::string>();
    return true;
}

bool Read(const Json& value, Vector2& out, FieldReader& reader) {
    std::array<float, 2> n{};
    if (!ReadNumbers(value, n, reader, "[x, y]")) return false;
    out = Vector2(n[0], n[1]);
    return true;
}

bool Read(const Json& value, Vector3& out, FieldReader& reader) {
    std::array<float, 3> n{};
    if (!ReadNumbers(value, n, reader, "[x, y, z]")) return false;
    out = Vector3(n[0], n[1], n[2]);
    return true;
}

bool Read(const Json& value, Vector4& out, FieldReader& reader) {
    std::array<float, 4> n{};
    if (!ReadNumbers(value, n, reader, "[x, y, z, w]")) return false;
    out = Vector4(n[0], n[1], n[2], n[3]);
    return true;
}

bool Read(const Json& value, Quaternion& out, FieldReader& reader) {
    // Three numbers, so a raw quaternion of four components is refused by its length.
    std::array<float, 3> n{};
    if (!ReadNumbers(value, n, reader, "Euler angles [x, y, z]")) return false;
    out = Quaternion::Euler(n[0], n[1], n[2]);
    return true;
}

bool Read(const Json& value, Color& out, FieldReader& reader) {
    constexpr std::string_view kExpected = "[r, g, b, a], \"#RRGGBB\" or \"#RRGGBBAA\"";
    if (value.is_string()) {
        // A string is judged here alone; one that does not parse is reported and never tried as an
        // array.
        if (Color::TryParseHtml(value.get_ref<const std::string&>(), out)) return true;
        return Mismatch(reader, kExpected, value);
    }
    std::array<float, 4> n{};
    if (!ReadNumbers(value, n, reader, kExpected)) return false;
    out = Color(n[0], n[1], n[2], n[3]);
    return true;
}

bool Read(const Json& value, Rect& out, FieldReader& reader) {
    std::array<float, 4> n{};
    if (!ReadNumbers(value, n, reader, "[x, y, width, height]")) return false;
    out = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

// Stops at the first entry that fails, after the earlier ones have been passed on. The vector
// codec then holds a partly filled list, which MemberField discards by returning null.
bool ReadElements(const Json& value, FieldReader& reader,
                  const std::function<bool(const Json&)>& element) {
    if (!value.is_array()) return Mismatch(reader, "an array", value);
    for (const Json& entry : value) {
        if (!element(entry)) return false;
    }
    return true;
}

bool ReadRef(const Json& value, const TypeInfo* component, RefTarget& out, FieldReader& reader) {
    constexpr std::string_view kExpected = "null or {\"ref\": path, \"component\": type}";
    if (value.is_null()) {
        out = RefTarget{};
        return true;
    }
    if (!value.is_object()) return Mismatch(reader, kExpected, value);
    const auto path = value.find("ref");
    const auto type = value.find("component");
    // The size test refuses extra keys: one member when only "ref" is present, two with
    // "component". A misspelt "component" is thus an error rather than silently ignored.
    const bool wellFormed = path != value.end() && path->is_string() &&
                            (type == value.end() || type->is_string()) &&
                            value.size() == (type == value.end() ? 1u : 2u);
    if (!wellFormed) return Mismatch(reader, kExpected, value);

    const std::string& pathText = path->get_ref<const std::string&>();
    const int node = reader.FindNode(pathText);
    if (node < 0) {
        reader.Error("no object at the path '" + pathText + "'");
        return false;
    }
    // The field refers to a game object, so naming a component is an error. The position -1 stored
    // below makes Resolve return the object itself.
    if (!component) {
        if (type != value.end()) {
            reader.Error("a reference to a game object names no component");
            return false;
        }
        out = RefTarget{node, -1};
        return true;
    }
    // Without a "component" key the field's own type is searched for. A named type may be
    // narrower, but the component found must still be of the field's type, which is why both are
    // passed on.
    const std::string& typeName =
        type == value.end() ? component->name : type->get_ref<const std::string&>();
    const int slot = reader.FindComponent(node, typeName, *component);
    if (slot < 0) {
        reader.Error("the object at '" + pathText + "' has no component '" + typeName + "'" +
                     (typeName == component->name ? "" : " that is a '" + component->name + "'"));
        return false;
    }
    out = RefTarget{node, slot};
    return true;
}

// Null becomes an empty path, which the shared_ptr codec accepts without a resource check and
// applies as a null pointer. An empty string in the template therefore means the same as null.
bool ReadPath(const Json& value, std::string& out, FieldReader& reader) {
    if (value.is_null()) {
        out.clear();
        return true;
    }
    if (!value.is_string()) return Mismatch(reader, "a resource path or null", value);
    out = value.get<std::string>();
    return true;
}

// Only positions are kept, so an instance must hold its objects and components in the order they
// were counted in when the template was read. An empty target, with node -1, or a position past
// the end gives null. The negative test comes before the cast, which would turn -1 into a huge
// index.
Object* Resolve(const RefTarget& target, InstanceObjects objects) {
    if (target.node < 0 || static_cast<size_t>(target.node) >= objects.size()) return nullptr;
    GameObject* object = objects[static_cast<size_t>(target.node)];
    if (target.component < 0) return object;
    const auto& components = object->components();
    const auto slot = static_cast<size_t>(target.component);
    return slot < components.size() ? components[slot].get() : nullptr;
}

// The result is only an Object; the Ref codec casts it to the field's type with dynamic_cast.
Object* Remap(Object* original, const CloneMap& clones) {
    if (!original) return nullptr;
    const auto it = clones.find(original);
    return it == clones.end() ? original : it->second;
}

}  // namespace engine::fields
