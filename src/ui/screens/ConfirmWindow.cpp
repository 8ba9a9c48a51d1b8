/*
 * Fills a pop-up from three opening values and ties its buttons to the manager. Awake writes to
 * the widgets that SetUIObject looks up, and both buttons close through WindowManager rather than
 * directly, which keeps its lists and the close event in step.
 */
#include "ui/screens/ConfirmWindow.h"

#include "core/data/GlobalConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowRegistry.h"

QV_REGISTER_TYPE(ConfirmWindow, BaseWindow);
QV_REGISTER_WINDOW(ConfirmWindow, WindowName::ConfirmWindow);

ConfirmWindow::ConfirmWindow() {
    selfName = WindowName::ConfirmWindow;
    selfType = WindowType::Pop;
    sceneType = ScenesType::OuterScene;
    alwaysSet = false;
    ABResName = GlobalConfig::windowPath.at(selfName);
}

void ConfirmWindow::Awake(const WindowArgs& args) {
    BaseWindow::Awake(args);
    // When the values are refused, neither the message nor the cancel button is touched.
    if (!TakeArgs(args, text, confirmAct, confirmOnly)) return;
    if (context) context->SetText(text);
    if (confirmOnly && btnCancel) btnCancel->gameObject().SetActive(false);
}

void ConfirmWindow::SetUIObject() {
    BaseWindow::SetUIObject();
    btnCancel = FindWidget<engine::Button>("Button-Cancel");
    btnConfirm = FindWidget<engine::Button>("Button-Confirm");
    context = FindWidget<engine::Text>("Content");
}

void ConfirmWindow::RegisterUIEvent() {
    BaseWindow::RegisterUIEvent();
    if (btnCancel) {
        btnCancel->onClick.AddListener(
            [this] { WindowManager::Instance().CloseWindow(selfName, false); });
    }
    if (btnConfirm) {
        btnConfirm->onClick.AddListener([this] {
            // Closing first lets the action open another window, or this one again, without that
            // being closed straight afterwards.
            WindowManager::Instance().CloseWindow(selfName, false);
            confirmAct();
        });
    }
}
