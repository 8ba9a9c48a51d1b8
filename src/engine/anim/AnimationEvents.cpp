/*
 * Keeps a process-wide table from event name to the component classes that take it, and delivers
 * events through it. AddInvoker fills the table, normally from static registrars, and Send looks
 * up the event's name, walks the object's components and picks one receiver for each by climbing
 * the component's type chain. Both reach the table through State.
 */
#include "engine/anim/AnimationEvents.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Guard.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

struct Receiver {
    const TypeInfo* type;
    std::function<void(Component&, const AnimationEvent&)> invoke;
};

struct Registry {
    std::unordered_map<std::string, std::vector<Receiver>, NameHash, std::equal_to<>> receivers;
    // Names already reported as having no receiver.
    std::unordered_set<std::string, NameHash, std::equal_to<>> unheard;
};

Registry& State() {
    // Built on first use, so static registrars in other source files can run in whatever order
    // they are initialized.
    static Registry registry;
    return registry;
}

// The receiver registered by the most derived class of `component`'s type chain, or null.
const Receiver* ReceiverFor(const std::vector<Receiver>& receivers, const Component& component) {
    // The type chain is the outer loop, so registration order does not matter: with both a base
    // and its derived class registered, a derived component stops at its own entry.
    for (const TypeInfo* type = &component.GetType(); type; type = type->base) {
        for (const Receiver& r : receivers) {
            if (r.type == type) return &r;
        }
    }
    return nullptr;
}

}  // namespace

void AnimationEvents::AddInvoker(const TypeInfo& type, std::string functionName, Invoker invoke) {
    std::vector<Receiver>& list = State().receivers[std::move(functionName)];
    for (Receiver& r : list) {
        // One entry per class and name: registering the pair again replaces the method instead of
        // calling both.
        if (r.type == &type) {
            r.invoke = std::move(invoke);
            return;
        }
    }
    list.push_back(Receiver{&type, std::move(invoke)});
}

int AnimationEvents::Send(GameObject& object, const AnimationEvent& event) {
    Registry& registry = State();
    int received = 0;
    const auto it = registry.receivers.find(event.functionName);
    if (it != registry.receivers.end()) {
        const std::vector<Receiver>& receivers = it->second;
        // A method may add or remove components; the list is read afresh at every step.
        for (size_t i = 0; i < object.components().size(); ++i) {
            Component& component = *object.components()[i];
            const Receiver* receiver = ReceiverFor(receivers, component);
            if (!receiver) continue;
            // Counted before the call, so a method that throws still counts as a receiver.
            ++received;
            Guard([&event] { return "AnimationEvent '" + event.functionName + "'"; },
                  [receiver, &component, &event] { receiver->invoke(component, event); });
        }
    }
    // The insert runs only when nobody received the event, and succeeds once per name, whichever
    // object raised it.
    if (received == 0 && registry.unheard.insert(event.functionName).second) {
        Log::Warning("AnimationEvent '" + event.functionName + "' on '" + object.name() +
                     "' has no receiver");
    }
    return received;
}

}  // namespace engine
