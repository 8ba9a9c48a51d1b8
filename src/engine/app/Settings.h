// Settings: the few values that are ours to configure, read from "settings.json" in the data
// directory (a JSON object of keys to values). Every caller names its key together with the
// default it uses when the key is absent, so a missing file means every default. An environment
// variable named after the key overrides the file: "QV_" and the key in upper snake case
// ("remoteConfigHost" -> QV_REMOTE_CONFIG_HOST).
//
// SetInt saves a value the game itself learns (such as the window size the player chose).
// The file is read on first use and again when the data directory changes. A file that is not a
// JSON object is reported once and all defaults are used; a value of the wrong type is reported
// once per key and its default is used.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    static constexpr std::string_view kFileName = "settings.json";

    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int32_t GetInt(std::string_view key, int32_t fallback);
    static float GetFloat(std::string_view key, float fallback);
    static bool GetBool(std::string_view key, bool fallback);

    // Saves `key` in the data directory's file, keeping every other key; false, with the reason
    // logged, when the file cannot be written or exists without being a JSON object.
    static bool SetInt(std::string_view key, int32_t value);

    // The environment variable that overrides `key`.
    static std::string EnvironmentName(std::string_view key);

    // Forgets what was read, so the next lookup reads the file again.
    static void Reload();
};

}  // namespace engine
