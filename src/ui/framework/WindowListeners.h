// WindowListeners: a window's table of event handlers without arguments, added or removed as a
// whole under the window's own type, in table order. A handler named twice for one event, or
// one event named twice, is simply listed twice.
#pragma once

#include <span>

#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"

template <class Window>
struct WindowListener {
    GameEventType event;
    void (Window::*handler)();
};

template <class Window>
void AddWindowListeners(Window& window, std::span<const WindowListener<Window>> table) {
    for (const WindowListener<Window>& listener : table) {
        EventCenter::AddListener(listener.event, window.GetType(),
                                 CallBack<>(&window, listener.handler));
    }
}

template <class Window>
void RemoveWindowListeners(Window& window, std::span<const WindowListener<Window>> table) {
    for (const WindowListener<Window>& listener : table) {
        EventCenter::RemoveListener(listener.event, window.GetType(),
                                    CallBack<>(&window, listener.handler));
    }
}
