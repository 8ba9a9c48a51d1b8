// ChestPreviewWindow: the preview of a chest in one of the chapter page's slots: its picture, the
// range of chips and the gold it holds, and one button. A chest whose timer has run out opens for
// free; any other opens at once, for diamonds or for a rewarded video, the way drawn once per slot
// and kept by the player model.
//
// The button acts only on the previewed chest: it looks the slot up again at the tap and at a
// video's end, closes when the slot holds another chest or none, and reads the timer anew, so a
// chest that became ready meanwhile opens for free. Each view opens its chest at most once.
//
// Opened with (std::shared_ptr<RewardChestInfo> chest).
#pragma once

#include <cstdint>

#include "ui/screens/ChestWindow.h"
#include "ui/screens/chestOpen.h"

class ChestPreviewWindow final : public ChestWindow {
    QV_TYPE(ChestPreviewWindow)

public:
    // Diamonds an instant opening costs.
    static constexpr int32_t kDiamondPrice = 5;
    static constexpr const char* kSilverChestImg = "UISprite/ToBattleWindow/icon_chest00";
    static constexpr const char* kGoldChestImg = "UISprite/ToBattleWindow/icon_chest01";
    // The chips a chest grants: 2 draws of 3 to 5 for silver, 3 draws of 3 to 6 for gold.
    static constexpr const char* kSilverChipRange = "6-10";
    static constexpr const char* kGoldChipRange = "9-18";

    ChestPreviewWindow();

    void Awake(const WindowArgs& args) override;

    void InitUI();

private:
    // The chest's timer has started and run out.
    bool IsReady() const;
    // The previewed chest is still the one in its slot.
    bool IsStillHeld() const;
    void OnGetInstantly();
    void OnAdWatched();
    // Opens the chest the way it took (by its timer or at once) and closes the view.
    void Opened(chestOpen openWay);

    // The slot's instant way as the view shows it: 0 diamonds, any other an ad.
    int32_t way = -1;
    // Set once the view has opened its chest.
    bool opened = false;
};
