/*
 * Passes a component's queries on to its game object, and its enabling, ticking and task requests
 * on to the current World. The object's activity gates both SetEnabled and StartTask: on an
 * inactive object the first only stores the flag and the second is refused. gameObject_ is null
 * until GameObject::Attach sets it, so a component's constructor must not call the methods that go
 * through it.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

QV_REGISTER_TYPE(Component, void);

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // The flag is already stored, so a component switched on under an inactive object can still be
    // woken when GameObject::RefreshActive reaches it.
    if (!gameObject_->activeInHierarchy()) return;
    World& world = World::Current();
    if (value) {
        world.Wake(*this);
    } else {
        world.Sleep(*this, false);
    }
}

// The base versions run only for components that do not override them: such a component leaves
// the per-frame list for that callback.
void Component::FixedUpdate() {
    World::Current().Untick(*this, kFixedUpdate);
}
void Component::Update() {
    World::Current().Untick(*this, kUpdate);
}
void Component::LateUpdate() {
    World::Current().Untick(*this, kLateUpdate);
}

TaskHandle Component::StartTask(Task task, std::string name) {
    if (!gameObject_->activeInHierarchy()) {
        Log::Error("A task could not be started because the game object '" + gameObject_->name() +
                   "' is inactive");
        return {};
    }
    // The instance id is the owner key, and StopTask by name and StopAllTasks pass the same one.
    // Ids come from a rising counter, so a later component does not inherit the tasks of a
    // destroyed one.
    return World::Current().tasks().Start(static_cast<uint64_t>(GetInstanceID()), std::move(task),
                                          std::move(name));
}

void Component::StopTask(TaskHandle handle) {
    World::Current().tasks().Stop(handle);
}

void Component::StopTask(std::string_view name) {
    World::Current().tasks().StopNamed(static_cast<uint64_t>(GetInstanceID()), name);
}

void Component::StopAllTasks() {
    World::Current().tasks().StopOwner(static_cast<uint64_t>(GetInstanceID()));
}

}  // namespace engine
