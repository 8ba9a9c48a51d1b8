// BaseWindow: the base of every window. One instance of each concrete window lives for the whole
// run in WindowManager; its view (a template instantiated from ABResName) is created on the first
// open, shown under the station of its WindowType, parked in the recycle pool (kept windows) or
// destroyed on close, and created again on a later open. The base runs that cycle and calls the
// virtual operations below in a fixed order:
//
//   first open:  Awake (SetUIObject, RegisterUIEvent, the pop-up mask), OnOpenWindowAnimeOver
//                (at once without an animator, after the "Open" clip with one), OnEnable(true),
//                OnAddListener
//   revive:      the same without Awake (a parked kept window)
//   close:       OnRemoveListener, OnDisable, then after the "Close" clip OnCloseWindowAnimeOver
//                and, when the view is destroyed, OnDestroy
//
// Open data reaches a window only through Awake, once per view creation; a window reads the
// arity it takes with TakeArgs. A concrete window's constructor sets its descriptor (selfName,
// selfType, sceneType, alwaysSet, noMask, ABResName); overrides of Awake, SetUIObject,
// RegisterUIEvent and OnDisable call the base first, overrides of OnRemoveListener call the base
// or remove the mask listener themselves. Tasks and tweens bound to the window go into
// coroutines, tweeners and seqs and are stopped when it closes.
//
//   class ConfirmWindow final : public BaseWindow {
//       QV_TYPE(ConfirmWindow)
//   public:
//       ConfirmWindow();  // the descriptor
//       void Awake(const WindowArgs& args) override {
//           BaseWindow::Awake(args);
//           if (TakeArgs(args, message, confirmAct, confirmOnly)) ...
//       }
//   };
//   QV_REGISTER_WINDOW(ConfirmWindow, WindowName::ConfirmWindow);  // in the source file
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/services/ScenesType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "ui/framework/Action.h"
#include "ui/framework/WidgetLookup.h"
#include "ui/framework/WindowArgs.h"
#include "ui/framework/WindowName.h"
#include "ui/framework/WindowType.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

class BaseWindow {
    QV_ROOT_TYPE(BaseWindow)

public:
    // Log text of a window whose template path is empty.
    static constexpr std::string_view kNoResNameError = "尚未设置ABResName！！！";
    // Mask colour (red, green, blue, alpha).
    static constexpr float kMaskColor[4] = {0.016f, 0.027f, 0.086f, 0.7f};
    // The close wait with avoidTimeScale.
    static constexpr float kAvoidTimeScaleCloseWait = 0.01f;

    // The click sound every button and switched-on toggle of a view plays.
    static void PlayClickSound();

    BaseWindow() = default;
    virtual ~BaseWindow();
    BaseWindow(const BaseWindow&) = delete;
    BaseWindow& operator=(const BaseWindow&) = delete;

    // Called by WindowManager. Open without data: creates the view, or brings a shown one to the
    // front of its station, or revives a parked one. The other forms do the same, except that a
    // shown view is left alone; the action runs once the view is shown, the data (one to five
    // values) reaches Awake only when the view is created, and is dropped otherwise.
    void Open();
    void Open(const Action& action);
    void Open(const WindowArgs& args);
    // Closes the shown view; isDestroy destroys it even for a kept window.
    void Close(bool isDestroy);

    void Create();
    void Create(const Action& action);
    void Create(const WindowArgs& args);
    void enableWin();
    void NormalAwake();
    void SetUIMask(bool open, bool front);
    void AddMaskListener(bool isAdd);
    void OnCloseWindowStatusSet(bool isDestroy);
    engine::Task OnPlayOpenAnimeOver(float waitTime);
    engine::Task OnPlayCloseAnimeOver(float waitTime, bool isDestroy);

    // Virtual operations, in slot order. The base Awake runs NormalAwake for every arity.
    virtual void Awake(const WindowArgs& args);
    virtual void SetUIObject();
    virtual void RegisterUIEvent();
    // Called by WindowManager once per frame while visible, with the scaled frame time.
    virtual void Update(float deltaTime);
    virtual void OnOpenWindowAnimeOver() {}
    virtual void OnEnable(bool openFromNull);
    virtual void ResourceLoadOnEnable() {}
    virtual void OnAddListener() {}
    virtual void OnRemoveListener();
    virtual void OnDisable();
    virtual void OnCloseWindowAnimeOver() {}
    virtual void OnDestroy() {}

    ScenesType GetScenesType() const { return sceneType; }
    WindowType GetWindowType() const { return selfType; }
    engine::Transform* GetRoot() const { return transform.get(); }
    bool GetAlwaysSet() const { return alwaysSet; }
    bool IsVisible() const { return visible; }
    WindowName GetWindowName() const { return selfName; }
    const std::string& GetResName() const { return ABResName; }
    bool GetNoMask() const { return noMask; }

protected:
    // Reads open data of the arity `out...` has: true with the values copied; false for another
    // arity (the base behaviour) or, logged as a developer error, for a value of another type.
    template <class... T>
    bool TakeArgs(const WindowArgs& args, T&... out) const {
        if (args.arity() != sizeof...(T)) return false;
        if (const size_t bad = args.FirstMismatch<T...>(); bad != args.arity()) {
            LogWrongData(bad);
            return false;
        }
        return args.Take(out...);
    }
    // The first component T on an object of that name at or under the view root, inactive
    // objects included; null without a view or without such an object.
    template <class T>
    T* FindWidget(std::string_view objectName) const {
        return transform ? WidgetLookup::Find<T>(*transform, objectName) : nullptr;
    }
    // Starts a task on the persistent runner and registers it in coroutines.
    engine::TaskHandle RunTask(engine::Task task);

    std::string ABResName;
    bool alwaysSet = false;
    bool avoidTimeScale = false;
    bool curPopHasMask = false;
    bool visible = false;
    bool noMask = false;
    bool formerMask = false;
    bool disableMaskClick = false;
    engine::TaskHandle openCor;
    engine::TaskHandle closeCor;
    std::vector<engine::TaskHandle> coroutines;
    std::vector<engine::Tween> tweeners;
    std::vector<engine::Sequence> seqs;
    WindowType selfType = WindowType::Work;
    ScenesType sceneType = ScenesType::OuterScene;
    WindowName selfName = WindowName::NullWindow;
    WindowName parentWindow = WindowName::NullWindow;
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Transform> maskPop;
    std::vector<engine::Ref<engine::Button>> btnList;
    std::vector<engine::Ref<engine::Image>> imgList;
    std::vector<engine::Ref<engine::Text>> textList;
    std::vector<engine::Ref<engine::Toggle>> toggleList;

private:
    // Instantiates the view into the recycle pool; false when there is none to create.
    bool CreateView();
    // The animator on the view root that has a controller, or null.
    engine::Animator* ViewAnimator() const;
    void CloseWithWait(float waitTime, bool isDestroy);
    void LogWrongData(size_t index) const;
    static void StopTask(engine::TaskHandle& handle);

    // A close wait is running: a second close only restarts the wait.
    bool isClosing = false;
};
