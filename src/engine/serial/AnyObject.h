// A field declared as object (for example the elements of a List<object>): shared ownership of
// an object of any reflected class, together with its class. As<T>() answers the object only
// when its class is exactly T.
#pragma once

#include <memory>
#include <utility>

#include "engine/serial/ClassInfo.h"

namespace engine::serial {

class AnyObject {
public:
    AnyObject() = default;
    template <ReflectedClass T>
    AnyObject(std::shared_ptr<T> object)  // NOLINT: implicit, like a shared_ptr conversion
        : object_(std::move(object)), type_(object_ ? &ClassOf<T>() : nullptr) {}
    AnyObject(std::shared_ptr<void> object, const ClassInfo& type)
        : object_(std::move(object)), type_(object_ ? &type : nullptr) {}

    template <ReflectedClass T>
    std::shared_ptr<T> As() const {
        return type_ == &ClassOf<T>() ? std::static_pointer_cast<T>(object_) : nullptr;
    }

    const ClassInfo* type() const { return type_; }
    const void* get() const { return object_.get(); }
    const std::shared_ptr<void>& pointer() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const AnyObject& other) const { return object_ == other.object_; }

private:
    std::shared_ptr<void> object_;
    const ClassInfo* type_ = nullptr;
};

}  // namespace engine::serial
