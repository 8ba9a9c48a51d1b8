// WidgetLookup: finding the widgets of a view (a window's or an icon's) by the names of their
// objects, inactive objects included, since views are set up before they are shown.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class WidgetLookup {
public:
    // Every T at or under `root`, in hierarchy order.
    template <class T>
    static void Collect(const engine::Transform& root, std::vector<engine::Ref<T>>& list) {
        list.clear();
        for (T* component : root.gameObject().GetComponentsInChildren<T>(true)) {
            list.emplace_back(component);
        }
    }

    // The first object of that name at or under `root`, depth first, or null.
    static engine::Transform* FindNamed(const engine::Transform& root, std::string_view name) {
        engine::Transform* found = nullptr;
        root.gameObject().VisitTree(true, [&found, name](engine::GameObject& object) {
            if (object.name() == name) found = &object.transform();
            return found != nullptr;
        });
        return found;
    }

    // The first component T on an object of that name at or under `root`, or null.
    template <class T>
    static T* Find(const engine::Transform& root, std::string_view name) {
        T* found = nullptr;
        root.gameObject().VisitTree(true, [&found, name](engine::GameObject& object) {
            if (object.name() == name) found = object.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
};
