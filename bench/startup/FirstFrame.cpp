// first_frame: times a program from its start to its first shown frame. Each run starts the
// program with QV_REPORT_FIRST_FRAME=1, reads the "first-frame-ns N" line it writes to stderr
// (the monotonic clock after its first frame), stops it, and takes the time from just before the
// start. The "first-frame-cpu-ns M" line before it, when present, gives the CPU time the program
// had used by then (all its threads), which a busy machine inflates far less than the wall time.
// Prints every run and the medians in milliseconds.
//
//   first_frame RUNS PROGRAM [ARGS...]
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Report {
    long long shownNs = 0;
    // Negative when the program does not report its CPU time.
    long long cpuNs = -1;
};

struct Timing {
    double wallMs = 0.0;
    double cpuMs = -1.0;
};

// The number after `key` in `text`, or -1 when the key is absent.
long long ValueAfter(const std::string& text, std::string_view key) {
    const size_t at = text.find(key);
    return at == std::string::npos ? -1 : std::atoll(text.c_str() + at + key.size());
}

// The child's report, or none when the child ends without its clock line.
std::optional<Report> ReadReport(int fd) {
    std::string text;
    char buffer[4096];
    constexpr std::string_view kKey = "first-frame-ns ";
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<size_t>(n));
        const size_t at = text.find(kKey);
        if (at == std::string::npos) continue;
        if (text.find('\n', at) == std::string::npos) continue;
        return Report{ValueAfter(text, kKey), ValueAfter(text, "first-frame-cpu-ns ")};
    }
    return std::nullopt;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One run: milliseconds from the start to the first frame, or none on failure.
std::optional<Timing> Run(char** argv) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    setenv("QV_REPORT_FIRST_FRAME", "1", 1);
    pid_t child = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        std::fprintf(stderr, "first_frame: cannot start %s\n", argv[0]);
        return std::nullopt;
    }
    const std::optional<Report> report = ReadReport(pipeFds[0]);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(pipeFds[0]);
    if (!report) return std::nullopt;
    const long long startNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    return Timing{static_cast<double>(report->shownNs - startNs) / 1e6,
                  report->cpuNs < 0 ? -1.0 : static_cast<double>(report->cpuNs) / 1e6};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: first_frame RUNS PROGRAM [ARGS...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int i = 0; i < runs; ++i) {
        const std::optional<Timing> timing = Run(argv + 2);
        if (!timing) {
            std::fprintf(stderr, "first_frame: run %d of %s showed no first frame\n", i + 1,
                         argv[2]);
            return 1;
        }
        wall.push_back(timing->wallMs);
        if (timing->cpuMs < 0.0) {
            std::printf("run %d: %.1f ms\n", i + 1, timing->wallMs);
        } else {
            cpu.push_back(timing->cpuMs);
            std::printf("run %d: %.1f ms, cpu %.1f ms\n", i + 1, timing->wallMs, timing->cpuMs);
        }
    }
    if (cpu.size() == wall.size()) std::printf("median cpu %.1f ms\n", Median(cpu));
    std::printf("median %.1f ms\n", Median(wall));
    return 0;
}
