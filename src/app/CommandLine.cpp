/*
 * Turns the argument list into a CommandLine by looking each flag up in a table of setters that
 * write straight into the result. Reading goes from left to right and stops at the first bad flag,
 * so the caller gets either a complete result or an error text. `--headless` stands alone, while a
 * flag from the table takes the next argument as its value.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be the number: "12x" stops at the x and fails, as do an empty text, a
    // leading plus sign and a value too large for T.
    return ec == std::errc() && ptr == end;
}

}  // namespace

const char* CommandLine::Usage() {
    return "usage: quorvadel [--headless] [--frames N] [--data-dir DIR] [--assets DIR]\n"
           "                 [--script FILE] [--seed N] [--log FILE] [--screenshot FILE]\n"
           "                 [--scene NAME]";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args,
                                              std::string& error) {
    CommandLine cl;
    using Setter = std::function<bool(const std::string&)>;
    const std::map<std::string, Setter> valued = {
        {"--frames",
         [&cl](const std::string& v) {
             int64_t n = 0;
             // 0 is accepted and makes the frame loop in main run no frame at all.
             if (!ParseNumber(v, n) || n < 0) return false;
             cl.frames = n;
             return true;
         }},
        {"--seed",
         [&cl](const std::string& v) {
             uint64_t n = 0;
             // The target is unsigned, so from_chars takes no minus sign and "-1" fails instead of
             // wrapping round.
             if (!ParseNumber(v, n)) return false;
             cl.seed = n;
             return true;
         }},
        {"--data-dir", [&cl](const std::string& v) { return !(cl.dataDir = v).empty(); }},
        {"--assets", [&cl](const std::string& v) { return !(cl.assetsDir = v).empty(); }},
        {"--script", [&cl](const std::string& v) { return !(cl.scriptFile = v).empty(); }},
        {"--log", [&cl](const std::string& v) { return !(cl.logFile = v).empty(); }},
        {"--screenshot", [&cl](const std::string& v) { return !(cl.screenshotFile = v).empty(); }},
        {"--scene", [&cl](const std::string& v) { return !(cl.sceneName = v).empty(); }},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--headless") {
            cl.headless = true;
            continue;
        }
        const auto it = valued.find(flag);
        if (it == valued.end()) {
            error = "unknown flag '" + flag + "'";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = "flag " + flag + " needs a value";
            return std::nullopt;
        }
        // The next argument is taken whatever it looks like: `--log --headless` logs to a file
        // named "--headless". When a flag is repeated, the last value stays.
        const std::string& value = args[++i];
        if (!it->second(value)) {
            error = "bad value '" + value + "' for " + flag;
            return std::nullopt;
        }
    }
    return cl;
}
