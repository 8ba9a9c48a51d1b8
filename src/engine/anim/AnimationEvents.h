// The receivers of animation events: component classes register methods under the names clips
// call, and an event raised by an animator calls the method of that name on every component of
// the animator's object whose class (or base class) registered it; a class overriding the name
// replaces its base's method. Methods take no argument, or the event's text, int or float
// argument, or the whole event. Register in the class's source file:
//
//   QV_ANIMATION_EVENT(SoldierAnimatorControl, AttackFinish);
//   static const engine::AnimationEventRegistrar hit("OnHit", &Relay::Flash);
//
// The class must declare its own type (QV_TYPE). An event that no component of the object
// receives is logged once per name.
#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class AnimationEvents {
public:
    template <class C>
    static void Register(std::string functionName, void (C::*method)()) {
        Add<C>(std::move(functionName), [method](C& c, const AnimationEvent&) { (c.*method)(); });
    }
    template <class C>
    static void Register(std::string functionName, void (C::*method)(const std::string&)) {
        Add<C>(std::move(functionName),
               [method](C& c, const AnimationEvent& e) { (c.*method)(e.stringParameter); });
    }
    template <class C>
    static void Register(std::string functionName, void (C::*method)(int32_t)) {
        Add<C>(std::move(functionName),
               [method](C& c, const AnimationEvent& e) { (c.*method)(e.intParameter); });
    }
    template <class C>
    static void Register(std::string functionName, void (C::*method)(float)) {
        Add<C>(std::move(functionName),
               [method](C& c, const AnimationEvent& e) { (c.*method)(e.floatParameter); });
    }
    template <class C>
    static void Register(std::string functionName, void (C::*method)(const AnimationEvent&)) {
        Add<C>(std::move(functionName),
               [method](C& c, const AnimationEvent& e) { (c.*method)(e); });
    }

    // Calls the event's method on the components of `object`; returns how many received it.
    // What a method throws is logged, and the others still run.
    static int Send(GameObject& object, const AnimationEvent& event);

private:
    using Invoker = std::function<void(Component&, const AnimationEvent&)>;

    template <class C, class F>
    static void Add(std::string functionName, F call) {
        static_assert(std::is_base_of_v<Component, C>, "animation events go to components");
        static_assert(std::is_same_v<decltype(&C::GetType), const TypeInfo& (C::*)() const>,
                      "a class receiving animation events declares its own type with QV_TYPE");
        AddInvoker(C::StaticType(), std::move(functionName),
                   [call](Component& c, const AnimationEvent& e) { call(static_cast<C&>(c), e); });
    }
    static void AddInvoker(const TypeInfo& type, std::string functionName, Invoker invoke);
};

struct AnimationEventRegistrar {
    template <class C, class M>
    AnimationEventRegistrar(std::string functionName, M C::*method) {
        AnimationEvents::Register<C>(std::move(functionName), method);
    }
};

}  // namespace engine

// In the class's source file: receives the event named like the method.
#define QV_ANIMATION_EVENT(Class, Method)                                                \
    static const ::engine::AnimationEventRegistrar qvAnimationEvent_##Class##_##Method { \
#Method, &Class::Method                                                          \
    }
