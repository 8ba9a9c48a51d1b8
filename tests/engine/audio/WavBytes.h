// Builds WAV files byte by byte for the audio tests, with every header field settable so a test
// can damage exactly one of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace audio_test {

struct WavBytes {
    uint16_t formatTag = 1;
    uint16_t channels = 1;
    uint32_t frequency = 22050;
    uint16_t bits = 16;
    // 0: channels * bits / 8.
    uint16_t blockAlign = 0;
    // The format chunk's declared size (16, or 40 for the extensible header).
    uint32_t formatSize = 16;
    // For formatTag 0xFFFE: the sub-format's tag.
    uint16_t subFormat = 1;
    std::vector<std::byte> data;
    // Chunks written before the format chunk: id and body.
    std::vector<std::pair<std::string, std::vector<std::byte>>> before;
    bool writeFormat = true;
    bool writeData = true;
    // The data chunk declares this many more bytes than it holds.
    uint32_t dataOverrun = 0;

    std::vector<std::byte> Build() const;
    void Save(const std::filesystem::path& file) const;

    // Little-endian 16-bit samples as data bytes.
    static std::vector<std::byte> Pcm16(const std::vector<int16_t>& samples);
};

}  // namespace audio_test
