/*
 * Builds, shows, hides and removes the view of one card. NewIcon gets a view through
 * CreateIconObj, then runs Awake, which does its work once per view, and OnEnable, which loads the
 * main image every time. CloseIcon goes the other way and either keeps the view for the next
 * NewIcon or drops it. The resource path has to be set before the first NewIcon.
 */
#include "ui/framework/BaseIcon.h"

#include "core/services/CoroutineManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

QV_REGISTER_TYPE(BaseIcon, void);

BaseIcon::~BaseIcon() {
    // The tasks end before the view they may be working on goes away.
    StopIconTasks();
    // The view's listeners call this card: it goes with it.
    if (transform) engine::Object::Destroy(&transform->gameObject());
}

// Each start first drops the handles of finished tasks, so the list does not grow while a card
// stays open.
engine::TaskHandle BaseIcon::RunIconTask(engine::Task task) {
    std::erase_if(iconTasks, [](engine::TaskHandle handle) {
        return !engine::TaskScheduler::Current().IsRunning(handle);
    });
    const engine::TaskHandle handle = CoroutineManager::Instance()->Run(std::move(task));
    iconTasks.push_back(handle);
    return handle;
}

void BaseIcon::StopIconTasks() {
    // Without a runner there is nothing to terminate and the handles are simply forgotten.
    if (engine::Ref<CoroutineManager> runner = CoroutineManager::Instance()) {
        for (engine::TaskHandle handle : iconTasks) runner->Terminate(handle);
    }
    iconTasks.clear();
}

void BaseIcon::NewIcon() {
    if (!CreateIconObj()) {
        engine::Log::Error(std::string(kNotLoadedError));
        return;
    }
    // A hidden card shows again.
    transform->gameObject().SetActive(true);
    // Awake has to come first: it finds the main image that OnEnable refreshes.
    Awake();
    OnEnable();
}

bool BaseIcon::CreateIconObj() {
    if (transform) return true;
    if (resPath.empty()) {
        engine::Log::Error(std::string(kNoPathError));
        return false;
    }
    engine::GameObject* view = engine::Resources::Instantiate(resPath, parent.get());
    if (!view) return false;
    transform = &view->transform();
    ResetAnchor();
    transform->SetLocalPosition(engine::Vector3::zero);
    return true;
}

void BaseIcon::ResetAnchor() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform.get())) {
        // Equal anchors in the middle tie the card to its parent's centre and keep it from
        // stretching with the parent.
        rect->SetAnchorMin(engine::Vector2(0.5f, 0.5f));
        rect->SetAnchorMax(engine::Vector2(0.5f, 0.5f));
    }
}

void BaseIcon::EnableAlphaHitThreshold(engine::Image& img) {
    img.SetAlphaHitTestMinimumThreshold(kAlphaHitThreshold);
}

void BaseIcon::CloseIcon(bool isDestroy) {
    if (!transform) return;
    // The hook and the task stop run while the view still exists; OnDestroy comes last because it
    // clears the reference used here.
    OnDisable();
    StopIconTasks();
    if (isDestroy) {
        engine::Object::Destroy(&transform->gameObject());
        OnDestroy();
    } else {
        transform->gameObject().SetActive(false);
    }
}

void BaseIcon::Awake() {
    if (isInit) return;
    WidgetLookup::Collect(*transform, textList);
    WidgetLookup::Collect(*transform, imgList);
    WidgetLookup::Collect(*transform, btnList);
    mainImg = nullptr;
    for (const engine::Ref<engine::Image>& image : imgList) {
        // The loop does not stop at a match, so with several images of this name the last one
        // wins.
        if (image && image->gameObject().name() == "Img-MainImg") mainImg = &image->transform();
    }
    isInit = true;
    SetUIObject();
    RegisterUIEvent();
}

void BaseIcon::RegisterUIEvent() {
    if (!mainImg) return;
    if (auto* button = mainImg->GetComponent<engine::Button>()) {
        // removeClick is read once per view, so a later change takes effect only with a new view.
        // It switches off both the button and the image's raycast target, which lets the pointer
        // reach what lies behind.
        button->SetEnabled(!removeClick);
        button->onClick.AddListener([this] { OpenPopupWin(); });
    }
    if (auto* image = mainImg->GetComponent<engine::Image>()) image->SetRaycastTarget(!removeClick);
}

void BaseIcon::OnEnable() {
    isVisible = true;
    RefreshImg();
}

void BaseIcon::RefreshImg() {
    auto* image = mainImg ? mainImg->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    std::shared_ptr<engine::Sprite> sprite = engine::Resources::Load<engine::Sprite>(mainImgPath);
    // A missing sprite hides the whole card; the next NewIcon shows it and tries the load again.
    if (!sprite) {
        engine::Log::Error(std::string(kBadSpriteError) + mainImgPath);
        if (transform) transform->gameObject().SetActive(false);
        return;
    }
    image->SetSprite(std::move(sprite));
}

void BaseIcon::OnDisable() {
    isVisible = false;
}

void BaseIcon::OnDestroy() {
    transform = nullptr;
    // The lists belong to the view: a later NewIcon finds them in the new one.
    isInit = false;
}
