/*
 * Plays clips made in memory on the silent audio device and checks its two kinds of state: the
 * history of plays and the voices still sounding. Play adds to the history and returns a voice id,
 * which the other calls take. StepSeconds moves the clock on, and a voice that does not loop ends
 * once its clip's length has passed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioTest.h"
#include "engine/core/Time.h"

using engine::kNoVoice;

namespace {

class AudioDeviceTest : public audio_test::AudioTest {};

TEST_F(AudioDeviceTest, SilentBackEndRecordsEachPlayWithItsClampedVolume) {
    ASSERT_TRUE(device().silent());
    const auto shot = Clip("Shot", 0.5f);
    // Volumes are held between 0 and 1. NaN has its own row because each ordered comparison with
    // it is false, so a clamp made of plain comparisons can let it through; it must play as 0.
    const struct {
        float asked;
        float played;
    } cases[] = {{0.25f, 0.25f}, {1.0f, 1.0f},  {0.0f, 0.0f},
                 {3.0f, 1.0f},   {-0.5f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases) device().Play(shot, c.asked);
    // Has to hold before the loop, which indexes played() by the row number.
    ASSERT_EQ(device().played().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(device().played()[i].clip, "Shot");
        EXPECT_FLOAT_EQ(device().played()[i].volume, cases[i].played) << "asked " << cases[i].asked;
        EXPECT_FALSE(device().played()[i].loop);
    }
}

TEST_F(AudioDeviceTest, AMissingClipPlaysNothing) {
    const engine::VoiceId voice = device().Play(nullptr, 1.0f);
    EXPECT_EQ(voice, kNoVoice);
    EXPECT_FALSE(device().IsPlaying(voice));
    EXPECT_TRUE(device().played().empty());
    // kNoVoice may be handed to Stop and SetVolume, so callers need not test what Play returned;
    // getting past these lines is the check.
    device().Stop(voice);
    device().SetVolume(voice, 0.5f);
}

TEST_F(AudioDeviceTest, VoicesMixAndEachPlaysForItsClipsLengthInRealTime) {
    const auto longClip = Clip("Long", 0.5f);
    const auto shortClip = Clip("Short", 0.2f);
    std::vector<engine::VoiceId> voices;
    for (int i = 0; i < 6; ++i) voices.push_back(device().Play(longClip, 1.0f));
    const engine::VoiceId quick = device().Play(shortClip, 1.0f);
    for (engine::VoiceId v : voices) EXPECT_TRUE(device().IsPlaying(v));
    EXPECT_TRUE(device().IsPlaying(quick));

    // Sound runs on real time: a paused game does not hold it.
    engine::Time::setTimeScale(0.0f);
    // 0.3 s is past the short clip's 0.2 s but within the long one's 0.5 s.
    StepSeconds(0.3f);
    EXPECT_FALSE(device().IsPlaying(quick));
    for (engine::VoiceId v : voices) EXPECT_TRUE(device().IsPlaying(v));
    // Brings the total to 0.55 s, just past the end of the long clips.
    StepSeconds(0.25f);
    for (engine::VoiceId v : voices) EXPECT_FALSE(device().IsPlaying(v));
}

TEST_F(AudioDeviceTest, StoppingEndsOnlyThatVoiceAndLoopsPlayUntilStopped) {
    const auto clip = Clip("Hum", 0.1f);
    // Three voices play one clip, which shows that Stop goes by the voice and not by the clip.
    const engine::VoiceId loop = device().Play(clip, 0.5f, true);
    const engine::VoiceId once = device().Play(clip, 0.5f);
    const engine::VoiceId other = device().Play(clip, 0.5f);
    EXPECT_TRUE(device().played().front().loop);
    device().Stop(once);
    EXPECT_FALSE(device().IsPlaying(once));
    EXPECT_TRUE(device().IsPlaying(other));
    // Ten times the clip's length: the plain voice has ended, the loop goes on.
    StepSeconds(1.0f);
    EXPECT_TRUE(device().IsPlaying(loop));
    EXPECT_FALSE(device().IsPlaying(other));
    // Stopping a voice that has already ended is allowed.
    device().Stop(other);
    device().StopAll();
    EXPECT_FALSE(device().IsPlaying(loop));
}

TEST_F(AudioDeviceTest, AnEmptyClipEndsAtOnceEvenWhenLooping) {
    const auto empty =
        std::make_shared<engine::AudioClip>("Empty", 22050, 1, std::vector<int16_t>{});
    EXPECT_FLOAT_EQ(empty->length(), 0.0f);
    // Looping over zero samples would never reach an end, so the voice must count as finished from
    // the start. The play is still recorded, as the next line checks.
    EXPECT_FALSE(device().IsPlaying(device().Play(empty, 1.0f, true)));
    EXPECT_EQ(device().played().size(), 1u);
}

TEST_F(AudioDeviceTest, HistoryKeepsTheMostRecentPlays) {
    const auto a = Clip("A", 0.1f);
    const auto b = Clip("B", 0.1f);
    // Fills the history to its limit; the further play of B must then push out the oldest entry,
    // leaving the size unchanged and B last.
    for (size_t i = 0; i < engine::AudioDevice::kHistoryLength; ++i) device().Play(a, 1.0f);
    device().Play(b, 1.0f);
    EXPECT_EQ(device().played().size(), engine::AudioDevice::kHistoryLength);
    EXPECT_EQ(device().played().back().clip, "B");
    device().ClearPlayed();
    EXPECT_TRUE(device().played().empty());
}

}  // namespace
