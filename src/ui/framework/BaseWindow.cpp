/*
 * Runs the life of one window: build the view, show it, wait for the open clip, then close it and
 * either keep or destroy it. The Open overloads choose between Create and enableWin by whether a
 * view exists and is active. Close first detaches listeners and stops running work, then lets the
 * close clip play before OnCloseWindowStatusSet settles the view. The two waits are tasks on the
 * shared CoroutineManager, tracked in openCor and closeCor. A null transform means there is no
 * view, and the next Open builds one.
 */
#include "ui/framework/BaseWindow.h"

#include <optional>

#include "core/services/AudioManager.h"
#include "core/services/CoroutineManager.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/WidgetLookup.h"
#include "ui/framework/WindowManager.h"

QV_REGISTER_TYPE(BaseWindow, void);

namespace {
constexpr std::string_view kClickSound = "BtnClick";

// The length of the first clip of that name, or nothing when there is none.
std::optional<float> ClipLength(const engine::Animator& animator, std::string_view clipName) {
    // Needs an animator that has a controller; ViewAnimator returns no other.
    for (const engine::AnimationClip& clip :
         animator.runtimeAnimatorController()->animationClips()) {
        if (clip.name == clipName) return clip.length;
    }
    return std::nullopt;
}

}  // namespace

void BaseWindow::PlayClickSound() {
    AudioManager::Instance().PlayAudioEffect(std::string(kClickSound));
}

// The tasks run on the shared runner and the waits call back into this window, so none may outlive
// it.
BaseWindow::~BaseWindow() {
    StopTask(openCor);
    StopTask(closeCor);
    for (engine::TaskHandle& handle : coroutines) StopTask(handle);
}

// Clears the caller's handle as well, so stopping an empty or already stopped one does nothing.
void BaseWindow::StopTask(engine::TaskHandle& handle) {
    if (handle) {
        if (engine::Ref<CoroutineManager> runner = CoroutineManager::Instance()) {
            runner->Terminate(handle);
        }
    }
    handle = {};
}

// The handle stays in the list after the task has finished, until the window closes or a new view
// wakes.
engine::TaskHandle BaseWindow::RunTask(engine::Task task) {
    const engine::TaskHandle handle = CoroutineManager::Instance()->Run(std::move(task));
    coroutines.push_back(handle);
    return handle;
}

void BaseWindow::LogWrongData(size_t index) const {
    // The index counts from 0 and the message from 1: index 0 is reported as open data 1.
    engine::Log::Error(ToString(selfName) + ": open data " + std::to_string(index + 1) +
                       " is not of the type the window takes; the data is ignored");
}

// Builds a missing view, raises one that is already shown, and shows a hidden one again.
void BaseWindow::Open() {
    if (!transform) {
        Create();
    } else if (transform->gameObject().activeSelf()) {
        transform->SetAsLastSibling();
    } else {
        UIRoot::SetParent(*transform, true, selfType);
        enableWin();
    }
}

// The action runs only when this call shows the window; one that is already active is left as it
// is.
void BaseWindow::Open(const Action& action) {
    if (!transform) {
        Create(action);
    } else if (!transform->gameObject().activeSelf()) {
        UIRoot::SetParent(*transform, true, selfType);
        enableWin();
        action();
    }
}

// The arguments reach the window through Awake, so only a newly built view receives them; a kept
// one is shown again without them.
void BaseWindow::Open(const WindowArgs& args) {
    if (!transform) {
        Create(args);
    } else if (!transform->gameObject().activeSelf()) {
        UIRoot::SetParent(*transform, true, selfType);
        enableWin();
    }
}

// Returns false for an existing view too, which keeps the Create overloads from waking it a second
// time.
bool BaseWindow::CreateView() {
    if (transform) return false;
    if (ABResName.empty()) {
        engine::Log::Error(std::string(kNoResNameError));
        return false;
    }
    // Built straight into the (inactive) recycle pool, so the view wakes when it is first shown.
    engine::GameObject* view = engine::Resources::Instantiate(ABResName, UIRoot::recyclePool.get());
    if (!view) return false;
    transform = &view->transform();
    view->SetActive(false);
    UIRoot::SetParent(*transform, false, selfType);
    return true;
}

void BaseWindow::Create() {
    Create(WindowArgs{});
}

void BaseWindow::Create(const Action& action) {
    if (!CreateView()) return;
    Awake(WindowArgs{});
    enableWin();
    // Runs after OnEnable and OnAddListener, but possibly while the open clip is still playing.
    action();
}

void BaseWindow::Create(const WindowArgs& args) {
    if (!CreateView()) return;
    Awake(args);
    enableWin();
}

engine::Animator* BaseWindow::ViewAnimator() const {
    if (!transform) return nullptr;
    auto* animator = transform->GetComponent<engine::Animator>();
    return animator && animator->runtimeAnimatorController() ? animator : nullptr;
}

void BaseWindow::enableWin() {
    UIRoot::SetParent(*transform, true, selfType);
    transform->gameObject().SetActive(true);
    visible = true;
    // With an animator the hook runs once the wait is over, and a missing "Open" clip makes that
    // wait 0. Otherwise it runs right here, before OnEnable, so an override must not count on
    // OnEnable having run.
    if (engine::Animator* animator = ViewAnimator(); animator && !avoidTimeScale) {
        const float wait = ClipLength(*animator, "Open").value_or(0.0f);
        openCor = CoroutineManager::Instance()->Run(OnPlayOpenAnimeOver(wait));
    } else {
        OnOpenWindowAnimeOver();
    }
    OnEnable(true);
    OnAddListener();
}

engine::Task BaseWindow::OnPlayOpenAnimeOver(float waitTime) {
    co_await engine::WaitSeconds{waitTime};
    // Cleared before the hook: if the hook closes the window, OnDisable must not terminate the
    // task it is being called from.
    openCor = {};
    OnOpenWindowAnimeOver();
}

void BaseWindow::Close(bool isDestroy) {
    if (!transform || !transform->gameObject().activeSelf()) return;
    // A second close while the close clip plays restarts the wait only: the listeners are
    // removed and everything registered is stopped already.
    if (!isClosing) {
        OnRemoveListener();
        OnDisable();
    }
    engine::Animator* animator = ViewAnimator();
    if (!animator || !animator->enabled()) {
        OnCloseWindowAnimeOver();
        OnCloseWindowStatusSet(isDestroy);
        return;
    }
    // A "Close" clip of 0.3 seconds gives a wait of 0.3, no clip gives 0, and avoidTimeScale uses
    // its fixed wait in both cases.
    const std::optional<float> clip = ClipLength(*animator, "Close");
    if (clip) animator->SetBool("Close", true);
    CloseWithWait(avoidTimeScale ? kAvoidTimeScaleCloseWait : clip.value_or(0.0f), isDestroy);
}

void BaseWindow::CloseWithWait(float waitTime, bool isDestroy) {
    // The latest call decides: a close without destroy followed by one with destroy restarts the
    // wait and then destroys the view.
    StopTask(closeCor);
    isClosing = true;
    closeCor = CoroutineManager::Instance()->Run(OnPlayCloseAnimeOver(waitTime, isDestroy));
}

engine::Task BaseWindow::OnPlayCloseAnimeOver(float waitTime, bool isDestroy) {
    co_await engine::WaitSeconds{waitTime};
    // Forgotten first, so that nothing the hooks call tries to stop this running task.
    closeCor = {};
    OnCloseWindowAnimeOver();
    OnCloseWindowStatusSet(isDestroy);
}

void BaseWindow::OnCloseWindowStatusSet(bool isDestroy) {
    isClosing = false;
    if (transform) {
        // The view is kept only when alwaysSet is true and no destroy was asked for; a plain close
        // of any other window destroys it.
        if (isDestroy || !alwaysSet) {
            // The hook runs while the view can still be reached. The mask is a child of the view
            // and goes with it, so both references are dropped.
            OnDestroy();
            engine::Object::Destroy(&transform->gameObject());
            transform = nullptr;
            maskPop = nullptr;
        } else {
            transform->gameObject().SetActive(false);
            UIRoot::SetParent(*transform, false, selfType);
        }
    }
    // Cleared only now, so the window counts as visible while its close clip plays.
    visible = false;
}

void BaseWindow::Awake(const WindowArgs&) {
    NormalAwake();
}

// The order matters: RegisterUIEvent walks the lists that SetUIObject fills. The mask is added
// after both, so its button is not in btnList and gets no click sound.
void BaseWindow::NormalAwake() {
    coroutines.clear();
    tweeners.clear();
    seqs.clear();
    SetUIObject();
    RegisterUIEvent();
    if (selfType == WindowType::Pop) SetUIMask(!noMask, false);
}

void BaseWindow::SetUIObject() {
    WidgetLookup::Collect(*transform, btnList);
    WidgetLookup::Collect(*transform, imgList);
    WidgetLookup::Collect(*transform, textList);
    WidgetLookup::Collect(*transform, toggleList);
}

void BaseWindow::RegisterUIEvent() {
    for (const engine::Ref<engine::Button>& button : btnList) {
        if (!button) continue;
        button->onClick.AddListener(&PlayClickSound);
        const std::string& name = button->gameObject().name();
        // Names must match exactly. A return button also hands over the parent window, while a
        // close button names just this one.
        if (name == "Btn-Return" || name == "Return") {
            button->onClick.AddListener(
                [this] { WindowManager::Instance().ReturnWin(selfName, parentWindow); });
        } else if (name == "Btn-Close" || name == "Btn_Close" || name == "Close") {
            button->onClick.AddListener(
                [this] { WindowManager::Instance().CloseWindow(selfName, false); });
        }
    }
    for (const engine::Ref<engine::Toggle>& toggle : toggleList) {
        if (!toggle) continue;
        toggle->onValueChanged.AddListener([](bool isOn) {
            // Only switching on makes a sound, so moving from one toggle to another in a group
            // clicks once, not twice.
            if (isOn) PlayClickSound();
        });
    }
}

void BaseWindow::Update(float) {}

void BaseWindow::OnEnable(bool) {
    ResourceLoadOnEnable();
}

void BaseWindow::OnRemoveListener() {
    AddMaskListener(false);
}

// Close calls this before it starts the close wait; in the opposite order the wait would be
// cancelled at once and the view would stay.
void BaseWindow::OnDisable() {
    StopTask(openCor);
    StopTask(closeCor);
    for (engine::TaskHandle& handle : coroutines) StopTask(handle);
    coroutines.clear();
    for (const engine::Tween& tween : tweeners) tween.Kill(false);
    tweeners.clear();
    for (const engine::Sequence& sequence : seqs) sequence.Kill(false);
    seqs.clear();
}

void BaseWindow::SetUIMask(bool open, bool front) {
    // False adds no mask, but does not remove an existing one either.
    if (!open) return;
    engine::GameObject* mask = engine::Resources::Instantiate(UIUtil::maskPopPath, transform.get());
    if (!mask) {
        engine::Log::Error("The mask template " + std::string(UIUtil::maskPopPath) + " is missing");
        return;
    }
    maskPop = &mask->transform();
    curPopHasMask = true;
    maskPop->SetLocalPosition(engine::Vector3::zero);
    maskPop->SetLocalScale(engine::Vector3::one);
    if (auto* image = mask->GetComponent<engine::Image>()) {
        image->SetColor(engine::Color(kMaskColor[0], kMaskColor[1], kMaskColor[2], kMaskColor[3]));
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(maskPop.get())) {
        // A zero size delta makes the mask exactly as large as the area its anchors span.
        rect->SetSizeDelta(engine::Vector2::zero);
    }
    if (front) {
        maskPop->SetAsLastSibling();
    } else {
        // First among its siblings, the mask is drawn behind the window's content and leaves its
        // buttons reachable.
        maskPop->SetAsFirstSibling();
    }
    if (!disableMaskClick) AddMaskListener(true);
}

void BaseWindow::AddMaskListener(bool isAdd) {
    if (!maskPop) return;
    auto* button = maskPop->GetComponent<engine::Button>();
    if (!button) return;
    if (isAdd) {
        button->onClick.AddListener(
            [this] { WindowManager::Instance().CloseWindow(selfName, true); });
    } else {
        // Clears every click listener of the mask, including ones added elsewhere.
        button->onClick.RemoveAllListeners();
    }
}
