// ChestWindow: what the chest preview and the follow reward share: the chest they were opened
// with, the constants and player read when they open, the widgets of the chest and of their one
// button, and closing.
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

class ChestWindow : public BaseWindow {
public:
    void SetUIObject() override;

protected:
    // Takes the chest from the opening arguments and reads the constants and the player; false
    // when no chest was given.
    bool TakeChest(const WindowArgs& args);
    // Logs that a chest offering a rewarded video appeared.
    static void LogAppear();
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
