/*
 * Turns a downloaded JSON text into the configuration record. The constructor builds the address,
 * Awake restores the defaults and starts the task, the task waits for the request, ReadConfig
 * checks the shape of the file and SetConfigValue fills one record per array element. The shared
 * record in CloudConfigManager is replaced only after the whole file has been accepted, so a
 * refused file leaves the defaults in place. Two tables pair JSON keys with member pointers, which
 * lets one pair of loops handle the switches and another the times.
 */
#include "platform/LoadCloudConfigPlugin.h"

#include <array>
#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/app/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/tasks/Waits.h"
#include "platform/CloudConfigManager.h"

QV_REGISTER_TYPE(LoadCloudConfigPlugin, engine::Component);

namespace {

constexpr std::string_view kFailed = "加载有错误，使用预设配置，执行下一步";
constexpr std::string_view kBadValue = "传入了错误的类型值 ";

struct SwitchKey {
    std::string_view key;
    bool CloudConfigData::*field;
};
// Row order is the order of checking, so it decides which bad value is logged first. The size is
// written out: raising it without adding a row would leave an entry with an empty key and a null
// member pointer.
constexpr std::array<SwitchKey, 6> kSwitches = {{
    {"fuhuochaping_switch", &CloudConfigData::fuhuochaping_switch},
    {"zhangjiewancheng_switch", &CloudConfigData::zhangjiewancheng_switch},
    {"shangdiangoumai_switch", &CloudConfigData::shangdiangoumai_switch},
    {"guoguanwancheng_switch", &CloudConfigData::guoguanwancheng_switch},
    {"sanxuanyi_switch", &CloudConfigData::sanxuanyi_switch},
    {"banner_switch", &CloudConfigData::banner_switch},
}};

struct TimeKey {
    std::string_view key;
    int32_t CloudConfigData::*field;
};
constexpr std::array<TimeKey, 7> kTimes = {{
    {"fuhuochaping_time", &CloudConfigData::fuhuochaping_time},
    {"zhangjiewancheng_time", &CloudConfigData::zhangjiewancheng_time},
    {"guoguanwancheng_time", &CloudConfigData::guoguanwancheng_time},
    {"shangdiangoumai_time", &CloudConfigData::shangdiangoumai_time},
    {"sanxuanyi_time", &CloudConfigData::sanxuanyi_time},
    {"shicijiange", &CloudConfigData::shicijiange},
    {"dancijiange", &CloudConfigData::dancijiange},
}};

// The text of a key that counts: present, with a text that is not empty. A string is its text,
// null the empty text, any other value its JSON text.
std::optional<std::string> TextOf(const nlohmann::json& element, std::string_view key) {
    const auto it = element.find(key);
    if (it == element.end() || it->is_null()) return std::nullopt;
    // The number 1 and the string "1" both give the text "1" and so turn a switch on, while the
    // JSON value true gives "true", which SwitchOf refuses.
    std::string text = it->is_string() ? it->get<std::string>() : it->dump();
    if (text.empty()) return std::nullopt;
    return text;
}

// The "&"-separated pieces, empty ones included, at most kMaxListEntries of them.
std::vector<std::string> SplitList(std::string_view text, std::string_view key) {
    std::vector<std::string> pieces;
    for (size_t start = 0;;) {
        // Tested before a piece is added, so a list of exactly 64 entries ends at its last piece
        // without the warning, and a 65th entry triggers it.
        if (pieces.size() == LoadCloudConfigPlugin::kMaxListEntries) {
            engine::Log::Warning("Remote configuration: \"" + std::string(key) +
                                 "\" lists more than " +
                                 std::to_string(LoadCloudConfigPlugin::kMaxListEntries) +
                                 " entries; the rest are left out");
            break;
        }
        const size_t end = text.find('&', start);
        // On the last piece end is npos, and the oversized length is cut by substr to what
        // remains. "a&&b" gives "a", an empty piece and "b"; "a&" gives "a" and an empty piece.
        pieces.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return pieces;
}

// Compares the whole text without trimming, unlike Int32Of: " 1" and "01" are both refused.
std::optional<bool> SwitchOf(std::string_view text) {
    if (text == "0") return false;
    if (text == "1") return true;
    return std::nullopt;
}

// A signed 32-bit decimal integer, with an optional sign and white space around it.
std::optional<int32_t> Int32Of(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    // std::from_chars reads a minus sign but not a plus sign, so the plus is removed by hand.
    const bool plus = text.front() == '+';
    if (plus) text.remove_prefix(1);
    // After a plus a digit must follow. Without this test "+-5" would lose its plus and be read as
    // -5.
    if (plus && (text.empty() || text.front() < '0' || text.front() > '9')) return std::nullopt;
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // Both tests are needed: "2147483648" sets the out-of-range error, while "12.5" parses as 12
    // without an error but stops at the point, short of the end.
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

void LogBadValue(std::string_view key) {
    engine::Log::Error(std::string(kBadValue) + std::string(key));
}

}  // namespace

LoadCloudConfigPlugin::LoadCloudConfigPlugin() {
    const std::string host = engine::Settings::GetString(kHostSetting);
    // With no host configUrl stays empty, which Awake takes as the sign to skip the download.
    if (!host.empty()) configUrl = "https://" + host + std::string(kConfigPath);
}

void LoadCloudConfigPlugin::Awake() {
    // Done before either path is chosen, so the failure paths need not restore anything and a
    // record from an earlier load does not survive.
    CloudConfigManager::configData = CloudConfigData{};
    if (configUrl.empty()) {
        engine::Log::Info("Remote configuration: no host is set; the defaults stay");
        // The exchange empties the shared field before the call. The continuation therefore cannot
        // run a second time, and if it calls InitCloudConfig itself, the newly stored one is not
        // wiped afterwards.
        if (const auto callback = std::exchange(CloudConfigManager::finishCallback, {})) callback();
        return;
    }
    StartTask(LoadCloudConfig(), "LoadCloudConfig");
}

void LoadCloudConfigPlugin::OnLoadFinish() {
    if (const auto callback = std::exchange(CloudConfigManager::finishCallback, {})) callback();
    // Comes after the continuation, so the loader's object has not yet been handed to Destroy
    // while that runs.
    engine::Object::Destroy(&gameObject());
}

engine::Task LoadCloudConfigPlugin::LoadCloudConfig() {
    // The coroutine keeps its own shared reference, so the request lives through all the waits
    // below.
    const std::shared_ptr<engine::WebRequest> request =
        engine::WebRequest::Get(configUrl, kTimeLimitSeconds);
    while (!request->isDone()) co_await engine::EndOfFrame{};
    // The error is checked first, so the body of a failed request is not parsed.
    if (!request->error().empty()) {
        engine::Log::Warning("Remote configuration: " + request->error());
        engine::Log::Warning(kFailed);
    } else if (std::optional<CloudConfigData> record = ReadConfig(request->text())) {
        CloudConfigManager::configData = std::move(*record);
        engine::Log::Info("加载无错误，完成加载，执行下一步");
    } else {
        engine::Log::Warning(kFailed);
    }
    // All three outcomes meet here, so start-up goes on whether or not the record was replaced.
    OnLoadFinish();
}

std::optional<CloudConfigData> LoadCloudConfigPlugin::ReadConfig(const std::string& body) {
    // Returns std::nullopt, which converts to the empty result, so each check can log and leave in
    // one statement.
    const auto fail = [](std::string_view why) {
        engine::Log::Warning("Remote configuration: " + std::string(why));
        return std::nullopt;
    };
    // The last argument turns parse exceptions off; bad text gives a discarded value instead,
    // which has to be tested before the value is used.
    const nlohmann::json root = nlohmann::json::parse(body, nullptr, false);
    if (root.is_discarded()) return fail("the file is not JSON");
    if (!root.is_object()) return fail("the file is not a JSON object");
    const auto elements = root.find("configData");
    if (elements == root.end() || !elements->is_array()) return fail("no \"configData\" array");
    if (elements->empty()) return fail("the \"configData\" array is empty");
    std::optional<CloudConfigData> first;
    for (const nlohmann::json& element : *elements) {
        if (!element.is_object()) return fail("an element of \"configData\" is not an object");
        CloudConfigData record;
        if (!SetConfigValue(record, element)) return std::nullopt;
        // Later elements are still read in full, then dropped. Apart from log lines their one
        // effect is refusal: a second element with "shicijiange" set to "abc" fails the file even
        // when the first is good.
        if (!first) first = std::move(record);
    }
    return first;
}

bool LoadCloudConfigPlugin::SetConfigValue(CloudConfigData& data, const nlohmann::json& json) {
    if (const auto text = TextOf(json, "topics")) data.topics = SplitList(*text, "topics");
    if (auto text = TextOf(json, "shareTitle")) data.shareTitle = std::move(*text);
    if (const auto text = TextOf(json, "openRandomBtn")) {
        const std::optional<bool> value = SwitchOf(*text);
        if (!value) {
            LogBadValue("openRandomBtn");
            // Answers true, so the record still counts: topics and shareTitle keep what was read,
            // while bgmList, the switches and the times stay at their defaults.
            return true;
        }
        data.openRandomBtn = *value;
    }
    if (const auto text = TextOf(json, "bgmList")) data.bgmList = SplitList(*text, "bgmList");

    // Parsed into a side array first and stored in a second loop, so a bad fifth switch also
    // leaves the first four at their defaults.
    std::array<std::optional<bool>, kSwitches.size()> switches;
    for (size_t i = 0; i < kSwitches.size(); ++i) {
        const auto text = TextOf(json, kSwitches[i].key);
        if (!text) continue;
        switches[i] = SwitchOf(*text);
        if (!switches[i]) {
            LogBadValue(kSwitches[i].key);
            // Leaves before the times are read, so a malformed time in the same element goes
            // unnoticed and does not fail the file.
            return true;
        }
    }
    for (size_t i = 0; i < kSwitches.size(); ++i) {
        // An empty slot means the key was absent or blank; the default stays.
        if (switches[i]) data.*kSwitches[i].field = *switches[i];
    }

    std::array<std::optional<int32_t>, kTimes.size()> times;
    for (size_t i = 0; i < kTimes.size(); ++i) {
        const auto text = TextOf(json, kTimes[i].key);
        if (!text) continue;
        times[i] = Int32Of(*text);
        if (!times[i]) {
            LogBadValue(kTimes[i].key);
            // Unlike a bad switch, this makes ReadConfig drop everything, including the fields
            // already filled in this record.
            return false;
        }
    }
    for (size_t i = 0; i < kTimes.size(); ++i) {
        if (times[i]) data.*kTimes[i].field = *times[i];
    }
    return true;
}
