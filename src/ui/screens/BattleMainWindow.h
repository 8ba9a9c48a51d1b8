// BattleMainWindow: the battle's head-up display. Shows the chapter and level, the enemy
// progress bar with the number of enemies left, the battle's coins as gold and the settings
// button; a tutorial hand on a chapter's first level that the first tap anywhere hides; a
// two-second banner on the hardest levels; and on some levels the card of a trial soldier that
// joins the squad when the player watches a rewarded video to the end. BattleMain opens it when
// the battle is built and closes it at tear-down.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "ui/framework/BaseWindow.h"
#include "ui/framework/SoldierIcon.h"

namespace engine {
class Button;
class Slider;
class Text;
class Transform;
}  // namespace engine

class BattleMainWindow final : public BaseWindow {
    QV_TYPE(BattleMainWindow)

public:
    static constexpr int32_t kRemainderTextId = 1056;
    static constexpr int32_t kChapterTextId = 9901;
    // Levels per chapter after the first chapter.
    static constexpr int32_t kChapterLevelCount = 25;
    // Difficulties above this one show the banner.
    static constexpr int32_t kBannerDiff = 7;
    static constexpr float kBannerSeconds = 2.0f;
    // Where the card holder's "Image" sits below the card.
    static constexpr float kCardImageOffsetY = -100.0f;
    static constexpr const char* kNoSettingsError =
        "BattleMainWindow: SettingPopupWindow is not built; the battle goes on";

    BattleMainWindow();

    void Awake(const WindowArgs& args) override;
    void SetUIObject() override;
    void Update(float deltaTime) override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnDestroy() override;

    void EnemyDie();
    void GoldChange();
    void HuJiaoZhiYuanPart();

private:
    void OpenSetting();
    void SetLevelNum();
    engine::Task HideDoubleShow();
    // The rewarded video of the trial card and its three ends.
    void WatchTrialAd();
    void OnTrialRewarded();
    void OnTrialAdOver();
    void CloseCurIcon();

    engine::Ref<engine::Button> settingBtn;
    engine::Ref<engine::Text> levelNum;
    engine::Ref<engine::Text> remainder;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> goldCount;
    std::unique_ptr<SoldierIcon> curIcon;
    engine::Ref<engine::Transform> soldierIconRoot;
    engine::Ref<engine::Transform> doubleShowRoot;
    engine::Ref<engine::Transform> HandRoot;
    // The soldier the card offers, -1 for none.
    int32_t trialSoldierId = -1;
};
