// FreeTrialWindow: the offer the chapter page makes before a battle while no trial soldier is in
// use. It shows one soldier and, for a rewarded video, adds it to the coming battle as the trial
// soldier; for a premium soldier it also shows the watches still missing to unlock it for good,
// and the watch made here counts toward them. Declining starts the battle without it.
//
// Opened with (std::shared_ptr<SoldierModel> soldier, int32_t type); the buttons work for type 1.
#pragma once

#include <cstdint>
#include <memory>

#include "core/data/PlayerModel.h"
#include "core/data/SoldierModel.h"
#include "engine/core/Ref.h"
#include "ui/framework/BaseWindow.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

class FreeTrialWindow final : public BaseWindow {
    QV_TYPE(FreeTrialWindow)

public:
    static constexpr const char* kSoldierIconPath = "UISprite/Soldier/SoldierIcon/";
    static constexpr int32_t kRemainTextId = 11102;
    static constexpr int32_t kOfferType = 1;

    FreeTrialWindow();

    void Awake(const WindowArgs& args) override;
    void SetUIObject() override;

private:
    // Ad watches that unlock the offered soldier for good (0 when its row names none).
    int32_t WatchesToUnlock() const;
    void SetProgress();
    void InitUI();
    void ToBattleWithPremium();
    void TakeTrialSoldier();
    void ToBattleFunc();

    std::shared_ptr<SoldierModel> soldierInfo;
    int32_t type = 0;
    std::shared_ptr<PlayerModel> curPlayer;
    engine::Ref<engine::Image> soldierImg;
    engine::Ref<engine::Text> soldierName;
    engine::Ref<engine::Text> desc;
    engine::Ref<engine::Transform> progress;
    engine::Ref<engine::Button> btnGet;
    engine::Ref<engine::Button> btnGiveUp;
    // Set by the first launch; a new view clears it.
    bool launching = false;
};
