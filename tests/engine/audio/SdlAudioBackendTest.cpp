/*
 * Drives the SDL audio back end directly, without the AudioDevice the other audio tests go
 * through. The fixture selects SDL's dummy driver, opens the back end and puts the environment
 * back afterwards. The tests centre on voice ids: many can play at once, and an id stays dead
 * after its voice is stopped, whatever plays later.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SdlAudioBackend.h"

using engine::AudioClip;
using engine::kNoVoice;
using engine::VoiceId;

namespace {

// The SDL2_mixer back end over SDL's dummy driver, which mixes without a sound card. Voices
// loop so that none ends while the test runs.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string at once, because the pointer from getenv may become invalid after
        // the setenv below.
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) previousDriver_ = driver;
        // Must come before Open, as SDL looks at this variable when it opens audio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        backend_ = engine::SdlAudioBackend::Open(error);
        // A skip in SetUp keeps the test body from running, so the tests can use backend_ without
        // a null check. TearDown still runs.
        if (!backend_) GTEST_SKIP() << "SDL's dummy audio driver did not open: " << error;
    }

    void TearDown() override {
        // The back end closes before the driver setting it was opened with is changed.
        backend_.reset();
        if (previousDriver_) {
            setenv("SDL_AUDIODRIVER", previousDriver_->c_str(), 1);
        } else {
            // No stored value means the variable was not set before; leaving it set, even to
            // nothing, would not be the same state.
            unsetenv("SDL_AUDIODRIVER");
        }
    }

    static std::shared_ptr<const AudioClip> Clip(int frequency, int channels) {
        // Scaled by the channel count so that a stereo clip also has 1000 frames.
        return std::make_shared<AudioClip>("Tone", frequency, channels,
                                           std::vector<int16_t>(1000 * channels, 500));
    }

    std::unique_ptr<engine::SdlAudioBackend> backend_;
    std::optional<std::string> previousDriver_;
};

TEST_F(SdlAudioBackendTest, PlaysMoreVoicesThanItStartsWithChannelsFor) {
    const auto mono = Clip(22050, 1);
    const auto stereo = Clip(48000, 2);
    std::vector<VoiceId> voices;
    for (int i = 0; i < 80; ++i) {
        // Alternates 48000 Hz stereo with 22050 Hz mono, so clips of different formats have to
        // sound side by side.
        voices.push_back(backend_->Play(i % 2 ? mono : stereo, 0.5f, true));
        ASSERT_NE(voices.back(), kNoVoice) << "voice " << i;
    }
    for (VoiceId v : voices) EXPECT_TRUE(backend_->IsPlaying(v));
    backend_->StopAll();
    for (VoiceId v : voices) EXPECT_FALSE(backend_->IsPlaying(v));
}

TEST_F(SdlAudioBackendTest, AStoppedVoiceStaysStoppedWhenItsChannelIsReused) {
    const auto clip = Clip(22050, 1);
    const VoiceId first = backend_->Play(clip, 1.0f, true);
    const VoiceId second = backend_->Play(clip, 1.0f, true);
    backend_->Stop(first);
    EXPECT_FALSE(backend_->IsPlaying(first));
    EXPECT_TRUE(backend_->IsPlaying(second));

    std::vector<VoiceId> later;
    // Enough new voices to make use of the channel that the first one gave up.
    for (int i = 0; i < 40; ++i) later.push_back(backend_->Play(clip, 1.0f, true));
    EXPECT_FALSE(backend_->IsPlaying(first));
    // Uses the old id on purpose: it must not reach a voice that took over the channel, so the
    // second voice and all forty later ones still play.
    backend_->Stop(first);
    backend_->SetVolume(first, 0.0f);
    EXPECT_TRUE(backend_->IsPlaying(second));
    for (VoiceId v : later) EXPECT_TRUE(backend_->IsPlaying(v));
}

TEST_F(SdlAudioBackendTest, AnEmptyClipDoesNotPlay) {
    const auto empty = std::make_shared<AudioClip>("Empty", 22050, 1, std::vector<int16_t>{});
    // Holds whether Play refuses the clip or returns a voice that is already over.
    EXPECT_FALSE(backend_->IsPlaying(backend_->Play(empty, 1.0f, false)));
}

}  // namespace
