// PerkWindow: the perk tab of the navigation bar. It shows the player's four combat stats, the
// levels of the five perks (health, fire rate, attack, move speed, rank) and the rank badge, and
// one upgrade button: each press pays the gold price of the player's level and raises a perk
// drawn at random among those below their cap. With too little gold a rewarded video offers
// gold. The outfit tab only shows a tip.
//
// Nothing is charged when no perk can rise, and a level the price table has no row for counts
// as every perk at its cap. Each raised perk's stat pops and glows for a moment; at most one such
// animation runs per perk, and a closing view ends them at their rest state.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/data/PlayerModel.h"
#include "core/data/Table_Perk.h"
#include "core/data/Table_Perkup.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/tween/Tween.h"
#include "ui/framework/BaseWindow.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

class PerkWindow final : public BaseWindow {
    QV_TYPE(PerkWindow)

public:
    // The perk indices of the player model's perk list.
    enum Perk : int32_t { kHp = 0, kFireRate = 1, kAtk = 2, kMoveSpd = 3, kRank = 4 };
    // The rank badge of a rank level: this path followed by the level in decimal.
    static constexpr const char* kRankIconPath = "UISprite/PerkWindow/BuffIcon04_0";
    static constexpr const char* kLvlUpSound = "PerkLvlup";

    PerkWindow();

    void Awake(const WindowArgs& args) override;
    void SetUIObject() override;
    void RegisterUIEvent() override;
    void OnEnable(bool openFromNull) override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnDisable() override;

    // Shows the stats, the perk levels and the badge; `addIdx` is the perk just raised, whose
    // stat is animated, or -1.
    void RefreshUI(int32_t addIdx);
    void RefreshBtnStatus();
    void RefreshRedDot();
    void UpgradePerks();
    void PlayPerkAnime(int32_t addIdx);
    void TextAnime(int32_t id);

private:
    // The price row of the player's level, or null (logged) past the end of the table.
    const Table_Perkup* CurPriceRow() const;
    // The perks below their cap, in index order.
    std::vector<int32_t> UpgradeCandidates() const;
    // No perk can rise, or there is no price row (`priceRow` null).
    bool AllMaxed(const Table_Perkup* priceRow) const;
    // The "Image/PerksLevelUp" effect of perk `index` in "PerkDisplay", or null.
    engine::Transform* LevelUpEffect(int32_t index) const;
    engine::Text* StatText(int32_t id) const;
    // Ends the stat animation of perk `id` at its rest scale and stops its wait.
    void StopTextAnime(int32_t id);
    void OnPerkToggle(bool isOn);
    void OnOutfitToggle(bool isOn);
    void WatchGoldAd();
    void OnGoldAdRewarded();
    // After the stat animation: the text turns white and the button comes back below the cap.
    engine::Task WaitAnime(engine::Ref<engine::Text> text);
    // Shows the effect again after the end of the frame, which restarts it.
    static engine::Task ShowEffectAfterFrame(engine::Ref<engine::Transform> effect);

    std::shared_ptr<PlayerModel> curPlayer;
    std::vector<std::shared_ptr<Table_Perkup>> perkPriceCfg;
    std::vector<std::shared_ptr<Table_Perk>> perkCfg;
    int32_t maxLvl = 0;
    engine::Ref<engine::Transform> perkPart;
    engine::Ref<engine::Transform> outfitPart;
    engine::Ref<engine::Toggle> toggle_Perk;
    engine::Ref<engine::Toggle> toggle_Outfit;
    engine::Ref<engine::Text> text_chaAtk;
    engine::Ref<engine::Text> text_chaHp;
    engine::Ref<engine::Text> text_chaAtkSpd;
    engine::Ref<engine::Text> text_chaSpd;
    engine::Ref<engine::Text> text_lvlHp;
    engine::Ref<engine::Text> text_lvlFireRate;
    engine::Ref<engine::Text> text_lvlAtk;
    engine::Ref<engine::Text> text_moveSpd;
    engine::Ref<engine::Text> text_rank;
    engine::Ref<engine::Text> text_needGold;
    engine::Ref<engine::Text> text_adGetGold;
    engine::Ref<engine::Text> text_upgrade;
    engine::Ref<engine::Button> btn_Upgrade;
    engine::Ref<engine::Button> adBtnGold;
    engine::Ref<engine::Image> rankImg;
    engine::Ref<engine::Image> upperRankImg;
    engine::Ref<engine::Text> upperRankText;
    std::vector<engine::Ref<engine::RectTransform>> Layouts;
    std::map<int32_t, engine::Tween> curTweeners;
    std::map<int32_t, engine::TaskHandle> curCors;
};
