/*
 * Turns the WavBytes fields into the bytes of a RIFF file. The helpers append at the end of a
 * vector, so the order of the calls is the layout of the file. Build fills the body first because
 * the RIFF size in front of it is known only when the chunks are complete, and Save writes Build's
 * result to disk.
 */
#include "engine/audio/WavBytes.h"

#include <fstream>

namespace audio_test {
namespace {

void Tag(std::vector<std::byte>& out, std::string_view tag) {
    for (char c : tag) out.push_back(static_cast<std::byte>(c));
}

void U16(std::vector<std::byte>& out, uint32_t v) {
    out.push_back(static_cast<std::byte>(v & 0xFF));
    out.push_back(static_cast<std::byte>(v >> 8 & 0xFF));
}

// The low half goes first, which together with U16 gives little-endian order: 0x01020304 becomes
// 04 03 02 01.
void U32(std::vector<std::byte>& out, uint32_t v) {
    U16(out, v & 0xFFFF);
    U16(out, v >> 16);
}

// A 3-byte body gets size 3 and one zero pad byte, which the size does not count. With
// declaredExtra the pad is left out, so the declared size really runs past the bytes written.
void Chunk(std::vector<std::byte>& out, std::string_view id, const std::vector<std::byte>& body,
           uint32_t declaredExtra = 0) {
    Tag(out, id);
    U32(out, static_cast<uint32_t>(body.size()) + declaredExtra);
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2 == 1 && declaredExtra == 0) out.push_back(std::byte{0});
}

}  // namespace

std::vector<std::byte> WavBytes::Build() const {
    std::vector<std::byte> body;
    Tag(body, "WAVE");
    for (const auto& [id, chunk] : before) Chunk(body, id, chunk);
    if (writeFormat) {
        std::vector<std::byte> fmt;
        U16(fmt, formatTag);
        U16(fmt, channels);
        U32(fmt, frequency);
        const uint16_t align = blockAlign ? blockAlign : static_cast<uint16_t>(channels * bits / 8);
        U32(fmt, frequency * align);
        U16(fmt, align);
        U16(fmt, bits);
        // The extension adds 2 + 2 + 4 + 2 + 14 = 24 bytes to the basic 16, which makes 40.
        if (formatSize >= 40) {
            U16(fmt, 22);
            U16(fmt, bits);
            U32(fmt, 0);
            U16(fmt, subFormat);
            for (int i = 0; i < 14; ++i) fmt.push_back(std::byte{0});
        }
        // Cuts or zero-fills to the requested size; 14 loses the bits field.
        fmt.resize(formatSize);
        Chunk(body, "fmt ", fmt);
    }
    if (writeData) Chunk(body, "data", data, dataOverrun);
    std::vector<std::byte> out;
    Tag(out, "RIFF");
    // Counts "WAVE" and the chunks, but not the 8 bytes of "RIFF" and this size.
    U32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

void WavBytes::Save(const std::filesystem::path& file) const {
    const std::vector<std::byte> bytes = Build();
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::byte> WavBytes::Pcm16(const std::vector<int16_t>& samples) {
    std::vector<std::byte> out;
    for (int16_t s : samples) U16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace audio_test
