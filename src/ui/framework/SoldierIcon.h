// SoldierIcon: the soldier card. A full card (the roster, the details window) shows the quality,
// the level, the chip progress towards the next level with the pulsing arrow when an upgrade is
// affordable, or the unlock condition of a locked soldier, and a red dot on "Bg" while an upgrade
// is affordable or a lucky upgrade runs. A compact card (picks, shops, reward lists) shows the
// name and, when asked, how many of the soldier the battle squad holds. Shown cards listen for
// their soldier's refresh and for gold, chip and level changes.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/ui/Button.h"
#include "ui/framework/Action.h"
#include "ui/framework/BaseIcon.h"

namespace engine {
class Slider;
class VerticalLayoutGroup;
}  // namespace engine
class PlayerModel;
class SoldierModel;

class SoldierIcon : public BaseIcon {
    QV_TYPE(SoldierIcon)

public:
    static constexpr std::string_view kTemplatePath = "UI/SoldierWindow/SoldierIcon";
    static constexpr std::string_view kSpritePrefix = "UISprite/Soldier/SoldierIcon/";

    SoldierIcon(std::shared_ptr<SoldierModel> initInfo, engine::Transform* initParent,
                bool initRogue, Action chooseAct, bool initAct);
    SoldierIcon(std::shared_ptr<SoldierModel> initInfo, engine::Transform* initParent,
                int32_t initType);
    ~SoldierIcon() override;

    void Awake() override;
    void SetUIObject() override;
    void RegisterUIEvent() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void RefreshUI();
    // Takes the model when it is this card's soldier; another soldier's model changes nothing.
    void RefreshUI(SoldierModel* newModel);
    void RefreshUIFromOutside(std::shared_ptr<SoldierModel> newSoldier);
    // The "Bg" button runs `act` (one listener of this kind at a time).
    engine::Button* RandomAct(Action act);
    void RefreshBasicInfo();
    void SetRedDot();

    const std::shared_ptr<SoldierModel>& GetSoldierInfo() const { return soldierInfo; }
    engine::Button* GetBgButton() const { return btn_detailPanel.get(); }

private:
    void AddListeners();
    void RemoveListeners();
    void RefreshCompact();
    void RefreshFull();
    void OnBgClick();
    void StopRedDotCheck();
    engine::Task ShowSquadCount();
    engine::Task RedDotCheck();
    engine::Task RunAfterFrame(Action act);

    std::shared_ptr<SoldierModel> soldierInfo;
    bool roguePanel = false;
    bool activateAddInfo = false;
    std::shared_ptr<PlayerModel> curPlayer;
    Action curChoosenAct;
    Action randomAct;
    int32_t setType = 0;
    engine::TaskHandle redDotCors;
    engine::Ref<engine::Image> img_QualityBg;
    engine::Ref<engine::Image> img_Arrow;
    engine::Ref<engine::Image> imgNew;
    engine::Ref<engine::Text> text_Lvl;
    engine::Ref<engine::Text> text_progress;
    engine::Ref<engine::Text> unlockDesc;
    engine::Ref<engine::Text> unlockPro;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> lockShown;
    engine::Ref<engine::Text> curHadText;
    engine::Ref<engine::Slider> slider_progress;
    engine::Ref<engine::Button> btn_detailPanel;
    engine::Ref<engine::VerticalLayoutGroup> bottomPart;
    // The card's event listeners are registered.
    bool registered = false;
};
