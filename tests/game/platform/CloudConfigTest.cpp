// The remote configuration: how one element fills a record, and the download at the end of
// start-up from a local HTTPS server: a served file changes the ad switches and gaps, and every
// failure (HTTP errors, bad files, an untrusted certificate, a stall) keeps the defaults and
// still continues start-up once.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "core/services/SingletonRegistry.h"
#include "engine/app/Settings.h"
#include "engine/net/SilentServer.h"
#include "engine/net/TlsServer.h"
#include "engine/net/WebRequestQueue.h"
#include "platform/CloudConfigManager.h"
#include "platform/LoadCloudConfigPlugin.h"
#include "support/EngineTest.h"

namespace {

using engine::LogLevel;
using nlohmann::json;

constexpr const char* kFailed = "加载有错误，使用预设配置，执行下一步";
constexpr const char* kFile = "Pellimarost/Quorvadel/QuorvadelDouyin.config";

// The configuration record and the loader outlive a single test, so the singletons are reset on
// the way in and on the way out.
class CloudConfigTest : public testing_support::EngineTest {
protected:
    CloudConfigTest() { SingletonRegistry::ResetAll(); }
    ~CloudConfigTest() override {
        SingletonRegistry::ResetAll();
        engine::Settings::Reload();
    }

    void SetHost(const std::string& host) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Reload reads it. The file is rewritten whole, leaving the host as its only setting.
        std::ofstream(dataDir() / engine::Settings::kFileName)
            << json{{LoadCloudConfigPlugin::kHostSetting, host}}.dump();
        engine::Settings::Reload();
    }

    // Runs the download as start-up does until its continuation has run, with short pauses so
    // the transfer gets real time; answers how often the continuation ran.
    int Download() {
        int continued = 0;
        CloudConfigManager::InitCloudConfig([&continued] { ++continued; });
        // At most 3000 pauses of 10 ms, about 30 seconds of real time. If the continuation never
        // runs, the loop ends and the answer is 0 instead of a hung test.
        for (int i = 0; i < 3000 && continued == 0; ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The extra frames give a wrongly repeated continuation the chance to be counted, and let
        // the loader's object go before callers look for it.
        Step(3);
        return continued;
    }

    // Expects the defaults, one continuation and the loader gone after a failed download.
    void ExpectFailedDownload() {
        // Callers may run several downloads in one test, so the count of one warning must start
        // from an empty log.
        ClearLog();
        EXPECT_EQ(Download(), 1);
        EXPECT_EQ(CloudConfigManager::configData, CloudConfigData{});
        EXPECT_EQ(CountLog(LogLevel::Warning, kFailed), 1);
        EXPECT_EQ(Find("LoadCloudConfigPlugin"), nullptr);
    }
};

// The flag is what SetConfigValue should answer, which is whether the download still counts as
// good. That differs from whether the record was filled: a bad switch stops the filling but
// answers true, while a bad time answers false.
CloudConfigData Filled(const char* element, bool expectDownloadOk = true) {
    CloudConfigData data;
    EXPECT_EQ(LoadCloudConfigPlugin::SetConfigValue(data, json::parse(element)), expectDownloadOk);
    return data;
}

TEST_F(CloudConfigTest, AnElementFillsOnlyTheKeysItGivesAsText) {
    CloudConfigData only30;
    only30.dancijiange = 30;
    // Only the one field differs from a default record, so the comparison also proves that absent
    // keys were left alone.
    EXPECT_EQ(Filled(R"({"dancijiange": "30"})"), only30);
    EXPECT_EQ(Filled(R"({"dancijiange": 30, "unknown": "x", "topics": null})"), only30)
        << "a number reads as its text; unknown keys and null are ignored";
    EXPECT_EQ(Filled(R"({"shicijiange": "", "openRandomBtn": "", "topics": ""})"),
              CloudConfigData{})
        << "an empty text leaves the default";
    EXPECT_EQ(CountLog(LogLevel::Error), 0);

    const CloudConfigData all = Filled(R"({
        "topics": "a&&b", "shareTitle": "T", "openRandomBtn": "1", "bgmList": "m&",
        "fuhuochaping_switch": "1", "zhangjiewancheng_switch": "1", "shangdiangoumai_switch": "0",
        "guoguanwancheng_switch": "1", "sanxuanyi_switch": "1", "banner_switch": "1",
        "fuhuochaping_time": "1", "zhangjiewancheng_time": " -2 ", "guoguanwancheng_time": "+3",
        "shangdiangoumai_time": "4", "sanxuanyi_time": "5", "shicijiange": "-2147483648",
        "dancijiange": "2147483647"})");
    // The text is split at every "&" and empty pieces are kept: "a&&b" gives three entries, and
    // "m&" below gives "m" and an empty one.
    EXPECT_EQ(all.topics, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(all.shareTitle, "T");
    EXPECT_TRUE(all.openRandomBtn);
    EXPECT_EQ(all.bgmList, (std::vector<std::string>{"m", ""}));
    EXPECT_TRUE(all.fuhuochaping_switch && all.zhangjiewancheng_switch &&
                all.guoguanwancheng_switch && all.sanxuanyi_switch && all.banner_switch);
    EXPECT_FALSE(all.shangdiangoumai_switch);
    // Spaces around a number and a leading plus are accepted, so " -2 " reads as -2 and "+3" as 3.
    // Both ends of the 32-bit range still fit.
    EXPECT_EQ((std::vector<int32_t>{all.fuhuochaping_time, all.zhangjiewancheng_time,
                                    all.guoguanwancheng_time, all.shangdiangoumai_time,
                                    all.sanxuanyi_time, all.shicijiange, all.dancijiange}),
              (std::vector<int32_t>{1, -2, 3, 4, 5, INT32_MIN, INT32_MAX}));
}

TEST_F(CloudConfigTest, ABadSwitchStopsItsRecordWithNoSwitchStoredAndABadTimeFailsTheDownload) {
    // A switch must be "0" or "1", so "2" is refused. The switches are stored together once all
    // have been read, and the times come after them, which is why neither the earlier "1" nor the
    // 9 arrives.
    const CloudConfigData badSwitch =
        Filled(R"({"fuhuochaping_switch": "1", "banner_switch": "2", "sanxuanyi_time": "9"})");
    EXPECT_EQ(badSwitch, CloudConfigData{}) << "even the switch given before stays off";
    EXPECT_EQ(CountLog(LogLevel::Error, "传入了错误的类型值 banner_switch"), 1);

    // The filling follows a fixed order of its own: topics, shareTitle, openRandomBtn, then
    // bgmList and the switches. It cannot follow the JSON object, which nlohmann keeps sorted by
    // key: there bgmList would come before openRandomBtn and topics after it.
    const CloudConfigData badRandom =
        Filled(R"({"topics": "x", "shareTitle": "T", "openRandomBtn": "true",
                   "bgmList": "m", "banner_switch": "1"})");
    CloudConfigData kept;
    kept.topics = {"x"};
    kept.shareTitle = "T";
    EXPECT_EQ(badRandom, kept) << "what came before openRandomBtn stays";
    EXPECT_EQ(CountLog(LogLevel::Error, "传入了错误的类型值 openRandomBtn"), 1);

    // A fraction, one more than the 32-bit maximum, trailing text, two signs, hexadecimal and a
    // word: the whole text must be one decimal number in range, and a valid beginning such as the
    // 3 of "3x" is not enough.
    for (const char* time : {"1.5", "2147483648", "3x", "+-1", "0x10", "true"}) {
        SCOPED_TRACE(time);
        ClearLog();
        Filled(json{{"dancijiange", time}}.dump().c_str(), false);
        EXPECT_EQ(CountLog(LogLevel::Error, "传入了错误的类型值 dancijiange"), 1);
    }
}

TEST_F(CloudConfigTest, AListKeepsAtMostItsBoundOfEntries) {
    // One entry plus 200 more makes 201, which must exceed the bound for the cut to show.
    std::string many = "t";
    for (int i = 0; i < 200; ++i) many += "&t";
    const CloudConfigData data = Filled(json{{"topics", many}, {"bgmList", many}}.dump().c_str());
    EXPECT_EQ(data.topics.size(), LoadCloudConfigPlugin::kMaxListEntries);
    EXPECT_EQ(data.bgmList.size(), LoadCloudConfigPlugin::kMaxListEntries);
}

class CloudConfigDownloadTest : public CloudConfigTest {
protected:
    // The base fixture is built first, so the data directory is there for the server. The folders
    // made here match the directory part of kFile.
    CloudConfigDownloadTest() : server(dataDir() / "server") {
        std::filesystem::create_directories(dataDir() / "server" / "Pellimarost" / "Quorvadel");
        SetHost("127.0.0.1:" + std::to_string(server.port()));
        // The server's own certificate is made the trusted one, as no public authority vouches for
        // it. Without this line each transfer would fail before its HTTP answer was read.
        engine::WebRequestQueue::Current().SetCaFile(server.certificate());
    }

    engine::TlsServer server;
};

// The second element contradicts the first on banner_switch and dancijiange, so the values that
// end up in the record tell which element was used.
constexpr const char* kServed = R"({"configData": [
    {"banner_switch": "1", "guoguanwancheng_switch": "1", "guoguanwancheng_time": "45",
     "dancijiange": "30", "shicijiange": "120"},
    {"banner_switch": "0", "dancijiange": "5"}]})";

TEST_F(CloudConfigDownloadTest, AServedFileSetsTheSwitchesAndGapsFromItsFirstElement) {
    server.AddAnswer(kFile, "200 OK", kServed);
    EXPECT_EQ(Download(), 1);
    const CloudConfigData& data = CloudConfigManager::configData;
    EXPECT_TRUE(data.banner_switch);
    EXPECT_TRUE(data.guoguanwancheng_switch);
    // The served element does not mention this switch, so it keeps its default.
    EXPECT_FALSE(data.fuhuochaping_switch);
    EXPECT_EQ(data.guoguanwancheng_time, 45);
    EXPECT_EQ(data.dancijiange, 30);
    EXPECT_EQ(data.shicijiange, 120);
    EXPECT_EQ(CountLog(LogLevel::Info, "加载无错误，完成加载，执行下一步"), 1);
    EXPECT_EQ(Find("LoadCloudConfigPlugin"), nullptr);
}

TEST_F(CloudConfigDownloadTest, EveryFailedDownloadKeepsTheDefaultsAndContinuesOnce) {
    struct Case {
        const char* name;
        const char* status;
        std::string body;
    };
    // The two HTTP errors carry a good body, so only the status can fail them. In the last two
    // cases the first element is good and a later one is not: the later elements are checked too,
    // and nothing of the first may remain in the record.
    const std::vector<Case> cases = {
        {"file not found", "404 Not Found", kServed},
        {"server error", "500 Internal Server Error", kServed},
        {"not JSON", "200 OK", R"({"configData": [{"banner_switch": "1"})"},
        {"root not an object", "200 OK", R"([{"banner_switch": "1"}])"},
        {"no configData", "200 OK", R"({"config": [{"banner_switch": "1"}]})"},
        {"configData not an array", "200 OK", R"({"configData": {"banner_switch": "1"}})"},
        {"empty configData", "200 OK", R"({"configData": []})"},
        {"element not an object", "200 OK", R"({"configData": [{"banner_switch": "1"}, 7]})"},
        {"bad time in the second element", "200 OK",
         R"({"configData": [{"banner_switch": "1"}, {"dancijiange": "soon"}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.AddAnswer(kFile, c.status, c.body);
        ExpectFailedDownload();
    }
}

TEST_F(CloudConfigDownloadTest, AnUntrustedCertificateFailsTheDownload) {
    server.AddAnswer(kFile, "200 OK", kServed);
    // Takes back the trust set up by the fixture. The answer itself is a good one, so the
    // certificate is the only reason left to fail.
    engine::WebRequestQueue::Current().SetCaFile({});
    ExpectFailedDownload();
}

TEST_F(CloudConfigTest, AStalledServerEndsAtTheTimeLimitAsANetworkError) {
    // The transfer has to reach its own time limit within the roughly 30 seconds Download waits,
    // or the continuation would be counted as 0.
    engine::SilentServer silent;
    SetHost("127.0.0.1:" + std::to_string(silent.port()));
    ExpectFailedDownload();
    // The log was cleared before the download and not after it, so the transfer's own warning can
    // still be counted here.
    EXPECT_EQ(CountLog(LogLevel::Warning, "timed out"), 1);
}

TEST_F(CloudConfigTest, WithoutAHostTheDefaultsStayAndStartUpContinuesAtOnce) {
    // A leftover value from before the call shows that InitCloudConfig puts the defaults back even
    // when there is nothing to download.
    CloudConfigManager::configData.banner_switch = true;
    int continued = 0;
    CloudConfigManager::InitCloudConfig([&continued] { ++continued; });
    // Checked before any frame has run: without a host the continuation is called inside
    // InitCloudConfig, so a caller must be ready for it before the call returns.
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(CloudConfigManager::configData, CloudConfigData{});
    Step(5);
    EXPECT_EQ(continued, 1);
    // Unlike after a finished download, good or failed, where the object is gone.
    EXPECT_NE(Find("LoadCloudConfigPlugin"), nullptr) << "the loader keeps its object";
}

}  // namespace
