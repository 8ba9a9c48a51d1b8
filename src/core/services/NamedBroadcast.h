// NamedBroadcast: sends an event to receiver classes named by text. A class the program does
// not contain (a window not built yet) has no listeners, so it is left out; with none left
// nothing is sent.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "core/services/EventCenter.h"
#include "engine/core/TypeInfo.h"

class NamedBroadcast {
public:
    template <class... Args>
    static void To(std::initializer_list<std::string_view> receivers, GameEventType type,
                   Args&&... args) {
        std::vector<const engine::TypeInfo*> targets;
        for (std::string_view name : receivers) {
            if (const engine::TypeInfo* target = engine::TypeRegistry::Find(name)) {
                targets.push_back(target);
            }
        }
        if (targets.empty()) return;
        EventCenter::Broadcast(type, targets, std::forward<Args>(args)...);
    }
};
