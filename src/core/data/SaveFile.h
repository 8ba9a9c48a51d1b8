// SaveFile: the file operations that must not lose the saved game: reading a whole file,
// replacing a file atomically (a temporary file in the same directory, flushed to disk, renamed
// over the old one, so a crash or kill leaves the old or the new file, never a torn one), and
// keeping a damaged file aside under a name that says it is damaged and when.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

class SaveFile {
public:
    // Files larger than this are not read (a save is a few tens of kilobytes).
    static constexpr size_t kMaxBytes = 64u << 20;

    struct ReadResult {
        bool exists = false;
        std::vector<uint8_t> bytes;
        // Why an existing file could not be read; empty when it was.
        std::string error;
    };
    static ReadResult Read(const std::filesystem::path& file);

    // Replaces `file` with `bytes`; the reason when that failed (the old file is then intact).
    static std::optional<std::string> WriteAtomic(const std::filesystem::path& file,
                                                  std::span<const uint8_t> bytes);

    // Renames `file` to "<name>.damaged-YYYYMMDD-HHMMSS" (local time of `stamp`, seconds since
    // 1970 on the local clock; "-2", "-3"... if taken). The new path, or nothing with `error` set.
    static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file,
                                                          int64_t stamp, std::string& error);
};
