/*
 * Puts AudioSource components on one object and follows their calls through to the silent audio
 * device. A source keeps its clip, volume and loop setting and hands them to the device on Play;
 * the tests read the result from the source's isPlaying() and the device's history. Whether the
 * source is enabled and its object active decides if Play has an effect, and losing either stops
 * the sound.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTest.h"
#include "engine/core/GameObject.h"

using engine::AudioSource;
using engine::GameObject;

namespace {

class AudioSourceTest : public audio_test::AudioTest {
protected:
    // Created anew for each test, once the base fixture has been built. The fixture holds just a
    // reference and does not destroy the object.
    GameObject& object_ = GameObject::Create("Speaker");
};

TEST_F(AudioSourceTest, PlaysItsClipAtItsVolumeUntilTheClipEnds) {
    auto& source = object_.AddComponent<AudioSource>();
    source.SetClip(Clip("Coin", 0.3f));
    source.SetVolume(1.7f);
    // The source limits the volume itself, so volume() already reads 1.0 before anything is
    // played.
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
    source.SetVolume(0.9f);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    ASSERT_EQ(device().played().size(), 1u);
    EXPECT_EQ(device().played()[0].clip, "Coin");
    EXPECT_FLOAT_EQ(device().played()[0].volume, 0.9f);
    // Just past the clip's 0.3 s. isPlaying() turns false with no call to Stop.
    StepSeconds(0.35f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    auto& source = object_.AddComponent<AudioSource>();
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    // The request never reaches the device, so not even the history shows it.
    EXPECT_TRUE(device().played().empty());
}

TEST_F(AudioSourceTest, PlayingAgainCutsTheSoundBefore) {
    auto& source = object_.AddComponent<AudioSource>();
    source.SetClip(Clip("First", 0.5f));
    source.Play();
    StepSeconds(0.4f);
    source.SetClip(Clip("Second", 0.2f));
    source.Play();
    StepSeconds(0.25f);
    // Had the first sound gone on, it would still play here; the second has ended.
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(device().played().size(), 2u);
}

TEST_F(AudioSourceTest, SeveralSourcesOnOneObjectPlayTogether) {
    auto& a = object_.AddComponent<AudioSource>();
    auto& b = object_.AddComponent<AudioSource>();
    a.SetClip(Clip("A", 0.5f));
    b.SetClip(Clip("B", 0.5f));
    a.Play();
    b.Play();
    EXPECT_TRUE(a.isPlaying());
    EXPECT_TRUE(b.isPlaying());
    // Each source follows its own voice, so stopping one leaves the other sounding on the same
    // object.
    a.Stop();
    EXPECT_FALSE(a.isPlaying());
    EXPECT_TRUE(b.isPlaying());
}

TEST_F(AudioSourceTest, ALoopingSourcePlaysUntilStopped) {
    auto& source = object_.AddComponent<AudioSource>();
    source.SetClip(Clip("Hum", 0.1f));
    source.SetLoop(true);
    source.Play();
    // Ten times the clip's length, so a sound that did not loop would be long over.
    StepSeconds(1.0f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(device().played()[0].loop);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDeactivatingStopsTheSoundAndInactiveSourcesDoNotPlay) {
    auto& source = object_.AddComponent<AudioSource>();
    // Otherwise enabling the source again would start a sound by itself and upset the count at the
    // end.
    source.SetPlayOnAwake(false);
    source.SetClip(Clip("Hum", 1.0f));
    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_FALSE(source.isPlaying());

    // Enabling alone does not bring the stopped sound back; the test has to call Play again.
    source.SetEnabled(true);
    source.Play();
    object_.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    // Of the four calls to Play, just the first and third came while the source was enabled and
    // its object active, so two reached the device.
    EXPECT_EQ(device().played().size(), 2u);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceBecomesActive) {
    // Switched off first so that both sources get their clips and settings before they wake. On an
    // active object the eager one would wake without a clip.
    object_.SetActive(false);
    auto& eager = object_.AddComponent<AudioSource>();
    auto& quiet = object_.AddComponent<AudioSource>();
    eager.SetClip(Clip("Eager", 1.0f));
    quiet.SetClip(Clip("Quiet", 1.0f));
    quiet.SetPlayOnAwake(false);
    object_.SetActive(true);
    EXPECT_TRUE(eager.isPlaying());
    EXPECT_FALSE(quiet.isPlaying());
    object_.SetActive(false);
    object_.SetActive(true);
    // Two activations give two plays of Eager and none of Quiet, so play-on-awake applies at each
    // activation and not just the first.
    ASSERT_EQ(device().played().size(), 2u);
    EXPECT_EQ(device().played()[1].clip, "Eager");
}

TEST_F(AudioSourceTest, IsCreatedByTypeName) {
    // The cast gives null both when the name is unknown and when it yields another type, so one
    // check covers both.
    EXPECT_NE(dynamic_cast<AudioSource*>(object_.AddComponent("AudioSource")), nullptr);
}

}  // namespace
