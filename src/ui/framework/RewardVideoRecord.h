// RewardVideoRecord: the three analytics records of a rewarded-video offer, each naming the offer
// by its tag: the offer shown, the video asked for, and the video watched to the end.
#pragma once

#include <string_view>

class RewardVideoRecord {
public:
    // "appear_reward_video" with "Zhanshi_guangao" = "zhanshi_" + tag.
    static void Appear(std::string_view tag);
    // "show_reward_video" with "Laqi_guanggao" = "Laqi_" + tag.
    static void Show(std::string_view tag);
    // "complete_reward_video" with "kanwan_guanggao" = "kanwan_" + tag.
    static void Complete(std::string_view tag);
};
