/*
 * Decodes a WAV file held in memory. Parse checks the RIFF header, then walks the chunks, keeping
 * the first format chunk and the first data chunk and passing over the rest. ReadFormat accepts
 * only layouts that Decode can handle, and Decode turns the bytes into 16-bit samples. The byte
 * helpers do no bounds checks, so their callers must check sizes first.
 */
#include "engine/audio/WavReader.h"

#include <string_view>

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr uint32_t kMaxFrequency = 384000;

uint16_t U16(std::span<const std::byte> b, size_t at) {
    // The low byte comes first: 0x44 0xAC reads as 0xAC44, or 44100.
    return static_cast<uint16_t>(std::to_integer<uint16_t>(b[at]) |
                                 std::to_integer<uint16_t>(b[at + 1]) << 8);
}

uint32_t U32(std::span<const std::byte> b, size_t at) {
    return static_cast<uint32_t>(U16(b, at)) | static_cast<uint32_t>(U16(b, at + 2)) << 16;
}

bool IsTag(std::span<const std::byte> b, size_t at, std::string_view tag) {
    for (size_t i = 0; i < 4; ++i) {
        if (std::to_integer<char>(b[at + i]) != tag[i]) return false;
    }
    return true;
}

struct Format {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t frequency = 0;
    uint16_t blockAlign = 0;
    uint16_t bits = 0;
};

std::optional<Format> ReadFormat(std::span<const std::byte> chunk, std::string& error) {
    if (chunk.size() < 16) {
        error = "the format chunk is too short";
        return std::nullopt;
    }
    // Bytes 8 to 11, the byte rate, are skipped because nothing here uses them.
    Format f{U16(chunk, 0), U16(chunk, 2), U32(chunk, 4), U16(chunk, 12), U16(chunk, 14)};
    // The extensible header names the real format in the first two bytes of its sub-format.
    if (f.tag == kFormatExtensible && chunk.size() >= 26) f.tag = U16(chunk, 24);
    if (f.tag != kFormatPcm) {
        error = "the sample format " + std::to_string(f.tag) + " is not integer PCM";
    } else if (f.bits != 8 && f.bits != 16) {
        error = std::to_string(f.bits) + "-bit samples are not supported";
    } else if (f.channels != 1 && f.channels != 2) {
        error = std::to_string(f.channels) + " channels are not supported";
    } else if (f.frequency == 0 || f.frequency > kMaxFrequency) {
        error = "the sample rate " + std::to_string(f.frequency) + " is out of range";
    } else if (f.blockAlign != f.channels * f.bits / 8) {
        error = "the block size does not match the channels and sample size";
    } else {
        return f;
    }
    return std::nullopt;
}

std::vector<int16_t> Decode(const Format& f, std::span<const std::byte> data) {
    // Dividing first drops an incomplete last frame: 10 bytes at 4 per frame give 2 frames, or 4
    // stereo samples.
    const size_t count = data.size() / f.blockAlign * f.channels;
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i) {
        // 8-bit samples are unsigned with silence at 128, so 0 becomes -32768, 128 becomes 0 and
        // 255 becomes 32512.
        samples[i] = f.bits == 16
                         ? static_cast<int16_t>(U16(data, 2 * i))
                         : static_cast<int16_t>((std::to_integer<int>(data[i]) - 128) * 256);
    }
    return samples;
}

}  // namespace

std::optional<WavData> WavReader::Parse(std::span<const std::byte> bytes, std::string& error) {
    if (bytes.size() < 12 || !IsTag(bytes, 0, "RIFF") || !IsTag(bytes, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    std::optional<Format> format;
    std::optional<std::span<const std::byte>> data;
    size_t at = 12;
    // at never exceeds the file size here, so the unsigned subtraction cannot wrap. Fewer than 8
    // bytes left cannot hold a chunk header.
    while (bytes.size() - at >= 8) {
        const uint32_t size = U32(bytes, at + 4);
        // Comparing with the bytes left, rather than adding size to at, avoids overflow from a
        // huge size.
        if (size > bytes.size() - at - 8) {
            error = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        const std::span<const std::byte> body = bytes.subspan(at + 8, size);
        if (IsTag(bytes, at, "fmt ") && !format) {
            format = ReadFormat(body, error);
            if (!format) return std::nullopt;
        } else if (IsTag(bytes, at, "data") && !data) {
            data = body;
        }
        // Chunks are padded to an even size; the pad of the last chunk may be missing.
        at += 8 + static_cast<size_t>(size) + (size & 1u);
        // A missing pad byte puts at one past the end, which would make the loop's subtraction
        // wrap.
        if (at > bytes.size()) break;
    }
    if (!format) {
        error = "the format chunk is missing";
        return std::nullopt;
    }
    if (!data) {
        error = "the data chunk is missing";
        return std::nullopt;
    }
    // Decoding waits until the walk is over, so the data chunk may come before the format chunk.
    return WavData{static_cast<int>(format->frequency), format->channels, Decode(*format, *data)};
}

}  // namespace engine
