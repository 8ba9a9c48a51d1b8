// first_frame: times a program from its start to its first shown frame. Each run starts the
// program with QV_REPORT_FIRST_FRAME=1, reads the "first-frame-ns N" line it writes to stderr
// (the monotonic clock after its first frame), stops it, and takes the time from just before the
// start. Prints every run and the median in milliseconds.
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

// The clock value of the child's report line, or none when the child ends without one.
std::optional<long long> ReadReport(int fd) {
    std::string text;
    char buffer[4096];
    constexpr std::string_view kKey = "first-frame-ns ";
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<size_t>(n));
        const size_t at = text.find(kKey);
        if (at == std::string::npos) continue;
        const size_t end = text.find('\n', at);
        if (end == std::string::npos) continue;
        return std::atoll(text.c_str() + at + kKey.size());
    }
    return std::nullopt;
}

// One run: milliseconds from the start to the first frame, or none on failure.
std::optional<double> Run(char** argv) {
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
    const std::optional<long long> shown = ReadReport(pipeFds[0]);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(pipeFds[0]);
    if (!shown) return std::nullopt;
    const long long startNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    return static_cast<double>(*shown - startNs) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: first_frame RUNS PROGRAM [ARGS...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const std::optional<double> ms = Run(argv + 2);
        if (!ms) {
            std::fprintf(stderr, "first_frame: run %d of %s showed no first frame\n", i + 1,
                         argv[2]);
            return 1;
        }
        times.push_back(*ms);
        std::printf("run %d: %.1f ms\n", i + 1, *ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("median %.1f ms\n", times[times.size() / 2]);
    return 0;
}
