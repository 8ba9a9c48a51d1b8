// CloudConfigData: the remote configuration: the interstitial switch and minimum gap of each ad
// moment, the gaps between interstitials, the banner switch, whether ad and normal buttons swap
// places at random, and share texts. A fresh record holds the defaults: every switch off, every
// gap 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CloudConfigData {
public:
    // The game's display title, the default topic.
    static constexpr std::string_view kDisplayTitle = "Quorvadel";

    std::string shareTitle = "滑动手指，进攻敌方城堡";
    std::vector<std::string> topics{std::string(kDisplayTitle)};
    bool openRandomBtn = false;
    std::vector<std::string> bgmList;
    bool banner_switch = false;
    bool fuhuochaping_switch = false;
    bool zhangjiewancheng_switch = false;
    bool guoguanwancheng_switch = false;
    bool shangdiangoumai_switch = false;
    bool sanxuanyi_switch = false;
    int32_t fuhuochaping_time = 0;
    int32_t zhangjiewancheng_time = 0;
    int32_t guoguanwancheng_time = 0;
    int32_t shangdiangoumai_time = 0;
    int32_t sanxuanyi_time = 0;
    int32_t shicijiange = 0;
    int32_t dancijiange = 0;

    bool operator==(const CloudConfigData&) const = default;
};
