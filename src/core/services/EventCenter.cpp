#include "core/services/EventCenter.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "core/services/SingletonRegistry.h"

namespace {
constexpr std::string_view kAddMismatch =
    "尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}";
constexpr std::string_view kRemoveNoEvent = "移除监听错误：没有事件码{0}";
constexpr std::string_view kRemoveNoTarget = "移除监听错误：事件{0}没有对应{1}类型的委托";
constexpr std::string_view kRemoveMismatch =
    "移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}";
constexpr std::string_view kSystemEventWithoutPermission = "系统级消息{0}必须给定接收权限";
constexpr std::string_view kBroadcastMismatch = "广播事件错误：事件{0}对应委托具有不同的类型";

// The message with {0}, {1}, ... replaced by the given texts.
std::runtime_error Failure(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text(pattern);
    size_t index = 0;
    for (const std::string& value : values) {
        const std::string marker = "{" + std::to_string(index++) + "}";
        if (const size_t at = text.find(marker); at != std::string::npos) {
            text.replace(at, marker.size(), value);
        }
    }
    return std::runtime_error(text);
}

std::string Demangled(const std::type_info& type) {
    if (type == typeid(std::string)) return "std::string";
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : type.name();
    std::free(name);
    return text;
}
}  // namespace

struct EventCenter::EventData {
    // The combined callbacks of one receiver type; never empty while the entry is listed.
    DelegatePtr event_delegate;
    const engine::TypeInfo* event_target_type;
    // Increases with every entry made, so a list's serials increase from its first entry to its
    // last; a running broadcast tells the entries it has visited or not yet seen by it.
    uint64_t serial;
};

struct EventCenter::Table {
    // Shared, so a broadcast keeps walking a list whose code is removed meanwhile.
    std::unordered_map<int32_t, std::shared_ptr<std::vector<EventData>>> lists;
    uint64_t nextSerial = 1;
};

EventCenter::Table& EventCenter::TheTable() {
    static Table table;
    static const bool registered = [] {
        SingletonRegistry::Register([] { table.lists.clear(); });
        return true;
    }();
    static_cast<void>(registered);
    return table;
}

std::string EventCenter::DelegateName(std::initializer_list<const std::type_info*> arguments) {
    std::string name = "CallBack";
    const char* separator = "<";
    for (const std::type_info* argument : arguments) {
        name += separator + Demangled(*argument);
        separator = ", ";
    }
    if (arguments.size() > 0) name += ">";
    return name;
}

void EventCenter::Add(GameEventType eventType, const engine::TypeInfo& targetType,
                      const DelegateType& type, CombineFn combine, const void* callBack) {
    Table& table = TheTable();
    auto& list = table.lists[static_cast<int32_t>(eventType)];
    if (!list) list = std::make_shared<std::vector<EventData>>();
    for (EventData& entry : *list) {
        if (entry.event_target_type != &targetType) continue;
        if (entry.event_delegate->type != &type) {
            throw Failure(kAddMismatch, {GameEventTypeName(eventType),
                                         entry.event_delegate->type->name, type.name});
        }
        entry.event_delegate = combine(entry.event_delegate.get(), callBack);
        return;
    }
    list->push_back(EventData{combine(nullptr, callBack), &targetType, table.nextSerial++});
}

void EventCenter::Remove(GameEventType eventType, const engine::TypeInfo& targetType,
                         const DelegateType& type, WithoutFn without, const void* callBack) {
    Table& table = TheTable();
    const auto found = table.lists.find(static_cast<int32_t>(eventType));
    if (found == table.lists.end()) throw Failure(kRemoveNoEvent, {GameEventTypeName(eventType)});
    std::vector<EventData>& list = *found->second;
    auto entry = list.begin();
    while (entry != list.end() && entry->event_target_type != &targetType) ++entry;
    if (entry == list.end()) {
        throw Failure(kRemoveNoTarget, {GameEventTypeName(eventType), targetType.name});
    }
    if (entry->event_delegate->type != &type) {
        throw Failure(kRemoveMismatch,
                      {GameEventTypeName(eventType), entry->event_delegate->type->name, type.name});
    }
    bool removed = false;
    DelegatePtr rest = without(*entry->event_delegate, callBack, removed);
    if (!removed) return;
    if (rest) {
        entry->event_delegate = std::move(rest);
        return;
    }
    list.erase(entry);
    if (list.empty()) table.lists.erase(found);
}

void EventCenter::Dispatch(GameEventType eventType, Permission permission, const DelegateType& type,
                           InvokeFn invoke, const void* args) {
    if (static_cast<int32_t>(eventType) < kSystemEventLimit && permission.empty()) {
        throw Failure(kSystemEventWithoutPermission, {GameEventTypeName(eventType)});
    }
    Table& table = TheTable();
    const auto found = table.lists.find(static_cast<int32_t>(eventType));
    if (found == table.lists.end()) return;
    const std::shared_ptr<std::vector<EventData>> list = found->second;
    // Visit, from the last entry down, each entry older than the one visited before; entries
    // made during the broadcast are newer than every entry it started with.
    uint64_t below = table.nextSerial;
    for (;;) {
        const EventData* next = nullptr;
        for (size_t i = list->size(); i-- > 0 && !next;) {
            if ((*list)[i].serial < below) next = &(*list)[i];
        }
        if (!next) return;
        below = next->serial;
        if (permission.empty()) {
            CallEntry(*next, eventType, type, invoke, args);
            continue;
        }
        for (const engine::TypeInfo* listed : permission) {
            // The entry may have moved or gone while an earlier match ran.
            const EventData* entry = nullptr;
            for (const EventData& candidate : *list) {
                if (candidate.serial == below) entry = &candidate;
            }
            if (!entry) break;
            if (entry->event_target_type->IsA(*listed)) {
                CallEntry(*entry, eventType, type, invoke, args);
            }
        }
    }
}

void EventCenter::CallEntry(const EventData& entry, GameEventType eventType,
                            const DelegateType& type, InvokeFn invoke, const void* args) {
    if (entry.event_delegate->type != &type) {
        throw Failure(kBroadcastMismatch, {GameEventTypeName(eventType)});
    }
    // The entry's callbacks as they stand now; the entry itself may change during the call.
    const DelegatePtr delegate = entry.event_delegate;
    invoke(*delegate, args);
}
