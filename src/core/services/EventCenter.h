// EventCenter: the program's event bus. Listeners register a CallBack under an event code and
// their receiver type (their own run-time class); a broadcast names the code, the receiver
// classes that may hear it (none: every listener; required for system codes below 1000) and up
// to five arguments. Misuse throws std::runtime_error with one of the fixed messages.
//
//   EventCenter::AddListener(GameEventType::BROADCAST_ALL_GOLDCHANGE, GetType(),
//                            CallBack<>(this, &StickWindow::RefreshGold));
//   EventCenter::Broadcast(GameEventType::BATTLE_SCENCE_CREATE,
//                          {&BattleSceneControl::StaticType()}, chapter, level, false);
//
// Each code keeps one entry per receiver type, in the order the types first registered; an
// entry holds that type's callbacks in the order they were added. A broadcast walks the entries
// from the last to the first and calls each callback of an entry, in order. Listeners may add,
// remove and broadcast while a broadcast runs: it calls each entry that was present when it began
// and is still present at its turn, once per matching receiver type, and never an entry added
// meanwhile; the callbacks of an entry are fixed when the entry is called.
//
// Arguments are matched by their decayed types, with text literals passed as std::string; give
// the types explicitly where a literal would deduce another type: Broadcast<IndividualAttribute*,
// float>(...). Main thread only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/services/CallBack.h"
#include "core/services/GameEventType.h"
#include "engine/core/TypeInfo.h"

class EventCenter {
public:
    // The receiver types a broadcast names (empty: none): a view of the caller's list, made in
    // the call from a braced list or a vector.
    class Permission {
    public:
        Permission() = default;
        // NOLINTNEXTLINE(google-explicit-constructor): converts from the caller's braced list
        Permission(std::initializer_list<const engine::TypeInfo*> types)
            : types_(types.begin(), types.size()) {}
        // NOLINTNEXTLINE(google-explicit-constructor): converts from the caller's list
        Permission(const std::vector<const engine::TypeInfo*>& types) : types_(types) {}
        auto begin() const { return types_.begin(); }
        auto end() const { return types_.end(); }
        bool empty() const { return types_.empty(); }

    private:
        std::span<const engine::TypeInfo* const> types_;
    };

    // Codes below this one are system events.
    static constexpr int32_t kSystemEventLimit = 1000;

    // Callbacks take up to this many arguments.
    static constexpr size_t kMaxArguments = 5;

    template <class... Args>
    static void AddListener(GameEventType eventType, const engine::TypeInfo& targetType,
                            const CallBack<Args...>& callBack) {
        static_assert(sizeof...(Args) <= kMaxArguments);
        Add(eventType, targetType, TypeOf<Args...>(), &Combined<Args...>, &callBack);
    }

    // Removes the last registration of `callBack` under `targetType`.
    template <class... Args>
    static void RemoveListener(GameEventType eventType, const engine::TypeInfo& targetType,
                               const CallBack<Args...>& callBack) {
        Remove(eventType, targetType, TypeOf<Args...>(), &Without<Args...>, &callBack);
    }

    template <class... Args>
    static void Broadcast(GameEventType eventType, Permission permission, Args&&... args) {
        static_assert(sizeof...(Args) <= kMaxArguments);
        Send<ArgType<Args>...>(eventType, permission, std::forward<Args>(args)...);
    }

private:
    // The type of a delegate: one per argument list, compared by address.
    struct DelegateType {
        std::string name;
    };
    struct DelegateBase {
        explicit DelegateBase(const DelegateType& t) : type(&t) {}
        virtual ~DelegateBase() = default;
        const DelegateType* type;
    };
    template <class... Args>
    struct Delegate final : DelegateBase {
        Delegate() : DelegateBase(TypeOf<Args...>()) {}
        std::vector<CallBack<Args...>> calls;
    };
    using DelegatePtr = std::shared_ptr<const DelegateBase>;
    // `stored` (or none) followed by the callback.
    using CombineFn = DelegatePtr (*)(const DelegateBase* stored, const void* callBack);
    // `stored` without its last occurrence of the callback (none when that leaves it empty);
    // `found` tells whether it occurred.
    using WithoutFn = DelegatePtr (*)(const DelegateBase& stored, const void* callBack,
                                      bool& found);
    using InvokeFn = void (*)(const DelegateBase& delegate, const void* args);

    // A broadcast argument's type as listeners declare it: decayed, text as std::string.
    template <class T>
    using ArgType = std::conditional_t<std::is_same_v<std::decay_t<T>, const char*> ||
                                           std::is_same_v<std::decay_t<T>, char*>,
                                       std::string, std::decay_t<T>>;

    static void Add(GameEventType eventType, const engine::TypeInfo& targetType,
                    const DelegateType& type, CombineFn combine, const void* callBack);
    static void Remove(GameEventType eventType, const engine::TypeInfo& targetType,
                       const DelegateType& type, WithoutFn without, const void* callBack);
    static void Dispatch(GameEventType eventType, Permission permission, const DelegateType& type,
                         InvokeFn invoke, const void* args);
    static std::string DelegateName(std::initializer_list<const std::type_info*> arguments);

    template <class... Args>
    static const DelegateType& TypeOf() {
        static const DelegateType type{DelegateName({&typeid(Args)...})};
        return type;
    }

    template <class... Args>
    static DelegatePtr Combined(const DelegateBase* stored, const void* callBack) {
        auto combined = std::make_shared<Delegate<Args...>>();
        if (stored) combined->calls = static_cast<const Delegate<Args...>*>(stored)->calls;
        combined->calls.push_back(*static_cast<const CallBack<Args...>*>(callBack));
        return combined;
    }

    template <class... Args>
    static DelegatePtr Without(const DelegateBase& stored, const void* callBack, bool& found) {
        const auto& calls = static_cast<const Delegate<Args...>&>(stored).calls;
        const auto& removed = *static_cast<const CallBack<Args...>*>(callBack);
        for (size_t i = calls.size(); i-- > 0;) {
            if (!(calls[i] == removed)) continue;
            found = true;
            if (calls.size() == 1) return nullptr;
            auto rest = std::make_shared<Delegate<Args...>>();
            rest->calls = calls;
            rest->calls.erase(rest->calls.begin() + static_cast<std::ptrdiff_t>(i));
            return rest;
        }
        found = false;
        return nullptr;
    }

    template <class... Args>
    static void Send(GameEventType eventType, Permission permission, const Args&... args) {
        const std::tuple<const Args&...> packed(args...);
        Dispatch(eventType, permission, TypeOf<Args...>(), &InvokeAll<Args...>, &packed);
    }

    template <class... Args>
    static void InvokeAll(const DelegateBase& delegate, const void* args) {
        const auto& values = *static_cast<const std::tuple<const Args&...>*>(args);
        for (const auto& call : static_cast<const Delegate<Args...>&>(delegate).calls) {
            std::apply([&call](const Args&... a) { call(a...); }, values);
        }
    }

    struct EventData;
    struct Table;
    static Table& TheTable();
    static void CallEntry(const EventData& entry, GameEventType eventType, const DelegateType& type,
                          InvokeFn invoke, const void* args);
};
