// StickWindow: the bar shown outside battles: gold and diamonds, the settings button and five
// tabs. The perk, battle and soldier tabs switch the page window below the bar; the shop and
// instance tabs only show a tip. The first showing per player reports "StartGame"; each enabling
// switches the battle tab on, which opens the chapter page. Red dots on the perk and soldier tabs
// show when a perk upgrade or a soldier upgrade can be paid, or a soldier's lucky level-up runs;
// while one runs, the soldier dot is checked again every real second.
//
// Over the page a bubble carrying a small reward (gold, diamonds, soldier chips or a chest)
// drifts across the screen, pass after pass from alternate sides. A tap claims it in the way
// drawn for the pass: at once, through CommonPopWindow (once, or five times for a video), or for
// a video. The claim grants the reward the bubble showed at the tap and starts the next pass.
#pragma once

#include "core/data/PlayerModel.h"
#include "core/data/Table_Shop.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/tween/Sequence.h"
#include "ui/framework/BaseWindow.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Toggle;
class Transform;
}  // namespace engine

class StickWindow final : public BaseWindow {
    QV_TYPE(StickWindow)

public:
    // Tip of the placeholder tabs.
    static constexpr int32_t kPlaceholderTipId = 1041;
    // The text of the bubble's pop-up.
    static constexpr int32_t kBubblePopTextId = 1040;
    // The pop-up's video grants this many times the reward.
    static constexpr int32_t kBubbleAdFactor = 5;

    // How a tap claims the bubble's reward; each way has its own pool of Table_Shop rows.
    enum class bubbleOpen : int32_t {
        lingqu = 0,    // at once
        tankuang = 1,  // through CommonPopWindow: once, or five times for a video
        shipin = 2,    // for a video
    };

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
    // Stops a task registered with the window and forgets it.
    void StopRegisteredTask(engine::TaskHandle& handle);

    // A pass of the bubble: a new way and reward, then BubbleMove from that side.
    void InitBubbleMove(bool fromLeft);
    engine::Task BubbleMove(bool fromLeft);
    // Whether the bubble has left the screen on the far side of a pass.
    bool BubblePassedEdge(bool fromLeft) const;
    void BubbleBeat();
    bubbleOpen GetCurRecWay() const;
    std::vector<std::shared_ptr<Table_Shop>> GetBubbleBasicPool() const;
    // The reward of the pass, drawn from the rows of its pool the player can take; none when no
    // row fits, and the pass then goes by without a bubble.
    void BubbleContent();
    void BubbleImage();
    void OpenBubbleAd();
    void SpecificBubbleAd(bubbleOpen way);
    // A rewarded video whose reward grants `rwd` `factor` times and reports `watched`.
    void WatchBubbleAd(const std::shared_ptr<const Table_Shop>& rwd, int32_t factor,
                       const char* watched);
    // Grants `rwd` `factor` times, counts the claim and starts the next pass.
    void OnBubbleRecAllStatusProcess(const Table_Shop& rwd, int32_t factor);
    void RecBubbleContent(const Table_Shop& rwd, int32_t factor);
    void OnBubbleRwdRec();

    std::shared_ptr<PlayerModel> curPlayer;
    PlayerModel::BasicPlayerInfo basicInfo;
    int curOpenWindowIndex = -1;
    WindowName curOpenWinName = WindowName::NullWindow;
    // The running re-check of each soldier whose lucky level-up runs, by soldier id.
    std::map<int32_t, engine::TaskHandle> redDotCors;
    engine::Ref<engine::Button> btnSetting;
    // "FloatOut", the bubble's tappable part.
    engine::Ref<engine::Button> bubbleBtn;
    engine::Ref<engine::Toggle> toggle2Shop;
    engine::Ref<engine::Toggle> toggle2Perk;
    engine::Ref<engine::Toggle> toggle2Battle;
    engine::Ref<engine::Toggle> toggle2Soldier;
    engine::Ref<engine::Toggle> toggle2Instance;
    engine::Ref<engine::Text> textGold;
    engine::Ref<engine::Text> textDia;

    // Anchored start points of a pass from the left and from the right.
    engine::Vector3 bubbleLeftPos{-114.0f, 191.0f, 0.0f};
    engine::Vector3 bubbleRightPos{114.0f, 191.0f, 0.0f};
    engine::Sequence beatSeq;
    std::shared_ptr<Table_Shop> curBubbleRwd;
    std::vector<std::shared_ptr<Table_Shop>> allBubbleRwd;
    bool curBeginDir = true;
    engine::TaskHandle curBubbleMoveCor;
    bubbleOpen curRecWay = bubbleOpen::lingqu;
    std::string contentPath;
    int32_t contentNum = 0;
    engine::Ref<engine::RectTransform> floatBubble;
    engine::Ref<engine::Image> bubbleContent;
    engine::Ref<engine::Transform> adIcon;
    engine::Ref<engine::Text> bubbleNumTxt;
};
