// Components: the behaviour carried by game objects. The frame loop calls their callbacks in a
// fixed order (Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy);
// tasks started on a component belong to it and stop when it is destroyed or deactivated.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tasks/Task.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
    QV_TYPE(Component)

public:
    Component() = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Disabled components get no per-frame callbacks; switching raises OnEnable/OnDisable.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Starts a task owned by this component. A task can only start on an active object.
    TaskHandle StartTask(Task task, std::string name = {});
    void StopTask(TaskHandle handle);
    void StopTask(std::string_view name);
    void StopAllTasks();

    // Callbacks. A component that does not override FixedUpdate, Update or LateUpdate leaves the
    // per-frame lists after their first call, so carrying many plain components costs nothing.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    // Sent every physics step while a trigger overlaps, and only while some type registered with
    // QV_REGISTER_TYPE declares it (a class without its own registration is not seen).
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    // Bits of the per-frame callbacks this component still receives.
    enum Tick : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    // OnEnable ran without a matching OnDisable.
    bool live_ = false;
    uint8_t ticks_ = kFixedUpdate | kUpdate | kLateUpdate;
};

// True when T declared its own TypeInfo and a Component can be cast down to it statically:
// then a component is a T exactly when its type's base chain reaches T's.
template <class T>
concept TypedComponent = std::is_base_of_v<Component, T> &&
    std::is_same_v<typename T::DeclaredType, std::remove_cv_t<T>> && requires(Component* c) {
    static_cast<T*>(c);
};

// The component, whose type is `type`, as a T, or null. Registered types are matched by their
// TypeInfo, much cheaper than dynamic_cast across the shared libraries; others by dynamic_cast.
template <class T>
T* ComponentCast(Component* component, const TypeInfo& type) {
    if constexpr (TypedComponent<T>) {
        // A final type has no subclasses to look for along the base chain.
        const bool match =
            std::is_final_v<T> ? &type == &T::StaticType() : type.IsA(T::StaticType());
        return match ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

}  // namespace engine

// Component's member templates need the complete GameObject; they are defined there.
#include "engine/core/GameObject.h"
