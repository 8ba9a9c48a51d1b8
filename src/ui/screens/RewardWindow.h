// RewardWindow: the presentation of an opened chest, whose contents were granted before it
// opened. The view shows the chest model of its kind through its render camera; a tap on it plays
// the opening and, about one and a half openings later, shows the item cards and the buttons. A
// silver chest offers, 45 times in 100, to triple the reward for a rewarded video: the contents
// are granted twice more, once however often the video's end is reported, and the tripled list
// shows in the common reward window.
//
// Opened with (std::vector<ItemModel> items, int32_t chestType): 0 silver, any other gold.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/ItemModel.h"
#include "core/data/PlayerModel.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "ui/framework/BaseWindow.h"

class ItemIcon;

namespace engine {
class Animator;
class Button;
class Transform;
}  // namespace engine

class RewardWindow final : public BaseWindow {
    QV_TYPE(RewardWindow)

public:
    // Out of 100 draws, those below this offer the triple.
    static constexpr int32_t kTribleOdds = 45;
    static constexpr int32_t kTribleTextId = 1038;
    static constexpr int32_t kTribleFontSize = 32;
    static constexpr int32_t kCollectTextId = 11202;
    static constexpr int32_t kCollectFontSize = 45;
    // The opening's "Die" clip plays for this many clip lengths before the items show.
    static constexpr float kOpenWaitClips = 1.5f;
    static constexpr const char* kShowSound = "ChestShow";
    static constexpr const char* kOpenSound = "ChestOpen";
    static constexpr const char* kGoldSound = "ChestGetGold";

    RewardWindow();
    ~RewardWindow() override;

    void Awake(const WindowArgs& args) override;
    void SetUIObject() override;
    void OnDestroy() override;

    void InitUI();
    // The tap on the chest: plays its opening once, then shows the items and the buttons.
    void DelayShowPart();
    // A silver chest and a draw below kTribleOdds.
    bool IsTrible() const;

private:
    // The index under chestRoot of this kind's model.
    int32_t ChestIndex() const { return chestType == 0 ? 0 : 1; }
    void CloseView();
    void WatchTribleAd();
    void OnTribleAdWatched();
    engine::Task TriggerOpening(engine::Ref<engine::Animator> animator);
    engine::Task ShowRewards(float waitSeconds);

    std::vector<ItemModel> allRwds;
    std::vector<std::unique_ptr<ItemIcon>> allIcons;
    int32_t chestType = 0;
    bool isTrible = false;
    std::shared_ptr<PlayerModel> curPlayer;
    engine::Ref<engine::Button> btnDoubleRwd;
    engine::Ref<engine::Button> btnReturn;
    engine::Ref<engine::Button> OpenChest;
    engine::Ref<engine::Transform> rwdRoot;
    engine::Ref<engine::Transform> chestRoot;
    // Set once this view's triple reward is granted.
    bool tribleGranted = false;
};
