// WindowManager: the only way the game opens and closes windows. It holds one instance of every
// registered window class for the whole run, in a fixed order (SettingPopupWindow,
// ConfirmWindow, then StickWindow to GuanZhuWindow), opens them by WindowName with up to five
// data values, keeps the windows opened and not closed since (in opening order) and the windows
// whose view exists, steps the visible windows once per frame after every Update, and broadcasts
// BROADCAST_ALL_WINDOWOPEN and BROADCAST_ALL_WINDOWCLOSE with the window's name.
//
//   WindowManager::Instance().OpenWindow(WindowName::StickWindow);
//   WindowManager::Instance().OpenWindow(WindowName::SoldierInfoWindow, soldierModel);
//   WindowManager::Instance().CloseWindow(WindowName::StickWindow, false);
#pragma once

#include <array>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/services/SceneSingleton.h"
#include "core/services/ScenesType.h"
#include "ui/framework/Action.h"
#include "ui/framework/BaseWindow.h"
#include "ui/framework/WindowArgs.h"
#include "ui/framework/WindowName.h"
#include "ui/framework/WindowType.h"

class WindowManager final : public SceneSingleton<WindowManager> {
    QV_TYPE(WindowManager)

public:
    WindowManager();
    ~WindowManager() override;

    // Opens a window; the result is the window, or null (logged) for a name without one.
    BaseWindow* OpenWindow(WindowName winName);
    // With one to five data values; a single Action is the callback form below.
    template <class... T>
    requires(sizeof...(T) >= 1 && sizeof...(T) <= WindowArgs::kMaxValues &&
             !(sizeof...(T) == 1 && (std::is_same_v<std::decay_t<T>, Action> && ...)))
        BaseWindow* OpenWindow(WindowName winName, T&&... data) {
        return OpenWindowWith(winName, WindowArgs::Of(std::forward<T>(data)...));
    }
    // Runs `callback` once the window is shown.
    BaseWindow* OpenWindow(WindowName winName, const Action& callback);
    // With data already packed (one to five values).
    BaseWindow* OpenWindowWith(WindowName winName, const WindowArgs& data);

    void CloseWindow(WindowName winName, bool destroy);
    // Closes `curWinName` without destroy, then opens `parentWinName` without data.
    void ReturnWin(WindowName curWinName, WindowName parentWinName);
    // Every window of the type, shown or not, is closed.
    void CloseWindow(WindowType winType, bool destroy);
    // Every visible window of the scope, or of the type, is closed.
    void HideAllWindow(ScenesType type, bool isDestroy);
    void HideAllWindow(WindowType windowType, bool isDestroy);

    // The visible windows, in the manager's order.
    std::vector<BaseWindow*> GetWinsOpened() const;
    // The windows whose view exists, of that type, in the order they were opened.
    std::vector<BaseWindow*> GetWinsOpenedByType(WindowType curWintype) const;
    // The window of that name whose view exists, or null.
    BaseWindow* GetWinsByName(WindowName windowName) const;
    // The last window opened and not closed since; NullWindow when there is none.
    WindowName GetLastOpenedWindowName() const;
    bool IsCertainWinOnScene(WindowName checkName) const;

    // The instance of a window, shown or not; null for a name without one.
    BaseWindow* GetWindow(WindowName name) const;
    // Windows opened and not closed since, in opening order; windows whose view exists.
    const std::vector<BaseWindow*>& openedWindows() const { return openedWindowDic; }
    const std::vector<BaseWindow*>& onSceneWindows() const { return onSceneWindowDic; }

protected:
    void SingletonAwake() override;
    void OnDestroy() override;

private:
    // Steps 2 to 5 of closing: the lists, the window's Close and the event.
    void CloseFound(BaseWindow& window, bool destroy);
    // Steps 3 and 4 of opening.
    BaseWindow* Opened(BaseWindow& window);
    // Update of every visible window, in order.
    void StepWindows();

    std::vector<std::unique_ptr<BaseWindow>> windowDic;
    std::array<BaseWindow*, 26> byName{};
    std::vector<BaseWindow*> openedWindowDic;
    std::vector<BaseWindow*> onSceneWindowDic;
    int hook_ = 0;
};
