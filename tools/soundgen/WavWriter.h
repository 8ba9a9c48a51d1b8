// Writes 16-bit mono PCM as a RIFF/WAVE file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace soundgen {

class WavWriter {
public:
    // False when the file cannot be written.
    static bool Write(const std::filesystem::path& file, const std::vector<int16_t>& samples,
                      int rate);
};

}  // namespace soundgen
