// Template fields of component types: one FieldInfo per described member, which reads the
// member's template value into a FieldValue (set on every instance) and copies the member from
// one component to another when a live object is cloned.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/assets/FieldCodec.h"
#include "engine/core/Component.h"

namespace engine {

// A field value of a parsed template.
class FieldValue {
public:
    virtual ~FieldValue() = default;
    // Sets the value on a component of the instance being built.
    virtual void Apply(Component& component, InstanceObjects objects) const = 0;
};

class FieldInfo {
public:
    explicit FieldInfo(std::string name) : name_(std::move(name)) {}
    virtual ~FieldInfo() = default;
    FieldInfo(const FieldInfo&) = delete;
    FieldInfo& operator=(const FieldInfo&) = delete;

    const std::string& name() const { return name_; }
    // Null when the value does not fit the field (reported through `reader`).
    virtual std::unique_ptr<FieldValue> Read(const nlohmann::json& value,
                                             FieldReader& reader) const = 0;
    // Copies the field between two components of the described type.
    virtual void Copy(const Component& from, Component& to, const CloneMap& clones) const = 0;

private:
    std::string name_;
};

template <class C, class M>
class MemberField final : public FieldInfo {
    static_assert(std::is_base_of_v<Component, C>, "template fields belong to components");
    using Codec = FieldCodec<M>;

public:
    MemberField(std::string name, M C::*member) : FieldInfo(std::move(name)), member_(member) {}

    std::unique_ptr<FieldValue> Read(const nlohmann::json& value,
                                     FieldReader& reader) const override {
        auto read = std::make_unique<Value>(member_);
        if (!Codec::Read(value, read->stored, reader)) return nullptr;
        return read;
    }

    void Copy(const Component& from, Component& to, const CloneMap& clones) const override {
        const M& source = static_cast<const C&>(from).*member_;
        M& target = static_cast<C&>(to).*member_;
        if constexpr (Codec::kClonesByCopy) {
            target = source;
        } else {
            Codec::Clone(source, target, clones);
        }
    }

private:
    struct Value final : FieldValue {
        explicit Value(M C::*m) : member(m) {}
        void Apply(Component& component, InstanceObjects objects) const override {
            M& target = static_cast<C&>(component).*member;
            if constexpr (std::is_same_v<typename Codec::Stored, M>) {
                target = stored;
            } else {
                Codec::Apply(stored, target, objects);
            }
        }
        M C::*member;
        typename Codec::Stored stored{};
    };

    M C::*member_;
};

}  // namespace engine
