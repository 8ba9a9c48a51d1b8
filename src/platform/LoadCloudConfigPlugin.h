// LoadCloudConfigPlugin: the loader of the remote configuration, made by
// CloudConfigManager::InitCloudConfig. When it wakes it sets the record to the defaults and
// downloads configUrl: "https://", the host of the setting "remoteConfigHost" (none by default)
// and kConfigPath, with the certificate checked and a time limit, so a stalled download ends as a
// network error and start-up goes on. With no host set it keeps the defaults and continues at
// once (its object stays). On success the first element of the file's "configData" array
// becomes the record. A network or HTTP error, a body that is not a JSON object with a non-empty
// "configData" array of objects, or a time value that does not parse in any element keeps the
// defaults. Either way the start-up continuation runs once and the loader destroys its object.
//
// Every value of an element is read as its text (a number by its JSON text, null as empty); a
// key counts only when present with a non-empty text; keys not listed are ignored; the "&" lists
// keep their empty pieces and at most kMaxListEntries of them.
#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"
#include "platform/CloudConfigData.h"

class LoadCloudConfigPlugin final : public engine::Component {
    QV_TYPE(LoadCloudConfigPlugin)

public:
    static constexpr std::string_view kHostSetting = "remoteConfigHost";
    static constexpr std::string_view kConfigPath = "/Pellimarost/Quorvadel/QuorvadelDouyin.config";
    static constexpr float kTimeLimitSeconds = 10.0f;
    static constexpr size_t kMaxListEntries = 64;

    std::string configUrl;

    LoadCloudConfigPlugin();

    void Awake() override;
    // Runs the start-up continuation, then destroys the loader's object.
    void OnLoadFinish();

    // Fills one record from one element of "configData", key by key in a fixed order. A value of
    // "openRandomBtn" or a switch other than "0" or "1" is logged and ends the filling of this
    // record (no switch is stored then); a time that does not parse is logged and answers false,
    // which fails the whole download.
    static bool SetConfigValue(CloudConfigData& data, const nlohmann::json& json);

private:
    engine::Task LoadCloudConfig();
    // The record of a downloaded file, or nothing after logging why the file cannot be used.
    static std::optional<CloudConfigData> ReadConfig(const std::string& body);
};
