// VeryCleanWindow: the take-all shop of a shop stop, a battle pop-up with one button that gives
// everything on offer at once and charges nothing. Opened with (int type, Action onClose):
//
//   type 0: the whole squad changes its weapon to soldier kind 1001; no cards
//   type 1: the three buffs 9, 12 and 15, shown as cards
//
// The squad stands while the window is up. One press grants once and closes; the close action
// (empty for none) runs once, when the view is destroyed.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/Table_Buff.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "ui/framework/Action.h"
#include "ui/framework/BaseWindow.h"
#include "ui/framework/BuffIcon.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

class VeryCleanWindow final : public BaseWindow {
    QV_TYPE(VeryCleanWindow)

public:
    static constexpr int32_t kWeaponType = 0;
    static constexpr int32_t kWeaponSoldierId = 1001;
    static constexpr std::array<int32_t, 3> kBuffIds = {9, 12, 15};
    static constexpr int32_t kWeaponTitleText = 1045;
    static constexpr int32_t kBuffsTitleText = 1070;
    static constexpr int32_t kButtonText = 1046;
    // Follows the button's text: the price it was worth, never charged.
    static constexpr const char* kButtonPrice = ":999 <color=#FFA636><size=40>10</size></color>";

    VeryCleanWindow();

    void Awake(const WindowArgs& args) override;
    void SetUIObject() override;
    void RegisterUIEvent() override;
    void OnEnable(bool openFromNull) override;
    void OnDestroy() override;

    const std::vector<std::unique_ptr<BuffIcon>>& cards() const { return allBuffIcons; }

private:
    // Builds the cards of the offered buffs.
    void VeryCleanUI();
    // The button: grants the offer once and closes the window.
    void BuyAll();
    // Re-enables the cards' layout at the end of the frame, so it is rebuilt once with them.
    static engine::Task RebuildLayout(engine::Ref<engine::Transform> panel);

    int32_t type = 0;
    std::vector<std::unique_ptr<BuffIcon>> allBuffIcons;
    std::vector<Table_Buff> allBuff;
    Action closeCallBack;
    engine::Ref<engine::Button> buyAll;
    engine::Ref<engine::Transform> selectRwds;
    engine::Ref<engine::Text> titleText;
    // The offer has been granted: a second press (or one during the close) grants nothing.
    bool taken = false;
};
