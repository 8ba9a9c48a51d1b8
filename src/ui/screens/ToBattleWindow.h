// ToBattleWindow: the chapter page behind the battle tab. Builds the strip of level dots for the
// current chapter, marks the current level and waves the dots, shows the chapter art, the
// captions and the four reward-chest slots (and runs their timers), and launches the battle of
// the current chapter and level: at once, through the free-trial offer, or with a trial soldier
// won by a rewarded ad. A launch closes the page and the navigation bar and broadcasts
// BATTLE_SCENCE_CREATE, at most once per view however often it is asked.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/PlayerModel.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "ui/framework/BaseWindow.h"
#include "ui/framework/LevelDotTrack.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class ToBattleWindow final : public BaseWindow {
    QV_TYPE(ToBattleWindow)

public:
    static constexpr const char* kNoDotsError = "小点点还没有生成！！！";
    static constexpr const char* kChapterShowPath = "UI/ToBattleWindow/ChapterShow/StageShow";
    // The scales the first and the last dot grow to in a wave.
    static constexpr float kFirstDotAnimeScale = 1.75f;
    static constexpr float kHugeDotAnimeScale = 1.3f;
    // Waits between two waves, in units of the wave span.
    static constexpr float kWavePeriodSpans = 5.0f;
    static constexpr size_t kChestSlotCount = 4;

    ToBattleWindow();

    void Awake(const WindowArgs& args) override;
    void SetUIObject() override;
    void RegisterUIEvent() override;
    void OnEnable(bool openFromNull) override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnDestroy() override;

    // Broadcasts BATTLE_SCENCE_CREATE for the current player's chapter and level.
    static void BroadcastBattleCreate();

    void FillChestBox();
    void RefreshGuanZhu();

    const std::vector<engine::Ref<engine::Transform>>& dots() const { return track.dots(); }

private:
    // The parts of one chest slot, in the slot's child order.
    struct ChestSlot;

    void InitUI();
    void RefreshUI();
    void ShowChapterArt();
    void ShowDotAnime(float time);
    engine::Task DotAnime(float allTime);
    // After layout: scrolls the strip so that the current level is in view.
    engine::Task ScrollToCurLvl();
    void StopChestCountDowns();
    void FillChestSlot(int32_t index, const ChestSlot& slot, bool opening);
    void SetChestReady(int32_t index, const ChestSlot& slot);
    void OpenReadyChest(int32_t index);
    void BeginOpenChest(int32_t index);
    void ToBattle();
    void ToBattleWithPremium();
    void OnPremiumRewarded();
    void ToBattleFunc();

    std::shared_ptr<PlayerModel> curPlayer;
    LevelDotTrack::Parts dotParts;
    LevelDotTrack track;
    std::array<engine::TaskHandle, kChestSlotCount> allCors{};
    float dotAnimeTime = 0.0f;
    float singleDotAnimeTime = 0.0f;
    float dotAnimeScale = 0.0f;
    // Waves shown at once; kept for the whole run, so only the first display waves at once.
    int animeCount = 0;
    engine::Ref<engine::Text> text_worldTitle;
    engine::Ref<engine::Text> text_worldName;
    engine::Ref<engine::Text> text_toBattle;
    engine::Ref<engine::Text> text_toLvl;
    engine::Ref<engine::Button> btn_toBattle;
    engine::Ref<engine::Button> btn_toBattlePremium;
    engine::Ref<engine::Button> btn_toBonus;
    engine::Ref<engine::Button> btn_toGuanzhu;
    engine::Ref<engine::Transform> btnEffect;
    engine::Ref<engine::Transform> rwdContent;
    engine::Ref<engine::Transform> chapterShowRoot;
    // Set by the first launch; a new view clears it.
    bool launching = false;
};
