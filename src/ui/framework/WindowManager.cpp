/*
 * Builds the registered windows once and routes opens, closes and frame steps through them. An
 * open looks the window up by name, lets it open its own view, then enters it in the two lists and
 * broadcasts. A close takes it off the lists first, then calls the window's Close and broadcasts
 * last, so listeners to either event see lists that already reflect the change. windowDic owns the
 * windows; byName and both lists hold plain pointers into it, valid as long as the manager lives.
 */
#include "ui/framework/WindowManager.h"

#include <algorithm>

#include "core/services/EventCenter.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "ui/framework/WindowRegistry.h"

QV_REGISTER_TYPE(WindowManager, engine::Component);

namespace {
// The order the windows are made in, and every walk over them follows.
std::vector<WindowName> ConstructionOrder() {
    // These two go in by hand because their values, 2 and 1, don't follow this order; the loop
    // then adds 3 to 25, which gives 25 names with NullWindow left out.
    std::vector<WindowName> order{WindowName::SettingPopupWindow, WindowName::ConfirmWindow};
    for (auto value = static_cast<int32_t>(WindowName::StickWindow);
         value <= static_cast<int32_t>(WindowName::GuanZhuWindow); ++value) {
        order.push_back(static_cast<WindowName>(value));
    }
    return order;
}

void Announce(GameEventType event, WindowName name) {
    EventCenter::Broadcast(event, {}, name);
}
}  // namespace

WindowManager::WindowManager() {
    for (WindowName name : ConstructionOrder()) {
        std::unique_ptr<BaseWindow> window = WindowRegistry::Create(name);
        // A name without a registered class leaves its byName slot null, so GetWindow answers null
        // and opening or closing it logs an error.
        if (!window) continue;
        // The pointer has to be taken before the move below empties `window`; it stays valid when
        // windowDic grows, since only the unique_ptr moves.
        byName[static_cast<size_t>(name)] = window.get();
        windowDic.push_back(std::move(window));
    }
}

WindowManager::~WindowManager() = default;

void WindowManager::SingletonAwake() {
    // The hook's lambda captures this, so the id is kept for OnDestroy to remove the hook before
    // the manager is gone.
    hook_ = engine::World::Current().AddHook(engine::FramePhase::AfterUpdate,
                                             [this] { StepWindows(); });
}

void WindowManager::OnDestroy() {
    // Zero stands for no hook, so a call without a preceding SingletonAwake, or a second call,
    // removes nothing.
    if (hook_ != 0) engine::World::Current().RemoveHook(hook_);
    hook_ = 0;
}

BaseWindow* WindowManager::GetWindow(WindowName name) const {
    const auto value = static_cast<int32_t>(name);
    // Tested while still signed: -1 and 26 answer null here instead of indexing past the 26 slots.
    // 0 passes, but its slot is null because NullWindow is never built.
    if (value < 0 || value >= static_cast<int32_t>(byName.size())) return nullptr;
    return byName[static_cast<size_t>(value)];
}

BaseWindow* WindowManager::Opened(BaseWindow& window) {
    // Reopening a listed window doesn't move it: after A then B, opening A again leaves B as the
    // last opened. The open event is still sent.
    if (std::find(openedWindowDic.begin(), openedWindowDic.end(), &window) ==
        openedWindowDic.end()) {
        openedWindowDic.push_back(&window);
        // A kept window parked by a close is still on the list of windows with a view.
        if (std::find(onSceneWindowDic.begin(), onSceneWindowDic.end(), &window) ==
            onSceneWindowDic.end()) {
            onSceneWindowDic.push_back(&window);
        }
    }
    Announce(GameEventType::BROADCAST_ALL_WINDOWOPEN, window.GetWindowName());
    return &window;
}

BaseWindow* WindowManager::OpenWindow(WindowName winName) {
    BaseWindow* window = GetWindow(winName);
    if (!window) {
        engine::Log::Error("Open Error" + ToString(winName));
        return nullptr;
    }
    window->Open();
    return Opened(*window);
}

BaseWindow* WindowManager::OpenWindow(WindowName winName, const Action& callback) {
    BaseWindow* window = GetWindow(winName);
    if (!window) {
        engine::Log::Error("Open Error" + ToString(winName));
        return nullptr;
    }
    window->Open(callback);
    return Opened(*window);
}

BaseWindow* WindowManager::OpenWindowWith(WindowName winName, const WindowArgs& data) {
    BaseWindow* window = GetWindow(winName);
    if (!window) {
        engine::Log::Error("Open Error" + ToString(winName));
        return nullptr;
    }
    window->Open(data);
    return Opened(*window);
}

void WindowManager::CloseFound(BaseWindow& window, bool destroy) {
    // The window may be absent here, as closing by type also reaches windows that were never
    // opened; Close and the event still follow for those.
    if (const auto it = std::find(openedWindowDic.begin(), openedWindowDic.end(), &window);
        it != openedWindowDic.end()) {
        openedWindowDic.erase(it);
    }
    // Only a kept window closed without destroy stays on this list, so GetWinsByName can still
    // find it while it is hidden.
    if (destroy || !window.GetAlwaysSet()) std::erase(onSceneWindowDic, &window);
    window.Close(destroy);
    Announce(GameEventType::BROADCAST_ALL_WINDOWCLOSE, window.GetWindowName());
}

void WindowManager::CloseWindow(WindowName winName, bool destroy) {
    BaseWindow* window = GetWindow(winName);
    if (!window) {
        engine::Log::Error("Close Error" + ToString(winName));
        return;
    }
    CloseFound(*window, destroy);
}

void WindowManager::ReturnWin(WindowName curWinName, WindowName parentWinName) {
    // The close comes first, so a parent that was not yet listed ends up as the last opened
    // window. A name without a window logs an error and doesn't stop the other step.
    CloseWindow(curWinName, false);
    OpenWindow(parentWinName);
}

void WindowManager::CloseWindow(WindowType winType, bool destroy) {
    // Walks windowDic, which closing leaves unchanged; CloseFound erases from the other two lists,
    // so iterating over those here would invalidate the loop.
    for (const auto& window : windowDic) {
        if (window->GetWindowType() == winType) CloseFound(*window, destroy);
    }
}

void WindowManager::HideAllWindow(ScenesType type, bool isDestroy) {
    for (const auto& window : windowDic) {
        // A hidden window is passed over even with isDestroy true, and no close event is sent for
        // it.
        if (window->GetScenesType() == type && window->IsVisible()) CloseFound(*window, isDestroy);
    }
}

void WindowManager::HideAllWindow(WindowType windowType, bool isDestroy) {
    for (const auto& window : windowDic) {
        if (window->GetWindowType() == windowType && window->IsVisible()) {
            CloseFound(*window, isDestroy);
        }
    }
}

std::vector<BaseWindow*> WindowManager::GetWinsOpened() const {
    std::vector<BaseWindow*> found;
    for (const auto& window : windowDic) {
        if (window->IsVisible()) found.push_back(window.get());
    }
    return found;
}

std::vector<BaseWindow*> WindowManager::GetWinsOpenedByType(WindowType curWintype) const {
    std::vector<BaseWindow*> found;
    // Kept windows that were closed without destroy are included, so a window in the result need
    // not be visible.
    for (BaseWindow* window : onSceneWindowDic) {
        if (window->GetWindowType() == curWintype) found.push_back(window);
    }
    return found;
}

BaseWindow* WindowManager::GetWinsByName(WindowName windowName) const {
    const auto it = std::find_if(
        onSceneWindowDic.begin(), onSceneWindowDic.end(),
        [windowName](const BaseWindow* window) { return window->GetWindowName() == windowName; });
    return it == onSceneWindowDic.end() ? nullptr : *it;
}

WindowName WindowManager::GetLastOpenedWindowName() const {
    return openedWindowDic.empty() ? WindowName::NullWindow
                                   : openedWindowDic.back()->GetWindowName();
}

bool WindowManager::IsCertainWinOnScene(WindowName checkName) const {
    return GetWinsByName(checkName) != nullptr;
}

void WindowManager::StepWindows() {
    const float deltaTime = engine::Time::deltaTime();
    for (const auto& window : windowDic) {
        // Visibility is read when the window's turn comes, so one hidden by an earlier window's
        // Update is skipped in the same frame.
        if (!window->IsVisible()) continue;
        engine::World::Guard("window Update", [&window, deltaTime] { window->Update(deltaTime); });
    }
}
