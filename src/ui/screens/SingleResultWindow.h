// SingleResultWindow: the ordinary level result. Opened with the number n (a third of the
// battle's coins), it pays floor(goldFac x n) gold by its plain button, or that gold times the
// multiplier under a swinging pointer by a rewarded video: the nearer the bar's middle, the
// higher (3, 5, 8 or 25); every sixth multiplier video pays 25 for sure. Either button advances
// the player's level, closes the window and shows the gold in CommonRewardWindow, whose close
// leaves the battle so that the next level is built. Each view grants once, however often its
// buttons are tapped or a video's reward is called back.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/data/PlayerModel.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "ui/framework/BaseWindow.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

class SingleResultWindow final : public BaseWindow {
    QV_TYPE(SingleResultWindow)

public:
    static constexpr int32_t kGoldItemId = 1020;
    // The multiplier video count at which the video pays the top multiplier for sure.
    static constexpr int32_t kSureTopCount = 5;
    static constexpr int32_t kTopFac = 25;
    static constexpr float kSwingSeconds = 1.33f;
    static constexpr const char* kPointerPath = "MainPanel/Slider/Bg2/Pointer";
    // The holder of the progress marks toward the sure top multiplier, one child per mark.
    static constexpr const char* kProgressMarksPath = "MainPanel/Progress/Img/Marks";

    // The multiplier of the zone holding pointer x; `current` outside -300 to 300. A boundary
    // belongs to the higher multiplier.
    static int32_t FacAt(float x, int32_t current);
    // The close action of the reward window: the battle is torn down (the next level follows)
    // and the level-complete interstitial is offered.
    static void LeaveBattle();

    SingleResultWindow();

    void Awake(const WindowArgs& args) override;
    void SetUIObject() override;
    void RegisterUIEvent() override;
    void OnEnable(bool openFromNull) override;
    void Update(float deltaTime) override;

private:
    void StartSwing();
    void ShowProgress();
    void OnNormalClick();
    void OnAdClick();
    void OnAdRewarded();
    // Adds `gold` to the player and to the battle's gold, and advances the player's level.
    void Credit(int32_t gold);
    // Closes the window and shows `gold` in the reward window, whose close leaves the battle.
    void ShowReward(int32_t gold);

    int32_t curChap = 0;
    int32_t curNum = 0;
    std::shared_ptr<PlayerModel> curPlayer;
    int32_t baseGold = 0;
    int32_t curFac = 0;
    int32_t randomAnimeWay = 0;
    engine::Sequence newSeq;
    static constexpr std::array<float, 4> range3 = {-300.0f, -219.0f, 219.0f, 300.0f};
    static constexpr std::array<float, 4> range5 = {-219.0f, -117.0f, 117.0f, 219.0f};
    static constexpr std::array<float, 4> range8 = {-117.0f, -32.0f, 32.0f, 117.0f};
    static constexpr std::array<float, 2> range25 = {-32.0f, 32.0f};
    int32_t curWatchAdCount = 0;
    engine::Ref<engine::Button> btn_Normal;
    engine::Ref<engine::Button> btn_Ad;
    engine::Ref<engine::Text> text_Gold;
    engine::Ref<engine::Text> text_GoldAd;
    engine::Ref<engine::Transform> pointer;
    engine::Ref<engine::Transform> processBg;
    engine::Ref<engine::Text> desc25;
    // Set by the view's one grant.
    bool granted = false;
};
