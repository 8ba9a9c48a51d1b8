/*
 * Feeds WAV images built in memory to WavReader::Parse and checks the decoded samples or the
 * reason for refusal. The accepting tests set a few WavBytes fields and go through the local Parse
 * helper. The rejecting test walks a table whose entries start from a valid file and spoil one
 * thing, either a field before building or a byte afterwards.
 */
#include <gtest/gtest.h>

#include "engine/audio/WavBytes.h"
#include "engine/audio/WavReader.h"

using audio_test::WavBytes;
using engine::WavData;
using engine::WavReader;

namespace {

// The caller owns the error string, so a failed assertion can print why parsing was refused.
std::optional<WavData> Parse(const WavBytes& wav, std::string& error) {
    const std::vector<std::byte> bytes = wav.Build();
    return WavReader::Parse(bytes, error);
}

TEST(WavReaderTest, Reads16BitMonoSamples) {
    WavBytes wav;
    wav.frequency = 44100;
    // Holds both ends of the 16-bit range and the values around zero, where a wrong byte order or
    // a lost sign would show.
    wav.data = WavBytes::Pcm16({0, 1, -1, 32767, -32768});
    std::string error;
    const auto parsed = Parse(wav, error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->frequency, 44100);
    EXPECT_EQ(parsed->channels, 1);
    EXPECT_EQ(parsed->samples, (std::vector<int16_t>{0, 1, -1, 32767, -32768}));
}

TEST(WavReaderTest, Widens8BitStereoToSigned16Bit) {
    WavBytes wav;
    wav.bits = 8;
    wav.channels = 2;
    // 8-bit WAV samples are unsigned with silence at 128, so the expected value is (byte - 128) *
    // 256: 0 gives -32768, 128 gives 0, 255 gives 127 * 256 = 32512 and 129 gives 256.
    wav.data = {std::byte{0}, std::byte{128}, std::byte{255}, std::byte{129}};
    std::string error;
    const auto parsed = Parse(wav, error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->channels, 2);
    EXPECT_EQ(parsed->samples, (std::vector<int16_t>{-32768, 0, 32512, 256}));
}

TEST(WavReaderTest, SkipsOtherChunksWithTheirPadding) {
    WavBytes wav;
    // An odd-sized chunk is followed by a pad byte that is not part of the next chunk's id.
    wav.before = {{"LIST", {std::byte{1}, std::byte{2}, std::byte{3}}}, {"junk", {}}};
    wav.data = WavBytes::Pcm16({7, 8});
    std::string error;
    const auto parsed = Parse(wav, error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->samples, (std::vector<int16_t>{7, 8}));
}

TEST(WavReaderTest, AcceptsTheExtensibleHeaderForPcm) {
    WavBytes wav;
    // With this tag the real format stands in the sub-format field, whose default of 1 means PCM.
    wav.formatTag = 0xFFFE;
    wav.formatSize = 40;
    wav.data = WavBytes::Pcm16({5});
    std::string error;
    const auto parsed = Parse(wav, error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->samples, std::vector<int16_t>{5});
}

TEST(WavReaderTest, DropsATrailingPartialFrame) {
    WavBytes wav;
    wav.channels = 2;
    // Three samples are 6 bytes and a stereo frame takes 4, so one frame is whole and the last 2
    // bytes are half a frame. The sample 3 must not appear in the result.
    wav.data = WavBytes::Pcm16({1, 2, 3});
    std::string error;
    const auto parsed = Parse(wav, error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->samples, (std::vector<int16_t>{1, 2}));
}

// One row of the table: a label for failure messages, a function that makes the bytes, and text
// the error must contain.
struct BadFile {
    const char* what;
    std::function<std::vector<std::byte>()> bytes;
    const char* reason;
};

// Applies the damage to a file that is otherwise valid, mono 16-bit with 8 data bytes, so a
// refusal can be put down to that damage alone.
std::vector<std::byte> Built(const std::function<void(WavBytes&)>& damage) {
    WavBytes wav;
    wav.data = WavBytes::Pcm16({1, 2, 3, 4});
    damage(wav);
    return wav.Build();
}

// Matching part of the error text proves that the intended check refused the file, not an earlier
// one. The two overruns declare 8 + 2 = 10 bytes and 8 + 0xFFFFFF00 = 0xFFFFFF08 bytes while 8 are
// present; the second would be negative as a signed 32-bit number.
TEST(WavReaderTest, RejectsDamagedAndUnsupportedFilesWithAReason) {
    const std::vector<BadFile> cases = {
        {"empty", [] { return std::vector<std::byte>{}; }, "not a RIFF/WAVE"},
        {"cut inside the header",
         [] {
             auto b = Built([](WavBytes&) {});
             // The RIFF id and size take 8 bytes, so 10 leaves just "WA" of the form type.
             b.resize(10);
             return b;
         },
         "not a RIFF/WAVE"},
        {"not RIFF",
         [] {
             auto b = Built([](WavBytes&) {});
             b[0] = std::byte{'X'};
             return b;
         },
         "not a RIFF/WAVE"},
        {"RIFF but not WAVE",
         [] {
             auto b = Built([](WavBytes&) {});
             // Offset 8 is the W of "WAVE", right after the RIFF id and size.
             b[8] = std::byte{'A'};
             return b;
         },
         "not a RIFF/WAVE"},
        {"no format chunk", [] { return Built([](WavBytes& w) { w.writeFormat = false; }); },
         "format chunk is missing"},
        {"no data chunk", [] { return Built([](WavBytes& w) { w.writeData = false; }); },
         "data chunk is missing"},
        {"short format chunk", [] { return Built([](WavBytes& w) { w.formatSize = 14; }); },
         "too short"},
        {"float samples", [] { return Built([](WavBytes& w) { w.formatTag = 3; }); },
         "not integer PCM"},
        {"extensible float",
         [] {
             return Built([](WavBytes& w) {
                 // The sub-format decides here: 3 is floating point, so the extensible tag alone
                 // must not be enough to be accepted.
                 w.formatTag = 0xFFFE;
                 w.formatSize = 40;
                 w.subFormat = 3;
             });
         },
         "not integer PCM"},
        {"24-bit", [] { return Built([](WavBytes& w) { w.bits = 24; }); }, "24-bit"},
        {"three channels", [] { return Built([](WavBytes& w) { w.channels = 3; }); }, "3 channels"},
        {"no channels", [] { return Built([](WavBytes& w) { w.channels = 0; }); }, "0 channels"},
        {"rate 0", [] { return Built([](WavBytes& w) { w.frequency = 0; }); }, "sample rate"},
        {"block size", [] { return Built([](WavBytes& w) { w.blockAlign = 4; }); }, "block size"},
        {"data past the end", [] { return Built([](WavBytes& w) { w.dataOverrun = 2; }); },
         "past the end"},
        {"huge chunk size", [] { return Built([](WavBytes& w) { w.dataOverrun = 0xFFFFFF00u; }); },
         "past the end"},
    };
    // EXPECT checks let the loop go on after a failure, and the label tells which case it was.
    for (const BadFile& c : cases) {
        const std::vector<std::byte> bytes = c.bytes();
        std::string error;
        EXPECT_FALSE(WavReader::Parse(bytes, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
