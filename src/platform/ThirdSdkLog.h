// ThirdSdkLog: the analytics facade. The game hands it events with fixed names and key-value
// parameters; it sends them nowhere but appends each as one JSON line,
// {"event": name, "params": {...}}, to "analytics.jsonl" in the persistent data directory, so
// funnels can be checked. Writing never throws or blocks the caller; a failure is logged.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/RogueBuy.h"

class ThirdSdkLog {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    // The parameters of the rogue pick events.
    struct RogueChooseSoldierProperties {
        int32_t Shibing_id = 0;
        std::string goumai_type;
    };
    struct RogueChooseBuffProperties {
        int32_t Buff_id = 0;
        std::string goumai_type;
    };

    // An event with any payload: an object payload gives the parameters; any other payload is
    // kept as the parameter "payload".
    static void SendEventLog(std::string_view eventName, const nlohmann::json& payload);
    // An event with an object of text keys to values.
    static void SendEventLogDirectly(std::string_view eventName, const nlohmann::json& parameters);
    // A level event, without parameters.
    static void SendEventLogGuanQia(std::string_view eventName);
    static void SendEventRogueChooseSoldier(std::string_view eventName, int32_t soldierId,
                                            RogueBuy way);
    static void SendEventRogueChooseBuff(std::string_view eventName, int32_t buffId, RogueBuy way);
    // The global player properties are not delivered anywhere.
    static void SendGlobalSendProperty() {}
};
