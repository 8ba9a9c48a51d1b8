/*
 * Looks up typed settings by key, first in an environment variable, then in a JSON file in the
 * data directory, and otherwise returns the caller's fallback. The file is read on first need into
 * one static state that lookups and saves share. Each type supplies two parsers, one for text and
 * one for JSON, and a value either refuses is reported and replaced by the fallback. Saving
 * rewrites the whole file and updates the state only once that has worked.
 */
#include "engine/app/Settings.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/app/Application.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

struct SettingsState {
    bool read = false;
    std::filesystem::path directory;
    nlohmann::json values = nlohmann::json::object();
    // The file exists but is not a JSON object: it is never overwritten.
    bool unreadable = false;
    // Keys whose bad value was reported already.
    std::set<std::string, std::less<>> reported;
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

std::filesystem::path SettingsFile() {
    return Application::persistentDataPath() / Settings::kFileName;
}

// The state of the current data directory's file, read when first needed there.
SettingsState& Loaded() {
    SettingsState& state = State();
    const std::filesystem::path& directory = Application::persistentDataPath();
    // The cache belongs to one directory: when the data path changes, the next access drops the
    // old values and reports and reads the file there.
    if (state.read && state.directory == directory) return state;
    state = SettingsState{};
    state.read = true;
    state.directory = directory;
    const std::filesystem::path file = SettingsFile();
    std::error_code error;
    // A missing file is no error: the values stay an empty object and a later save may create the
    // file.
    if (!std::filesystem::exists(file, error)) return state;
    std::ifstream in(file, std::ios::binary);
    // The false argument turns parse exceptions off; bad JSON comes back as a discarded value,
    // tested below.
    nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
    if (!in.is_open() || parsed.is_discarded() || !parsed.is_object()) {
        Log::Warning("Settings: " + file.string() +
                     " is not a readable JSON object; every setting keeps its default");
        state.unreadable = true;
        return state;
    }
    state.values = std::move(parsed);
    return state;
}

const nlohmann::json& Values() {
    return Loaded().values;
}

void ReportOnce(std::string_view key, const std::string& where) {
    SettingsState& state = State();
    if (state.reported.contains(key)) return;
    state.reported.emplace(key);
    Log::Warning("Settings: " + where + " holds no valid value for \"" + std::string(key) +
                 "\"; its default is used");
}

template <class T>
using TextParser = bool (*)(std::string_view text, T& value);
template <class T>
using JsonParser = bool (*)(const nlohmann::json& json, T& value);

// A variable that is set decides the result alone: if its text does not parse, the fallback is
// returned and the file is not consulted.
template <class T>
T Lookup(std::string_view key, T fallback, TextParser<T> fromText, JsonParser<T> fromJson) {
    T value{};
    const std::string variable = Settings::EnvironmentName(key);
    if (const char* text = std::getenv(variable.c_str())) {
        if (fromText(text, value)) return value;
        ReportOnce(key, "the environment variable " + variable);
        return fallback;
    }
    const nlohmann::json& values = Values();
    const auto it = values.find(std::string(key));
    if (it == values.end()) return fallback;
    if (fromJson(*it, value)) return value;
    ReportOnce(key, std::string(Settings::kFileName));
    return fallback;
}

template <class T>
bool NumberFromText(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12" parses while "12px", " 12" and an empty text are
    // refused.
    return error == std::errc() && at == end;
}

bool StringFromText(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool BoolFromText(std::string_view text, bool& value) {
    if (text == "true" || text == "1") {
        value = true;
    } else if (text == "false" || text == "0") {
        value = false;
    } else {
        return false;
    }
    return true;
}

bool StringFromJson(const nlohmann::json& json, std::string& value) {
    if (!json.is_string()) return false;
    value = json.get<std::string>();
    return true;
}

bool IntFromJson(const nlohmann::json& json, int32_t& value) {
    using Limits = std::numeric_limits<int32_t>;
    // The unsigned case comes first because is_number_integer is true for unsigned values too, and
    // a huge one read as int64_t could wrap to a negative number that passes the range check.
    // 3000000000 is refused here.
    if (json.is_number_unsigned()) {
        const auto number = json.get<uint64_t>();
        if (number > uint64_t{Limits::max()}) return false;
        value = static_cast<int32_t>(number);
        return true;
    }
    // A number written with a fraction, even 5.0, is stored as floating point and refused.
    if (!json.is_number_integer()) return false;
    const auto number = json.get<int64_t>();
    if (number < Limits::min() || number > Limits::max()) return false;
    value = static_cast<int32_t>(number);
    return true;
}

bool FloatFromJson(const nlohmann::json& json, float& value) {
    // Whole numbers are accepted as well, so 1 reads as 1.0.
    if (!json.is_number()) return false;
    value = json.get<float>();
    return true;
}

bool BoolFromJson(const nlohmann::json& json, bool& value) {
    if (!json.is_boolean()) return false;
    value = json.get<bool>();
    return true;
}

}  // namespace

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    return Lookup<std::string>(key, std::string(fallback), &StringFromText, &StringFromJson);
}

int32_t Settings::GetInt(std::string_view key, int32_t fallback) {
    return Lookup<int32_t>(key, fallback, &NumberFromText<int32_t>, &IntFromJson);
}

float Settings::GetFloat(std::string_view key, float fallback) {
    return Lookup<float>(key, fallback, &NumberFromText<float>, &FloatFromJson);
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    return Lookup<bool>(key, fallback, &BoolFromText, &BoolFromJson);
}

// Saves one integer and keeps the file's other values. Returns false if nothing was saved. While
// the key's environment variable is set, GetInt goes on returning that variable's value, whatever
// is saved here.
bool Settings::SetInt(std::string_view key, int32_t value) {
    // Loading must come first: it fills in the values to be kept and tells whether the file may be
    // overwritten.
    SettingsState& state = Loaded();
    const std::filesystem::path file = SettingsFile();
    if (state.unreadable) {
        Log::Warning("Settings: " + file.string() + " is kept as it is; \"" + std::string(key) +
                     "\" is not saved");
        return false;
    }
    // The change goes into a copy, so a failed write or rename leaves the values in memory
    // matching the file.
    nlohmann::json values = state.values;
    values[std::string(key)] = value;
    // Written beside the file and renamed over it, so a failed write leaves the old file whole.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << values.dump(1) << '\n';
        // The flush forces buffered output out, so a full disk shows up here; a file that did not
        // open fails this test too. The enclosing block closes the stream before the rename.
        if (!out.flush()) {
            Log::Error("Settings: cannot write " + temporary.string());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        Log::Error("Settings: cannot replace " + file.string() + ": " + error.message());
        return false;
    }
    state.values = std::move(values);
    return true;
}

// Puts an underscore before a capital that follows a character other than a capital, then raises
// everything to upper case: "masterVolume" gives QV_MASTER_VOLUME, and "userID" gives QV_USER_ID
// because the D follows a capital.
std::string Settings::EnvironmentName(std::string_view key) {
    std::string name = "QV_";
    for (size_t i = 0; i < key.size(); ++i) {
        const auto c = static_cast<unsigned char>(key[i]);
        const bool wordStart =
            std::isupper(c) && i > 0 && !std::isupper(static_cast<unsigned char>(key[i - 1]));
        if (wordStart) name += '_';
        name += static_cast<char>(std::toupper(c));
    }
    return name;
}

void Settings::Reload() {
    // Clearing the read flag makes the next file lookup or save read the file again, and forgotten
    // reports can be logged anew.
    State() = SettingsState{};
}

}  // namespace engine
