/*
 * Shows an offer from the data passed at opening and ties each of its two buttons to one of the
 * actions in that data. Awake stores the struct and fills the widgets, which SetUIObject must have
 * found by then for the offer to appear. Either button goes through RunAndClose, which empties the
 * stored action, runs it and closes the pop-up.
 */
#include "ui/screens/CommonPopWindow.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "core/data/GlobalConfig.h"
#include "core/services/CoroutineManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ThirdSdkLog.h"
#include "ui/framework/LayoutRelay.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowRegistry.h"

QV_REGISTER_TYPE(CommonPopWindow, BaseWindow);
QV_REGISTER_WINDOW(CommonPopWindow, WindowName::CommonPopWindow);

CommonPopWindow::CommonPopWindow() {
    selfName = WindowName::CommonPopWindow;
    selfType = WindowType::Pop;
    sceneType = ScenesType::MixScene;
    alwaysSet = false;
    noMask = true;
    ABResName = GlobalConfig::windowPath.at(selfName);
}

void CommonPopWindow::Awake(const WindowArgs& args) {
    BaseWindow::Awake(args);
    // Reset before reading the arguments, so a refused opening cannot keep the actions of an
    // earlier offer.
    adSStruct = {};
    if (!TakeArgs(args, type, adSStruct)) return;
    if (type == kAdStrengthenType) ShowAdStrengthen();
}

void CommonPopWindow::OnEnable(bool openFromNull) {
    BaseWindow::OnEnable(openFromNull);
    engine::Transform* first =
        adBtn && adBtn->transform().childCount() > 0 ? adBtn->transform().GetChild(0) : nullptr;
    if (auto* layout = first ? first->GetComponent<engine::HorizontalLayoutGroup>() : nullptr) {
        CoroutineManager::Instance()->Run(LayoutRelay::AfterFrame(layout));
    }
}

void CommonPopWindow::SetUIObject() {
    BaseWindow::SetUIObject();
    contentText = FindWidget<engine::Text>("Text_Content");
    text_Num = FindWidget<engine::Text>("text_Num");
    adBtn = FindWidget<engine::Button>("Btn_Ad");
    normalBtn = FindWidget<engine::Button>("Btn_Normal");
    img_Rwd = FindWidget<engine::Image>("img_Rwd");
}

void CommonPopWindow::RegisterUIEvent() {
    BaseWindow::RegisterUIEvent();
    // The listeners capture the window and look up the action at the tap, so they run whatever the
    // latest Awake stored, even if they were registered before it.
    if (normalBtn) normalBtn->onClick.AddListener([this] { RunAndClose(adSStruct.act1); });
    if (adBtn) adBtn->onClick.AddListener([this] { RunAndClose(adSStruct.act2); });
}

void CommonPopWindow::ShowAdStrengthen() {
    ThirdSdkLog::SendEventLogDirectly("appear_reward_video",
                                      {{"Zhanshi_guangao", "zhanshi_fubiao5bei"}});
    if (contentText) contentText->SetText(adSStruct.contentText);
    if (text_Num) text_Num->SetText(std::to_string(adSStruct.itemNum));
    if (img_Rwd) {
        // Only an exact match with the gold icon's path is swapped; any other picture is loaded
        // from the path the caller gave.
        const std::string path =
            adSStruct.imgRes == kGoldIconPath ? std::string(kGoldStackPath) : adSStruct.imgRes;
        img_Rwd->SetSprite(engine::Resources::Load<engine::Sprite>(path));
    }
}

void CommonPopWindow::RunAndClose(Action& act) {
    // The action moves into a local before it runs. A second tap, or a call made from within the
    // action, then finds the stored one empty, and the running action stays alive even if the
    // stored data is replaced meanwhile.
    const Action run = std::exchange(act, Action{});
    run();
    WindowManager::Instance().CloseWindow(selfName, false);
}
