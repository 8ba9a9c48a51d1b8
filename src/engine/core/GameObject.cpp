/*
 * Builds scene nodes out of components and keeps their active state in step with the hierarchy.
 * Attach stores a component and hands it to the current World, which tracks it and wakes it if the
 * object is active. SetActive feeds RefreshActive, which carries a change down the tree through
 * World::Wake and World::Sleep. Look-ups by name and tag go through the current World.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

QV_REGISTER_TYPE(GameObject, void);

// transform_ is still null here and transform() dereferences it unchecked, so it must be set
// before the object is used.
GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, bool rect) {
    return World::Current().NewObject(std::move(name), rect);
}

Component* GameObject::AddComponent(std::string_view typeName, std::string_view fallbackBase) {
    std::unique_ptr<Component> component = TypeRegistry::Create(typeName, fallbackBase);
    if (!component) {
        Log::Error("AddComponent: no component type named '" + std::string(typeName) + "'");
        return nullptr;
    }
    return &Attach(std::move(component));
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    for (size_t i = 0; i < components_.size(); ++i) {
        if (componentTypes_[i]->IsA(typeName)) return components_[i].get();
    }
    return nullptr;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    // Index i must mean the same component in both vectors. They are filled before Wake, so a
    // callback can already find the new component.
    componentTypes_.push_back(&c.GetType());
    components_.push_back(std::move(component));
    World& world = World::Current();
    world.Track(c);
    if (activeInHierarchy_) world.Wake(c);
    return c;
}

std::unique_ptr<Component> GameObject::Detach(const Component& component) {
    const auto it = std::find_if(
        components_.begin(), components_.end(),
        [&component](const std::unique_ptr<Component>& p) { return p.get() == &component; });
    std::unique_ptr<Component> detached = std::move(*it);
    // The type goes first: its index is computed from `it`, which the erase on components_
    // invalidates.
    componentTypes_.erase(componentTypes_.begin() + (it - components_.begin()));
    components_.erase(it);
    return detached;
}

GameObject* GameObject::parentObject() const {
    Transform* parent = transform_->parent();
    return parent ? &parent->gameObject() : nullptr;
}

bool GameObject::VisitTree(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    // Nothing below an inactive object can be active in the hierarchy, so the whole subtree is
    // skipped.
    if (!includeInactive && !activeInHierarchy_) return false;
    if (visit(*this)) return true;
    // Copy: a visitor may re-parent objects.
    const std::vector<Transform*> children = transform_->children();
    for (Transform* child : children) {
        if (child->gameObject().VisitTree(includeInactive, visit)) return true;
    }
    return false;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    GameObject* parent = parentObject();
    // Under an inactive parent only activeSelf_ changes: SetActive(true) passes false down, the
    // result equals the old state and no callback runs.
    RefreshActive(parent ? parent->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool active = parentActive && activeSelf_;
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    World& world = World::Current();
    // Index loops: callbacks may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (active) {
            world.Wake(c);
        } else {
            world.Sleep(c, true);
        }
        // The nested RefreshActive has already taken the new state to the components and children,
        // so going on would apply an outdated one.
        if (activeInHierarchy_ != active) return;  // a callback switched the object back
    }
    const std::vector<Transform*> children = transform_->children();
    // Passes the field rather than `active`: a child's callback may switch this object again, and
    // the remaining children must get the state that holds now.
    for (Transform* child : children) child->gameObject().RefreshActive(activeInHierarchy_);
}

namespace {
GameObject* FindActiveByName(GameObject& from, std::string_view name) {
    GameObject* found = nullptr;
    from.VisitTree(false, [&](GameObject& object) {
        if (object.name() != name) return false;
        found = &object;
        return true;
    });
    return found;
}
}  // namespace

// A bare name matches at any depth, while a path starts at a root: "Door" finds the first active
// Door, "/Door" only a root, and "House/Door" splits at 5 into the root House and the path Door
// below it.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    const bool fromRoot = nameOrPath.starts_with('/');
    if (fromRoot) nameOrPath.remove_prefix(1);
    const size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    for (GameObject* root : World::Current().roots()) {
        if (slash == std::string_view::npos && !fromRoot) {
            if (GameObject* found = FindActiveByName(*root, first)) return found;
            continue;
        }
        if (!root->activeInHierarchy_ || root->name_ != first) continue;
        if (slash == std::string_view::npos) return root;
        Transform* t = root->transform().Find(nameOrPath.substr(slash + 1));
        // A miss moves on to the next root, since several roots may share a name.
        if (t && t->gameObject().activeInHierarchy_) return &t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return World::Current().FindObject([tag](const GameObject& o) { return o.tag_ == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    World::Current().FindObject([&out, tag](const GameObject& o) {
        if (o.tag_ == tag) out.push_back(const_cast<GameObject*>(&o));
        // Accepting no object makes the search run through them all.
        return false;
    });
    return out;
}

}  // namespace engine
