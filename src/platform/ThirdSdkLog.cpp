/*
 * Turns game events into lines of a local log. Each sender reduces its arguments to a name and a
 * JSON value, and Append opens the file, adds one line and closes it on return, so no handle is
 * kept between calls.
 */
#include "platform/ThirdSdkLog.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/log/Log.h"

namespace {
void Append(std::string_view eventName, const nlohmann::json& parameters) noexcept {
    try {
        // A braced list of pairs that start with a string becomes a JSON object here, not an
        // array.
        const nlohmann::json line{{"event", eventName}, {"params", parameters}};
        const std::filesystem::path& dir = engine::Application::persistentDataPath();
        // The error code keeps this call from throwing; a directory that is really missing shows
        // up when the stream fails below.
        std::error_code ignored;
        std::filesystem::create_directories(dir, ignored);
        const std::filesystem::path path = dir / ThirdSdkLog::kFileName;
        std::ofstream out(path, std::ios::app | std::ios::binary);
        // Indent -1 keeps the record on one line, and the replace handler substitutes invalid
        // UTF-8 where dump would otherwise throw.
        out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        if (!out) engine::Log::Warning("Analytics event could not be written to " + path.string());
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Analytics event could not be written: ") + e.what());
    }
}
}  // namespace

void ThirdSdkLog::SendEventLog(std::string_view eventName, const nlohmann::json& payload) {
    // A payload of 7 is written as "params": {"payload": 7}.
    Append(eventName, payload.is_object() ? payload : nlohmann::json{{"payload", payload}});
}

void ThirdSdkLog::SendEventLogDirectly(std::string_view eventName,
                                       const nlohmann::json& parameters) {
    Append(eventName, parameters);
}

void ThirdSdkLog::SendEventLogGuanQia(std::string_view eventName) {
    Append(eventName, nlohmann::json::object());
}

void ThirdSdkLog::SendEventRogueChooseSoldier(std::string_view eventName, int32_t soldierId,
                                              RogueBuy way) {
    const RogueChooseSoldierProperties record{soldierId, std::string(RogueBuyName(way))};
    Append(eventName, {{"Shibing_id", record.Shibing_id}, {"goumai_type", record.goumai_type}});
}

void ThirdSdkLog::SendEventRogueChooseBuff(std::string_view eventName, int32_t buffId,
                                           RogueBuy way) {
    const RogueChooseBuffProperties record{buffId, std::string(RogueBuyName(way))};
    Append(eventName, {{"Buff_id", record.Buff_id}, {"goumai_type", record.goumai_type}});
}
