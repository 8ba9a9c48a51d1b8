// The world: every live game object, the frame loop that steps them, and the engine services
// (tasks and the systems other modules hook into the frame).
//
// A frame runs the rows of the frame table (engine/core/FramePhase.h; the table is the Engine's,
// in engine/runtime/Engine.cpp) in order, each row being the world's own work for that phase
// followed by the phase's hooks; the rows marked as fixed-step rows run once per fixed step.
// Then, always last: end-of-frame tasks, then deferred destruction; handles of destroyed
// objects read empty from there on.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FramePhase.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

// A service of the world, created on first use and destroyed with the world.
class WorldService {
public:
    virtual ~WorldService() = default;
};

namespace detail {
// Numbers the service types in the order they are first asked for, so a world finds its
// services by index rather than by hashing type names.
size_t NextServiceIndex();
template <class T>
size_t ServiceIndex() {
    static const size_t index = NextServiceIndex();
    return index;
}
}  // namespace detail

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world game code talks to; set while a World exists.
    static World& Current();
    static bool HasCurrent();

    // Runs one frame that lasted `unscaledDelta` real seconds, in the installed frame order.
    // Throws std::logic_error while no order is installed.
    void Frame(float unscaledDelta);
    // Installs the frame order every world runs (the Engine's table; it must outlive the worlds).
    static void SetFrameOrder(FrameOrder order);

    TaskScheduler& tasks() { return tasks_; }

    // Adds a callback to a frame phase; the returned id removes it again.
    int AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(int id);

    template <class T>
    T& Service() {
        const size_t index = detail::ServiceIndex<T>();
        if (index < services_.size() && services_[index]) {
            return static_cast<T&>(*services_[index]);
        }
        // Made before its slot is taken: a service's constructor may ask for other services,
        // which can grow the list.
        auto made = std::make_unique<T>();
        T& service = *made;
        if (index >= services_.size()) services_.resize(index + 1);
        services_[index] = std::move(made);
        return service;
    }

    const std::vector<GameObject*>& roots() const { return roots_; }
    // Active objects first, in hierarchy order.
    GameObject* FindObject(const std::function<bool(const GameObject&)>& match) const;
    template <class T>
    T* FindObjectOfType() const;
    // Destroys every root object that is not persistent (a scene unload).
    void UnloadScene();
    size_t objectCount() const { return objects_.size(); }

    // Runs a callback, logging what it throws; returns false when it threw.
    static bool Guard(const char* what, const std::function<void()>& call);

    // Builds an object tree without waking it (template instantiation): objects created and
    // components added between BeginBuild and EndBuild wake in EndBuild, in hierarchy order,
    // after their fields and parents are set.
    void BeginBuild() { ++building_; }
    void EndBuild(GameObject& root);

private:
    friend class Object;
    friend class GameObject;
    friend class Transform;
    friend class Component;

    GameObject& NewObject(std::string name, bool rect);
    void AddRoot(GameObject* object) { roots_.push_back(object); }
    void RemoveRoot(GameObject* object);
    int RootIndex(const GameObject* object) const;
    void SetRootIndex(GameObject* object, int index);
    void ScheduleDestroy(Object* object, float delay);
    void Track(Component& component);
    // Awake (once) and OnEnable for a component whose object is active.
    void Wake(Component& component);
    // OnDisable; with `deactivated` also stops the component's tasks.
    void Sleep(Component& component, bool deactivated);
    void Untick(Component& component, uint8_t tick);
    // The world's own work for a phase (if any), then the phase's hooks.
    void RunPhase(FramePhase phase);
    // Runs the fixed-step rows as often as the scaled time of this frame allows.
    void RunFixedSteps(FrameOrder rows);
    void RunHooks(FramePhase phase);
    void DropRemovedHooks();
    void RunPendingStarts();
    void Tick(Component::Tick which, void (Component::*callback)());
    void ProcessTimedDestroys();
    void ProcessDestroyQueue();
    void DestroyNow(Object* object);
    void DestroyObject(GameObject& object);
    void DestroyComponent(Component& component);
    void RunDestroyCallbacks(Component& component);
    void DeleteGraveyard();

    TaskScheduler tasks_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> ticking_;
    std::vector<Component*> pendingStart_;
    std::vector<Ref<Object>> destroyQueue_;
    // Destroyed this frame: their callbacks have run; deleted at the end of the frame.
    std::vector<std::unique_ptr<Object>> graveyard_;
    struct TimedDestroy {
        Ref<Object> target;
        double at;
    };
    std::vector<TimedDestroy> timedDestroys_;
    struct Hook {
        int id;
        std::function<void()> call;
    };
    // A deque keeps each hook in place while hooks are added during a phase; removed hooks are
    // emptied at once and dropped when no phase is running.
    std::deque<Hook> hooks_[static_cast<int>(FramePhase::Count)];
    int runningHooks_ = 0;
    bool hooksRemoved_ = false;
    int nextHookId_ = 1;
    // By service index; empty where this world has not made that service.
    std::vector<std::unique_ptr<WorldService>> services_;
    bool tickingDirty_ = false;
    int building_ = 0;
    World* previous_ = nullptr;
};

}  // namespace engine

namespace engine {
template <class T>
T* World::FindObjectOfType() const {
    T* found = nullptr;
    FindObject([&found](const GameObject& object) {
        for (size_t i = 0; i < object.components().size(); ++i) {
            Component* c = object.components()[i].get();
            auto* t = ComponentCast<T>(c, *object.componentTypes()[i]);
            if (t && c->enabled()) {
                found = t;
                return true;
            }
        }
        return false;
    });
    return found;
}
}  // namespace engine
