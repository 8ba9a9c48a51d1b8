// FiveResultWindow: the result of a chapter's milestone level (every fifth level outside chapter
// 1). When shown it pays the level's gold, stores the chest (gold at the chapter's last level,
// silver otherwise) in the first free slot, counts the kills and gold into the battle and
// advances the player's level, all before any press; it then shows the chapter's level track, the
// totals and the chest. When every slot is taken, a rewarded video opens the chest at once. Either
// button leaves the battle for the chapter page, once however often it is pressed.
//
// Opened with one int32_t: the battle's collected coins divided by 3.
#pragma once

#include <cstdint>
#include <memory>

#include "core/data/PlayerModel.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"
#include "ui/framework/BaseWindow.h"
#include "ui/framework/LevelDotTrack.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class FiveResultWindow final : public BaseWindow {
    QV_TYPE(FiveResultWindow)

public:
    static constexpr const char* kGoldChestRes = "UISprite/ToBattleWindow/icon_chest01";
    static constexpr const char* kSilverChestRes = "UISprite/ToBattleWindow/icon_chest00";
    static constexpr const char* kNoDotsError = "小点点还没有生成！！！";
    static constexpr int32_t kGoldChestType = 1;
    static constexpr int32_t kSilverChestType = 0;

    FiveResultWindow();

    void Awake(const WindowArgs& args) override;
    void SetUIObject() override;
    void RegisterUIEvent() override;
    void OnEnable(bool openFromNull) override;
    void OnDestroy() override;

    const LevelDotTrack& track() const { return newDots; }

private:
    void BuildTrack();
    // Writes the gold, the chest, the kills and the level step to the player.
    void SettleResult();
    void ShowResult();
    void ShowChest();
    // After layout: the track centred on the level just played.
    engine::Task ScrollTrack();
    void OpenChestByAd();
    void OnChestAdRewarded();
    // Back to the chapter page: the battle torn down, this window closed, the page and the bar
    // opened. Runs once per view.
    void BackToChapterPage();

    std::shared_ptr<PlayerModel> curPlayer;
    LevelDotTrack newDots;
    int32_t battleGold = 0;
    int32_t battleKillNum = 0;
    int32_t curLvlKillNum = 0;
    int32_t curLvl = 0;
    int32_t curChap = 0;
    int32_t curChestType = kSilverChestType;
    bool isChestFull = false;
    LevelDotTrack::Parts trackParts;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> text_Gold;
    engine::Ref<engine::Text> text_Kill;
    engine::Ref<engine::Transform> notEnoughDesc;
    engine::Ref<engine::Image> chestImg;
    engine::Ref<engine::Image> banImg;
    engine::Ref<engine::Text> chestName;
    engine::Ref<engine::Button> btn_ad;
    engine::Ref<engine::Button> btn_normal;
    // Set by the first way out; a new view clears it.
    bool leaving = false;
};
