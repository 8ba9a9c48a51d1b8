/*
 * Writes small sound and text files into a temporary resource folder and checks how they come back
 * as clips, one at a time through Resources::Load or as a folder through AudioClip::LoadAll. The
 * fixture points the application at that folder before a test writes to it. A missing file gives
 * null in silence, a damaged one gives null and an error with its reason, and LoadAll leaves
 * damaged files out while returning the good ones.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavBytes.h"
#include "support/EngineTest.h"

using audio_test::WavBytes;
using engine::AudioClip;
using engine::LogLevel;
using engine::Resources;

namespace {

// Resources come from a folder of the test's own, filled per test.
class AudioClipTest : public testing_support::EngineTest {
protected:
    AudioClipTest() {
        // resources_ is usable here because members are initialised before the constructor body
        // runs, and dataDir() because the base class is built before them.
        engine::Application::SetPaths(dataDir(), dataDir() / "StreamingAssets", resources_);
    }

    void Write(const std::string& path, const WavBytes& wav) const { wav.Save(resources_ / path); }
    void WriteText(const std::string& path, const std::string& text) const {
        // An ofstream does not create folders, so without this a path such as "Audios/Text.wav"
        // could not be opened.
        std::filesystem::create_directories((resources_ / path).parent_path());
        std::ofstream(resources_ / path) << text;
    }
    static WavBytes Tone(std::vector<int16_t> samples, uint16_t channels = 1) {
        WavBytes wav;
        wav.channels = channels;
        wav.data = WavBytes::Pcm16(samples);
        return wav;
    }

    const std::filesystem::path resources_ = dataDir() / "resources";
};

TEST_F(AudioClipTest, LoadsByResourcePathNamedAfterTheFile) {
    // 44100 samples shared by two channels make 22050 frames, which at 22050 frames a second last
    // one second. sampleCount() therefore counts frames, not single values.
    WavBytes wav = Tone(std::vector<int16_t>(22050 * 2, 3), 2);
    Write("Audios/Boom.wav", wav);
    const auto clip = Resources::Load<AudioClip>("Audios/Boom");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Boom");
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->sampleCount(), 22050);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    // Loading the path again gives the same clip object, not an equal copy.
    EXPECT_EQ(Resources::Load<AudioClip>("Audios/Boom"), clip);
}

TEST_F(AudioClipTest, AMissingClipIsEmptyAndNotLogged) {
    EXPECT_EQ(Resources::Load<AudioClip>("Audios/Nothing"), nullptr);
    EXPECT_EQ(Resources::Load<AudioClip>(""), nullptr);
    EXPECT_EQ(CountLog(LogLevel::Error), 0);
}

TEST_F(AudioClipTest, ADamagedFileIsEmptyAndLoggedWithItsReason) {
    WriteText("Audios/Text.wav", "this is not a sound");
    WavBytes cut = Tone({1, 2, 3});
    // Makes the file's stated size disagree with its real content, so it fails on a chunk length,
    // while the text file fails for not being RIFF/WAVE at all.
    cut.dataOverrun = 100;
    Write("Audios/Cut.wav", cut);
    EXPECT_EQ(Resources::Load<AudioClip>("Audios/Text"), nullptr);
    EXPECT_EQ(Resources::Load<AudioClip>("Audios/Cut"), nullptr);
    EXPECT_EQ(CountLog(LogLevel::Error, "Text.wav: not a RIFF/WAVE file"), 1);
    EXPECT_EQ(CountLog(LogLevel::Error, "Cut.wav: a chunk runs past the end"), 1);
}

TEST_F(AudioClipTest, LoadAllTakesEveryGoodClipOfAFolderTreeInPathOrder) {
    Write("Audios/b.wav", Tone({1}));
    Write("Audios/a.wav", Tone({2}));
    Write("Audios/Sub/c.wav", Tone({3}));
    // Lies outside "Audios", so it must not appear in the result.
    Write("Other/d.wav", Tone({4}));
    WriteText("Audios/readme.txt", "not a clip");
    // Has the right first four letters and nothing after them, so it is logged and skipped without
    // costing the other clips.
    WriteText("Audios/broken.wav", "RIFF");
    const auto clips = AudioClip::LoadAll("Audios");
    std::vector<std::string> names;
    for (const auto& clip : clips) names.push_back(clip->name());
    // "Audios/Sub/c" sorts before "Audios/a": upper case comes first.
    EXPECT_EQ(names, (std::vector<std::string>{"c", "a", "b"}));
    // LoadAll and Load share their clips: both give the same pointer for one path.
    EXPECT_EQ(clips[1], Resources::Load<AudioClip>("Audios/a"));
    EXPECT_EQ(CountLog(LogLevel::Error, "broken.wav"), 1);

    EXPECT_TRUE(AudioClip::LoadAll("Missing").empty());
    // A path that climbs out with ".." gives an empty list and is logged.
    EXPECT_TRUE(AudioClip::LoadAll("../Audios").empty());
    EXPECT_EQ(CountLog(LogLevel::Error, "../Audios"), 1);
}

TEST(AudioClipShapeTest, RejectsANonPositiveRateOrChannelCount) {
    // Needs no engine world, hence a plain TEST; the constructor itself refuses zero as a rate and
    // as a channel count.
    EXPECT_THROW(AudioClip("x", 0, 1, {}), std::invalid_argument);
    EXPECT_THROW(AudioClip("x", 22050, 0, {}), std::invalid_argument);
}

}  // namespace
