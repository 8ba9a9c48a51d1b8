// SceneSingleton<T>: the single instance of a scene component (start-up, window manager, audio,
// battle managers). Instance() finds the first active T in the scene or creates an object named
// after T's class with a T on it. The creation step makes the component's object persistent and
// keeps the first instance: a later T destroys its own object.
//
// A component that is being destroyed (itself or an object above it) no longer counts as the
// instance, so a manager added while its predecessor waits for the end-of-frame destruction
// takes over instead of destroying its new object. Derived classes put their own creation work in
// SingletonAwake(), which runs only for the accepted instance.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

template <class T>
class SceneSingleton : public engine::Component {
public:
    static T& Instance() {
        T* found = TryGet();
        if (!found) {
            engine::GameObject& object = engine::GameObject::Create(T::StaticType().name);
            found = &object.AddComponent<T>();
            _instance = found;
        }
        return *found;
    }

    // The live instance, or null; never creates one.
    static T* TryGet() {
        if (T* current = _instance.get(); current && IsLive(*current)) return current;
        T* found = nullptr;
        engine::World::Current().FindObject([&found](const engine::GameObject& object) {
            for (const auto& component : object.components()) {
                auto* candidate = dynamic_cast<T*>(component.get());
                if (candidate && candidate->enabled() && IsLive(*candidate)) {
                    found = candidate;
                    return true;
                }
            }
            return false;
        });
        if (found) _instance = found;
        return found;
    }

protected:
    // The creation step: registers this component, or destroys its object as a duplicate.
    void Awake() final {
        gameObject().DontDestroyOnLoad();
        T* self = static_cast<T*>(this);
        if (T* current = _instance.get(); current && current != self && IsLive(*current)) {
            engine::Log::Warning("Duplicate " + T::StaticType().name + " on '" +
                                 gameObject().name() + "' destroyed; the first instance stays");
            engine::Object::Destroy(&gameObject());
            return;
        }
        _instance = self;
        SingletonAwake();
    }

    // The derived class's own creation work, run after this component became the instance.
    virtual void SingletonAwake() {}

private:
    // Alive and not marked for destruction, neither itself nor any object above it.
    static bool IsLive(const T& component) {
        if (component.isDestroying()) return false;
        for (const engine::GameObject* o = &component.gameObject(); o; o = o->parentObject()) {
            if (o->isDestroying()) return false;
        }
        return true;
    }

    static inline engine::Ref<T> _instance;
};
