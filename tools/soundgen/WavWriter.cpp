/*
 * Builds a complete WAVE image in memory, header first and samples after it, then writes it to
 * disk in one go.
 */
#include "WavWriter.h"

#include <fstream>
#include <string_view>

namespace soundgen {
namespace {

// Appends bytes lowest first by shifting, so the result doesn't depend on the machine's byte
// order. U16 keeps only the low 16 bits.
class LittleEndian {
public:
    void Tag(std::string_view tag) { bytes_.insert(bytes_.end(), tag.begin(), tag.end()); }
    void U16(uint32_t value) {
        for (int i = 0; i < 2; ++i) bytes_.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
    }
    void U32(uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
    }
    const std::vector<char>& bytes() const { return bytes_; }

private:
    std::vector<char> bytes_;
};

}  // namespace

bool WavWriter::Write(const std::filesystem::path& file, const std::vector<int16_t>& samples,
                      int rate) {
    constexpr uint32_t kChannels = 1;
    constexpr uint32_t kBytesPerSample = 2;
    const auto dataSize = static_cast<uint32_t>(samples.size() * kBytesPerSample);
    LittleEndian out;
    out.Tag("RIFF");
    // The RIFF size leaves out the first 8 bytes: 36 bytes of remaining header plus the data. For
    // 100 samples that is 236.
    out.U32(36 + dataSize);
    out.Tag("WAVE");
    out.Tag("fmt ");
    // A 16-byte format block with tag 1, plain PCM.
    out.U32(16);
    out.U16(1);
    out.U16(kChannels);
    out.U32(static_cast<uint32_t>(rate));
    // Bytes per second: 22050 * 1 * 2 = 44100.
    out.U32(static_cast<uint32_t>(rate) * kChannels * kBytesPerSample);
    out.U16(kChannels * kBytesPerSample);
    out.U16(8 * kBytesPerSample);
    out.Tag("data");
    out.U32(dataSize);
    // The cast keeps the two's-complement bits, so -1 is stored as FF FF.
    for (int16_t s : samples) out.U16(static_cast<uint16_t>(s));
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(out.bytes().data(), static_cast<std::streamsize>(out.bytes().size()));
    return static_cast<bool>(stream);
}

}  // namespace soundgen
