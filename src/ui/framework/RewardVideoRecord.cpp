/*
 * Each record is one event with a single key, whose value is a fixed prefix joined to the tag; all
 * three go through Send.
 */
#include "ui/framework/RewardVideoRecord.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/ThirdSdkLog.h"

namespace {
void Send(std::string_view event, const char* key, std::string_view prefix, std::string_view tag) {
    // For the tag "shop", Complete sends "kanwan_guanggao" = "kanwan_shop". The views are turned
    // into strings first so that + can join them.
    ThirdSdkLog::SendEventLogDirectly(event, {{key, std::string(prefix) + std::string(tag)}});
}
}  // namespace

void RewardVideoRecord::Appear(std::string_view tag) {
    Send("appear_reward_video", "Zhanshi_guangao", "zhanshi_", tag);
}

void RewardVideoRecord::Show(std::string_view tag) {
    Send("show_reward_video", "Laqi_guanggao", "Laqi_", tag);
}

void RewardVideoRecord::Complete(std::string_view tag) {
    Send("complete_reward_video", "kanwan_guanggao", "kanwan_", tag);
}
