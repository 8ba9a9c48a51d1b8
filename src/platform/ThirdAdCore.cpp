/*
 * Looks each placement identifier up in the settings again on every call and passes along a
 * built-in default for it.
 */
#include "platform/ThirdAdCore.h"

#include "engine/app/Settings.h"

std::string ThirdAdCore::RewardId() {
    return engine::Settings::GetString(kRewardIdSetting, "quorvadel-reward");
}

std::string ThirdAdCore::BannerId() {
    return engine::Settings::GetString(kBannerIdSetting, "quorvadel-banner");
}

std::string ThirdAdCore::InterId() {
    return engine::Settings::GetString(kInterIdSetting, "quorvadel-inter");
}
