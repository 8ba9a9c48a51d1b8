// StickWindow: the bar shown outside battles: gold and diamonds, the settings button and five
// tabs. The perk, battle and soldier tabs switch the page window below the bar; the shop and
// instance tabs only show a tip. The first showing per player reports "StartGame"; each enabling
// switches the battle tab on, which opens the chapter page. Red dots on the perk and soldier tabs
// show when a perk upgrade or a soldier upgrade can be paid, or a soldier's lucky level-up runs;
// while one runs, the soldier dot is checked again every real second.
#pragma once

#include "core/data/PlayerModel.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "ui/framework/BaseWindow.h"

#include <cstdint>
#include <map>
#include <memory>

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

class StickWindow final : public BaseWindow {
    QV_TYPE(StickWindow)

public:
    // Tip of the placeholder tabs.
    static constexpr int32_t kPlaceholderTipId = 1041;

    StickWindow();

    void Awake(const WindowArgs& args) override;
    void SetUIObject() override;
    void RegisterUIEvent() override;
    void OnEnable(bool openFromNull) override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnDisable() override;

    void RefreshUI();
    void RefreshRedDotPerk();
    void RefreshRedDotSoldier();

private:
    void ReportStartGame();
    void InitToggleAnime();
    // True when `toggle` is not the tab switched to last; it becomes that tab.
    bool CanSwitchWindow(const engine::Toggle& toggle);
    void CloseCurWindow();
    void SwitchPage(const engine::Toggle& toggle, bool isOn, WindowName page);
    void ShowPlaceholderTip(const engine::Toggle& toggle, bool isOn);
    // Checks the soldier dot again every second of real time, paused game or not.
    engine::Task SetRedCors();

    std::shared_ptr<PlayerModel> curPlayer;
    PlayerModel::BasicPlayerInfo basicInfo;
    int curOpenWindowIndex = -1;
    WindowName curOpenWinName = WindowName::NullWindow;
    // The running re-check of each soldier whose lucky level-up runs, by soldier id.
    std::map<int32_t, engine::TaskHandle> redDotCors;
    engine::Ref<engine::Button> btnSetting;
    engine::Ref<engine::Toggle> toggle2Shop;
    engine::Ref<engine::Toggle> toggle2Perk;
    engine::Ref<engine::Toggle> toggle2Battle;
    engine::Ref<engine::Toggle> toggle2Soldier;
    engine::Ref<engine::Toggle> toggle2Instance;
    engine::Ref<engine::Text> textGold;
    engine::Ref<engine::Text> textDia;
};
