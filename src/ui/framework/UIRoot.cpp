/*
 * Builds the UI hierarchy from one template and sorts views into it. Init creates the root,
 * resolves the stations by name under its canvas and hands the screen lock to the ad code;
 * SetParent then only picks among the stored references. It has to run after Init, since an
 * unresolved station is passed on as a null parent. The canvas and the camera are looked up by
 * name on each call.
 */
#include "ui/framework/UIRoot.h"

#include "core/services/SingletonRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "platform/ThirdAdCore.h"
#include "ui/framework/UIUtil.h"

namespace {
// Tests start every run afresh.
const bool resetRegistered = [] {
    // Drops the references only; the root object itself is not destroyed here.
    SingletonRegistry::Register([] {
        UIRoot::isInit = false;
        UIRoot::transform = nullptr;
        UIRoot::recyclePool = nullptr;
        UIRoot::workStation = nullptr;
        UIRoot::tipsStation = nullptr;
        UIRoot::popupStation = nullptr;
        UIRoot::stickStation = nullptr;
    });
    return true;
}();

// A station already found is kept, so a repeated Init fills only the gaps. Without a canvas the
// station stays null.
void FindStation(engine::Ref<engine::Transform>& station, std::string_view name) {
    if (station) return;
    engine::Transform* canvas = UIRoot::Canvas();
    station = canvas ? canvas->Find(name) : nullptr;
}
}  // namespace

void UIRoot::Init() {
    if (!transform) {
        if (engine::GameObject* root = engine::Resources::Instantiate(kTemplatePath)) {
            transform = &root->transform();
        } else {
            engine::Log::Error("UIRoot: the template " + std::string(kTemplatePath) +
                               " is missing");
        }
    }
    FindStation(recyclePool, "recyclePool");
    FindStation(workStation, "workStation");
    FindStation(stickStation, "stickStation");
    FindStation(popupStation, "popupStation");
    FindStation(tipsStation, "tipsStation");
    ThirdAdCore::screenLock = engine::Callback<bool>(&UIUtil::LockScreen);
    // Set even when the template was missing: it tells that Init ran, not that a root exists.
    isInit = true;
}

void UIRoot::SetParent(engine::Transform& window, bool isOpen, WindowType curType) {
    engine::Transform* parent = nullptr;
    // Closing wins over the type: a closed view of whatever type goes to the pool.
    if (!isOpen) {
        parent = recyclePool.get();
    } else if (curType == WindowType::Stick) {
        parent = stickStation.get();
    } else if (curType == WindowType::Pop) {
        parent = popupStation.get();
    } else if (curType == WindowType::Tips) {
        parent = tipsStation.get();
    } else {
        parent = workStation.get();
    }
    window.SetParent(parent, false);
}

engine::Transform* UIRoot::Canvas() {
    return transform ? transform->Find("Canvas") : nullptr;
}

engine::Canvas* UIRoot::CanvasComp() {
    engine::Transform* canvas = Canvas();
    return canvas ? canvas->GetComponent<engine::Canvas>() : nullptr;
}

engine::Camera* UIRoot::UICamera() {
    engine::Transform* camera = transform ? transform->Find("UICamera") : nullptr;
    return camera ? camera->GetComponent<engine::Camera>() : nullptr;
}
