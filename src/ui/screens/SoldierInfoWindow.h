// SoldierInfoWindow: the details pop-up of one soldier: its card, name, description, attack and
// fire rate, and either the level-up controls of an unlocked soldier or how a locked one is
// unlocked. A level-up costs the soldier's gold and chip price of its level; a player short of
// chips or gold is offered a video for chips or gold, and at levels 3, 5, ... 15 a video for a
// free level-up while that level's lucky window runs. At the maximum level nothing is charged and
// no offer is made. Opened with the soldier's std::shared_ptr<SoldierModel>.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "ui/framework/BaseWindow.h"

namespace engine {
class Animator;
class Button;
class Slider;
class Text;
class Transform;
}  // namespace engine
class PlayerModel;
class SoldierIcon;
class SoldierModel;

class SoldierInfoWindow final : public BaseWindow {
    QV_TYPE(SoldierInfoWindow)

public:
    static constexpr int32_t kUpgradeText = 1006;
    static constexpr int32_t kMaxLevelText = 1002;
    static constexpr int32_t kChipsShortText = 1059;
    static constexpr int32_t kGoldShortText = 1009;
    static constexpr int32_t kPremiumLockText = 11102;
    static constexpr int32_t kChapterLockText = 1069;
    static constexpr std::string_view kOtherSoldierError =
        "当前更新的士兵信息和soldierinfowindow上的士兵信息不一致！！！";
    static constexpr std::string_view kShakeClip = "Shake";
    // Seconds the changed stats stay highlighted after the "Shake" clip.
    static constexpr float kHighlightSeconds = 1.5f;

    SoldierInfoWindow();
    ~SoldierInfoWindow() override;

    void Awake(const WindowArgs& args) override;
    void SetUIObject() override;
    void RegisterUIEvent() override;
    void OnEnable(bool openFromNull) override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnDestroy() override;

    // The card, name and description, then the changing parts.
    void RefreshUI();
    // Refreshes the changing parts for the shown soldier; another soldier's model is logged.
    void RefreshUI(SoldierModel* model);
    // Stats, price, the level-up controls or the unlock information.
    void RefreshUnstableUI();
    // Pays the level's gold and chips and levels up; a short price shows its tip.
    void UpgradeSoldier();
    // A video for a free level-up.
    void UpgradeSoldierLucky();
    // Whether the four buttons take taps.
    void SetButtonInterStatus(bool interactive);
    // Shows or hides the three video buttons and the lucky glow.
    void SetButtonActiveStatus(bool active);

private:
    bool BelowMax() const;
    // The lucky level-up offer of the current level, with its countdown.
    void RefreshLuckyOffer();
    // Shows `adBtn` beside the greyed upgrade button, in a random order, and records the offer.
    void OfferAd(engine::Button& adBtn, std::string_view adTag);
    void RefreshLockInfo();
    // The animator trigger, the buttons off and the changed stats highlighted, after a level-up.
    void ShowLevelUp();
    void WatchGoldAd();
    void WatchChipAd();
    void OnGoldAdRewarded();
    void OnChipAdRewarded();
    void OnLuckyAdRewarded();
    void OnLuckyTimeOver();
    void StopCountDown();
    engine::Task WaitAnime();

    std::shared_ptr<SoldierModel> soldierInfo;
    std::unique_ptr<SoldierIcon> curIcon;
    std::shared_ptr<PlayerModel> curPlayer;
    engine::TaskHandle cdCor;
    engine::Ref<engine::Transform> iconRoot;
    engine::Ref<engine::Transform> unlockDesc;
    engine::Ref<engine::Transform> btnEffect;
    engine::Ref<engine::Text> text_name;
    engine::Ref<engine::Text> text_dmg;
    engine::Ref<engine::Text> text_fireRate;
    engine::Ref<engine::Text> text_desc;
    engine::Ref<engine::Text> text_needGold;
    engine::Ref<engine::Text> text_adGetGold;
    engine::Ref<engine::Text> text_adGetChip;
    engine::Ref<engine::Text> text_cdTime;
    engine::Ref<engine::Text> text_btnDesc;
    engine::Ref<engine::Text> text_lockDesc;
    engine::Ref<engine::Text> text_sliderPro;
    engine::Ref<engine::Button> upgradeBtn;
    engine::Ref<engine::Button> adBtnGold;
    engine::Ref<engine::Button> adBtnChip;
    engine::Ref<engine::Button> adBtnLuckyUpgrade;
    engine::Ref<engine::Slider> preUnlockProgress;
    engine::Ref<engine::Animator> lvlupAnime;
};
