// Reads RIFF/WAVE files holding integer PCM (8 or 16 bits, mono or stereo) into 16-bit samples.
// Damaged or unsupported files are reported with a reason, never read past their end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct WavData {
    int frequency = 0;
    int channels = 0;
    // Interleaved frames, signed 16-bit.
    std::vector<int16_t> samples;
};

class WavReader {
public:
    // The samples of a whole WAV file; nothing, with the reason in `error`, when the file is not
    // one this reader takes.
    static std::optional<WavData> Parse(std::span<const std::byte> bytes, std::string& error);
};

}  // namespace engine
