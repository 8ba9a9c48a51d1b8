// Runs a scenario script, one command per line, as a player would act: `wait N` (frames),
// `quit`, and the commands the game registers. Blank lines and lines starting with '#' are
// skipped.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class ScriptRunner {
public:
    // A command gets its arguments and returns an error text, or nothing when it succeeded.
    using Command = std::function<std::optional<std::string>(const std::vector<std::string>&)>;

    ScriptRunner();
    void AddCommand(std::string name, Command command);
    // Whether the loaded script uses the command.
    bool Uses(std::string_view name) const;

    // Loads a script; returns an error text naming the line on failure.
    std::optional<std::string> Load(const std::string& path);

    // Runs the commands that are due this frame.
    void Step();
    bool finished() const { return finished_; }
    bool quit() const { return quit_; }
    const std::string& error() const { return error_; }

private:
    struct Line {
        int number;
        std::vector<std::string> words;
    };
    std::map<std::string, Command> commands_;
    std::vector<Line> lines_;
    size_t next_ = 0;
    long waitFrames_ = 0;
    bool finished_ = true;
    bool quit_ = false;
    std::string error_;
};
