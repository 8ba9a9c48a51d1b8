/*
 * Load splits the script into word lists, and Step, run once per frame, hands them to the
 * callbacks in commands_. The built-in wait and quit only set waitFrames_ and quit_, which Step
 * tests before it takes the next line. Commands must be added before Load, since it refuses a
 * script that names an unknown one. The first command that fails fills error_ and finishes the
 * script.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

ScriptRunner::ScriptRunner() {
    AddCommand("wait", [this](const std::vector<std::string>& args) -> std::optional<std::string> {
        long frames = 0;
        const std::string& text = args.empty() ? std::string() : args[0];
        // The whole argument must be the number: "3x" parses as 3 but leaves ptr at the x, and a
        // value too large for long sets ec, so both are refused.
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), frames);
        if (args.size() != 1 || ec != std::errc() || ptr != text.data() + text.size() ||
            frames < 0) {
            return "wait needs one frame count";
        }
        waitFrames_ = frames;
        return std::nullopt;
    });
    AddCommand("quit", [this](const std::vector<std::string>&) -> std::optional<std::string> {
        quit_ = true;
        return std::nullopt;
    });
}

void ScriptRunner::AddCommand(std::string name, Command command) {
    commands_[std::move(name)] = std::move(command);
}

bool ScriptRunner::Uses(std::string_view name) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [name](const Line& line) { return line.words[0] == name; });
}

std::optional<std::string> ScriptRunner::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) return "cannot open script " + path;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        // Counts skipped lines too, so that error texts give the line as an editor shows it.
        ++number;
        std::istringstream words(text);
        Line line{number, {}};
        for (std::string w; words >> w;) line.words.push_back(w);
        if (line.words.empty() || line.words[0].starts_with('#')) continue;
        if (!commands_.contains(line.words[0])) {
            return path + ":" + std::to_string(number) + ": unknown command '" + line.words[0] +
                   "'";
        }
        lines_.push_back(std::move(line));
    }
    // A script of blank lines and comments is finished at once, which keeps Step from indexing an
    // empty list.
    finished_ = lines_.empty();
    return std::nullopt;
}

void ScriptRunner::Step() {
    // `wait N` read on frame k lets the next command run on frame k + N.
    if (waitFrames_ > 0 && --waitFrames_ > 0) return;
    // Commands run back to back within one frame until a wait, so `wait 0` does not pause. After
    // `wait 2` on frame 5, frame 6 counts down to 1 and returns, and frame 7 reaches 0 and resumes
    // here.
    while (!finished_ && !quit_ && waitFrames_ == 0) {
        const Line& line = lines_[next_++];
        const std::vector<std::string> args(line.words.begin() + 1, line.words.end());
        if (auto failure = commands_.at(line.words[0])(args)) {
            error_ = "script line " + std::to_string(line.number) + ": " + *failure;
            finished_ = true;
            return;
        }
        finished_ = next_ >= lines_.size();
    }
}
