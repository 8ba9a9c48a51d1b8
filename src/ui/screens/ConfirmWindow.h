// ConfirmWindow: a general yes/no pop-up, opened with a message, a confirm action and a
// confirm-only flag (Tips::ShowSecondaryWin). "Button-Cancel" closes it; "Button-Confirm" closes
// it and then runs the action; confirm-only hides the cancel button.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/framework/Action.h"
#include "ui/framework/BaseWindow.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class ConfirmWindow final : public BaseWindow {
    QV_TYPE(ConfirmWindow)

public:
    ConfirmWindow();

    // Takes (std::string message, Action confirmAct, bool confirmOnly).
    void Awake(const WindowArgs& args) override;
    void SetUIObject() override;
    void RegisterUIEvent() override;

private:
    std::string text;
    Action confirmAct;
    bool confirmOnly = false;
    engine::Ref<engine::Button> btnCancel;
    engine::Ref<engine::Button> btnConfirm;
    engine::Ref<engine::Text> context;
};
