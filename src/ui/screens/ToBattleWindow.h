// ToBattleWindow: the chapter page behind the battle tab. Builds the strip of level dots for the
// current chapter, marks the current level, shows the chapter art and the captions, and launches
// the battle of the current chapter and level: it closes itself and the navigation bar and
// broadcasts BATTLE_SCENCE_CREATE, at most once per view however often it is asked.
#pragma once

#include <memory>
#include <vector>

#include "core/data/PlayerModel.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "ui/framework/BaseWindow.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class ToBattleWindow final : public BaseWindow {
    QV_TYPE(ToBattleWindow)

public:
    static constexpr const char* bigWDotRes = "UISprite/ToBattleWindow/NewSeries/normalChestLvl";
    static constexpr const char* bigYDotRes = "UISprite/ToBattleWindow/NewSeries/normalBigFinish";
    static constexpr const char* bigGDotRes = "UISprite/ToBattleWindow/NewSeries/curBigLvl";
    static constexpr const char* smallWDotRes = "UISprite/ToBattleWindow/NewSeries/normal";
    static constexpr const char* smallYDotRes = "UISprite/ToBattleWindow/NewSeries/normalFinish";
    static constexpr const char* smallGDotRes = "UISprite/ToBattleWindow/NewSeries/curBigLvl";
    static constexpr const char* kNoDotsError = "小点点还没有生成！！！";
    static constexpr const char* kChapterShowPath = "UI/ToBattleWindow/ChapterShow/StageShow";

    ToBattleWindow();

    void Awake(const WindowArgs& args) override;
    void SetUIObject() override;
    void RegisterUIEvent() override;
    void OnEnable(bool openFromNull) override;
    void OnDestroy() override;

    // Broadcasts BATTLE_SCENCE_CREATE for the current player's chapter and level.
    static void BroadcastBattleCreate();

    const std::vector<engine::Ref<engine::Transform>>& dots() const { return newDots; }

private:
    void InitUI();
    void RefreshUI();
    void RefreshDots();
    void ShowChapterArt();
    void RefreshGuanZhu();
    void ToBattle();
    void ToBattleFunc();

    std::shared_ptr<PlayerModel> curPlayer;
    std::vector<engine::Ref<engine::Transform>> newDots;
    std::vector<engine::Ref<engine::Transform>> newBigDots;
    // Set by the first launch; a new view clears it.
    bool launching = false;
    engine::Ref<engine::Text> text_worldTitle;
    engine::Ref<engine::Text> text_worldName;
    engine::Ref<engine::Text> text_toBattle;
    engine::Ref<engine::Text> text_toLvl;
    engine::Ref<engine::Button> btn_toBattle;
    engine::Ref<engine::Button> btn_toBattlePremium;
    engine::Ref<engine::Button> btn_toBonus;
    engine::Ref<engine::Button> btn_toGuanzhu;
    engine::Ref<engine::Transform> btnEffect;
    engine::Ref<engine::Transform> dotContent;
    engine::Ref<engine::Transform> smallDotOri;
    engine::Ref<engine::Transform> bigDotOri;
    engine::Ref<engine::Transform> hugeDot;
    engine::Ref<engine::Transform> firstDot;
    engine::Ref<engine::Transform> rwdContent;
    engine::Ref<engine::RectTransform> sign;
    engine::Ref<engine::Transform> chapterShowRoot;
};
