/*
 * Holds the two lookups of GlobalConfig that are defined outside the class: a constant map from
 * window name to template path, and a function that turns a buff type into a sprite path by array
 * position. Neither changes any state, so calls may come in any order once static initialisation
 * is over.
 */
#include "core/data/GlobalConfig.h"

// Built during static initialisation, whose order across source files is not fixed, so no static
// initialiser elsewhere may read it. A window added to WindowName needs its own entry here.
const std::unordered_map<WindowName, std::string> GlobalConfig::windowPath = {
    {WindowName::ConfirmWindow, "CommonUI/Prefabs/Tips/ConfirmWin"},
    {WindowName::SettingPopupWindow, "UI/SettingPopupWindow/SettingPopupWindow"},
    {WindowName::StickWindow, "UI/StickWindow/StickWindow"},
    {WindowName::SoldierWindow, "UI/SoldierWindow/SoldierWindow"},
    {WindowName::SoldierInfoWindow, "UI/SoldierWindow/SoldierInfoWindow"},
    {WindowName::ToBattleWindow, "UI/ToBattleWindow/ToBattleWindow"},
    {WindowName::PerkWindow, "UI/PerkWindow/PerkWindow"},
    {WindowName::RogueChooseWindow, "UI/Battle/RogueChooseWindow"},
    {WindowName::SingleResultWindow, "UI/Battle/SingleResultWindow"},
    {WindowName::ShowModelWindow, "CommonUI/ShowModelWindow"},
    {WindowName::RewardWindow, "CommonUI/RewardWindow"},
    {WindowName::BattleSceneWindow, "UI/Battle/BattleSceneWindow"},
    {WindowName::BattleMainWindow, "UI/Battle/BattleMainWindow"},
    {WindowName::FiveResultWindow, "UI/Battle/FiveResultWindow"},
    {WindowName::FailedResultWindow, "UI/Battle/FailedResultWindow"},
    {WindowName::ChestPreviewWindow, "UI/ChestPreviewWindow/ChestPreviewWindow"},
    {WindowName::FreeTrialWindow, "UI/FreeTrialWindow/FreeTrialWindow"},
    {WindowName::ReforceShowWindow, "UI/Battle/ReforceShowWindow"},
    {WindowName::CommonPopWindow, "UI/Common/CommonPopWindow"},
    {WindowName::VictoryWindow, "UI/Battle/VictoryWindow"},
    {WindowName::RecordWindow, "UI/Battle/RecordWindow"},
    {WindowName::CommonRewardWindow, "UI/Common/CommonRewardWindow"},
    {WindowName::VeryCleanWindow, "UI/Battle/VeryCleanWindow"},
    {WindowName::BonusWindow, "UI/SettingPopupWindow/BonusWindow"},
    {WindowName::GuanZhuWindow, "UI/GuanZhu/GuanZhuWindow"},
};

std::string GlobalConfig::GetBuffIconPath(int32_t buffType) {
    // The position is buffType - 1, so the order is the mapping: type 1 gives BuffIcon10 and type
    // 3 gives BuffIcon02.
    static constexpr std::string_view kIcons[] = {"BuffIcon10", "BuffIcon00", "BuffIcon02",
                                                  "BuffIcon01", "BuffIcon03", "BuffIcon09",
                                                  "BuffIcon07", "BuffIcon05"};
    // With eight icons, types 0 and 9 are both out of range.
    if (buffType < 1 || buffType > static_cast<int32_t>(std::size(kIcons))) return {};
    return "UISprite/PerkWindow/" + std::string(kIcons[buffType - 1]);
}
