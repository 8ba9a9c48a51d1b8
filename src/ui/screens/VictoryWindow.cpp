/*
 * Sets up the victory pop-up with its mask and, when the view is destroyed, broadcasts WIN_CLOSE
 * with the FinishArea type as its argument.
 */
#include "ui/screens/VictoryWindow.h"

#include "battle/map/FinishArea.h"
#include "core/data/GlobalConfig.h"
#include "core/services/EventCenter.h"
#include "ui/framework/WindowRegistry.h"

QV_REGISTER_TYPE(VictoryWindow, BaseWindow);
QV_REGISTER_WINDOW(VictoryWindow, WindowName::VictoryWindow);

VictoryWindow::VictoryWindow() {
    selfName = WindowName::VictoryWindow;
    selfType = WindowType::Pop;
    sceneType = ScenesType::BattleScene;
    alwaysSet = false;
    noMask = false;
    ABResName = GlobalConfig::windowPath.at(selfName);
}

void VictoryWindow::OnDestroy() {
    BaseWindow::OnDestroy();
    // Sent after the base teardown, so listeners run once that is done.
    EventCenter::Broadcast(GameEventType::WIN_CLOSE, {&FinishArea::StaticType()});
}
