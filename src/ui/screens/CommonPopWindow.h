// CommonPopWindow: the offer pop-up of the floating bubble: a text, the reward's picture and
// amount, a button that takes the reward once and one that asks for a rewarded video. Opened with
// (int type, AdStrengthenStruct); only type 1 is used. Each button runs its action once and
// closes the pop-up; a video the ad button asks for plays after the pop-up is gone.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "ui/framework/Action.h"
#include "ui/framework/BaseWindow.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class CommonPopWindow final : public BaseWindow {
    QV_TYPE(CommonPopWindow)

public:
    // The open type of the bubble's offer.
    static constexpr int32_t kAdStrengthenType = 1;
    static constexpr const char* kGoldIconPath = "UISprite/StickWindow/icon_gold";
    // Gold is shown as a stack of coins rather than the bubble's single coin.
    static constexpr const char* kGoldStackPath = "UISprite/Common/goldStack";

    // The open data of type 1.
    struct AdStrengthenStruct {
        std::string contentText;
        int32_t itemNum = 0;
        std::string imgRes;
        // The normal button's action, and the ad button's.
        Action act1;
        Action act2;
    };

    CommonPopWindow();

    // Takes (int32_t type, AdStrengthenStruct).
    void Awake(const WindowArgs& args) override;
    void OnEnable(bool openFromNull) override;
    void SetUIObject() override;
    void RegisterUIEvent() override;

private:
    void ShowAdStrengthen();
    // Runs `act` once (it is cleared first) and closes the pop-up.
    void RunAndClose(Action& act);

    int32_t type = 0;
    AdStrengthenStruct adSStruct;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::Button> adBtn;
    engine::Ref<engine::Button> normalBtn;
    engine::Ref<engine::Image> img_Rwd;
};
