// Game objects: named, taggable, layered nodes of the scene that carry components. Every object
// has a Transform (a RectTransform for UI objects) that places it in the hierarchy.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Transform;

class GameObject final : public Object {
    QV_TYPE(GameObject)

public:
    // Creates an active root object with a Transform, or a RectTransform when `rect` is set.
    static GameObject& Create(std::string name = "New Game Object", bool rect = false);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }

    // Adds a component; it wakes at once when the object is active in the hierarchy.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T())));
    }
    // Adds a component created by type name, or by `fallbackBase` when that name is unknown.
    // Returns null when neither type can be created.
    Component* AddComponent(std::string_view typeName, std::string_view fallbackBase = {});

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // The first T on this object or below it, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    Component* GetComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The type of each component, in the order of components().
    const std::vector<const TypeInfo*>& componentTypes() const { return componentTypes_; }
    GameObject* parentObject() const;
    // Visits this object and its descendants depth first, inactive ones only when asked, until
    // `visit` returns true; returns whether it did.
    bool VisitTree(bool includeInactive, const std::function<bool(GameObject&)>& visit);

    // Survives scene unloads.
    void DontDestroyOnLoad() { persistent_ = true; }
    bool persistent() const { return persistent_; }

    // Scene queries over active objects.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    explicit GameObject(std::string name);
    Component& Attach(std::unique_ptr<Component> component);
    // Takes the component off this object and hands it over.
    std::unique_ptr<Component> Detach(const Component& component);
    // Recomputes activeInHierarchy below this object and raises the callbacks that follow.
    void RefreshActive(bool parentActive);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // Kept beside components_ so type look-ups need no virtual call.
    std::vector<const TypeInfo*> componentTypes_;
    size_t storeIndex_ = 0;
};

}  // namespace engine

namespace engine {

template <class T>
T* GameObject::GetComponent() const {
    for (size_t i = 0; i < components_.size(); ++i) {
        if (auto* t = ComponentCast<T>(components_[i].get(), *componentTypes_[i])) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (size_t i = 0; i < components_.size(); ++i) {
        if (auto* t = ComponentCast<T>(components_[i].get(), *componentTypes_[i])) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    const_cast<GameObject*>(this)->VisitTree(includeInactive, [&found](GameObject& object) {
        found = object.GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    const_cast<GameObject*>(this)->VisitTree(includeInactive, [&out](GameObject& object) {
        std::vector<T*> own = object.GetComponents<T>();
        out.insert(out.end(), own.begin(), own.end());
        return false;
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parentObject()) {
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine

// Every user of a game object reaches its transform.
#include "engine/core/Transform.h"
