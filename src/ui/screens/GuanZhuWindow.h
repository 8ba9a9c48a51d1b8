// GuanZhuWindow: the follow reward: a gold chest, shown as the chest preview shows one, for
// following the game's account on the short-video platform. Its button asks the follow facade
// to follow; a success opens the chest at once and marks the reward as taken, a failure closes.
//
// The reward is taken at most once: a success finds the mark already set and only closes, and
// the mark is set before the chest is granted.
//
// Opened with (std::shared_ptr<RewardChestInfo> chest).
#pragma once

#include <memory>

#include "core/data/PlayerModel.h"
#include "core/data/RewardChestInfo.h"
#include "core/data/Table_Constvar.h"
#include "engine/core/Ref.h"
#include "ui/framework/BaseWindow.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

class GuanZhuWindow final : public BaseWindow {
    QV_TYPE(GuanZhuWindow)

public:
    GuanZhuWindow();

    void Awake(const WindowArgs& args) override;
    void SetUIObject() override;

    void InitUI();
    // The follow facade's answers.
    void Success();
    void Fail();

private:
    void CloseView();

    std::shared_ptr<Table_Constvar> curCV;
    std::shared_ptr<RewardChestInfo> curRwdInfo;
    std::shared_ptr<PlayerModel> curPlayer;
    engine::Ref<engine::Image> chestImg;
    engine::Ref<engine::Button> GetInstantly;
    engine::Ref<engine::Text> numCard;
    engine::Ref<engine::Text> numGold;
    engine::Ref<engine::Transform> diaWay;
    engine::Ref<engine::Transform> adWay;
};
