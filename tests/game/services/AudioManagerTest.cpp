/*
 * Checks the sound manager through two views of the same calls: the audio device's running list of
 * played sounds, and the source components on the manager's object. Source 0 carries the
 * background music and source 1 the interface effects, while battle sounds add sources of their
 * own after them. Volumes come from the player's saved percentages, so most tests create the
 * player before the manager. Finished battle sources go away on a later battle call, so those
 * tests let time pass, call again and step a frame.
 */
#include "core/services/AudioManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "core/data/PlayerCtr.h"
#include "core/data/PlayerModel.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/services/ServicesTest.h"

namespace {

class AudioManagerTest : public ServicesTest {
protected:
    // The manager with the new player (music 20, sound 90) already in place.
    static AudioManager& ManagerWithPlayer() {
        // The player has to exist before the first call to Instance; a manager created without one
        // plays at half volume.
        PlayerCtr::Instance().Init();
        return AudioManager::Instance();
    }
    static std::vector<engine::AudioSource*> Sources() {
        // The tests index this list, relying on the components coming in the order they were
        // added.
        return AudioManager::Instance().gameObject().GetComponents<engine::AudioSource>();
    }
    static const std::deque<engine::PlayedSound>& Played() {
        return engine::AudioDevice::Current().played();
    }
    static int CountPlayed(const std::string& clip) {
        return static_cast<int>(std::count_if(Played().begin(), Played().end(),
                                              [&clip](const auto& p) { return p.clip == clip; }));
    }
    static float ClipLength(const std::string& name) {
        // Waiting times are taken from the asset, so they stay right when a clip is replaced.
        return engine::Resources::Load<engine::AudioClip>("Audios/" + name)->length();
    }
};

TEST_F(AudioManagerTest, IsOnePersistentObjectWithABackgroundAndAnEffectSource) {
    AudioManager& manager = ManagerWithPlayer();
    EXPECT_EQ(&AudioManager::Instance(), &manager);
    EXPECT_EQ(manager.gameObject().name(), "AudioManager");
    EXPECT_TRUE(manager.gameObject().persistent());
    const std::vector<engine::AudioSource*> sources = Sources();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_TRUE(sources[0]->loop());
    EXPECT_TRUE(sources[0]->playOnAwake());
    EXPECT_FALSE(sources[1]->loop());
    EXPECT_FALSE(sources[1]->playOnAwake());
    EXPECT_TRUE(Played().empty());  // no music: nothing starts on its own
}

TEST_F(AudioManagerTest, EveryClipTheGamePlaysIsLoadedByName) {
    std::vector<std::string> names = {"BtnClick",   "ChestShow",   "ChestOpen", "ChestGetGold",
                                      "PerkLvlup",  "BattleStart", "Failure",   "PickItem",
                                      "PickGold",   "shopEffect",  "Victory",   "Chopper",
                                      "Soldier1101"};
    for (int id = 1000; id <= 1015; ++id) names.push_back("Soldier" + std::to_string(id));
    AudioManager& manager = ManagerWithPlayer();
    for (const std::string& name : names) {
        manager.PlayAudioEffect(name);
        // Guards the call to back, which is undefined on an empty deque.
        ASSERT_FALSE(Played().empty()) << name;
        EXPECT_EQ(Played().back().clip, name);
    }
    // 13 listed names and 16 soldier ids make 29 sounds, one record for each call.
    EXPECT_EQ(Played().size(), names.size());
}

TEST_F(AudioManagerTest, SoundsPlayAtTheSavedVolumeReadOnEveryCall) {
    AudioManager& manager = ManagerWithPlayer();
    manager.PlayAudioEffect("BtnClick");
    EXPECT_FLOAT_EQ(Played().back().volume, 0.9f);
    manager.PlayBattleAudioEffect("PickItem");
    EXPECT_FLOAT_EQ(Played().back().volume, 0.9f);
    manager.PlayBGAudio("Victory");
    EXPECT_FLOAT_EQ(Played().back().volume, 0.2f);
    EXPECT_TRUE(Played().back().loop);

    // Changes the saved value without telling the manager, so 0.35 can appear below only if the
    // volume is read again on each play.
    PlayerCtr::Instance().GetCurPlayerInfo()->RefreshSound(35);
    manager.PlayAudioEffect("ChestOpen");
    EXPECT_FLOAT_EQ(Played().back().volume, 0.35f);
    manager.PlayBattleAudioEffect("PickGold");
    EXPECT_FLOAT_EQ(Played().back().volume, 0.35f);
}

TEST_F(AudioManagerTest, WithoutAPlayerAtCreationSoundsPlayAtHalfVolume) {
    AudioManager& manager = AudioManager::Instance();
    manager.PlayAudioEffect("BtnClick");
    EXPECT_FLOAT_EQ(Played().back().volume, 0.5f);
    manager.PlayBattleAudioEffect("PickGold");
    EXPECT_FLOAT_EQ(Played().back().volume, 0.5f);
}

TEST_F(AudioManagerTest, TheSlidersSetTheSourceAndTheNextPlayRereadsTheSavedVolume) {
    AudioManager& manager = ManagerWithPlayer();
    manager.PlayAudioEffect("ChestShow");
    // The slider value reaches the source as 40 / 100 but is not saved. The next effect therefore
    // returns to the saved 90, giving 0.9.
    manager.RefreshEffectVolume(40.0f);
    manager.RefreshBgmVolume(70.0f);
    EXPECT_FLOAT_EQ(Sources()[1]->volume(), 0.4f);
    EXPECT_FLOAT_EQ(Sources()[0]->volume(), 0.7f);
    manager.PlayAudioEffect("BtnClick");
    EXPECT_FLOAT_EQ(Sources()[1]->volume(), 0.9f);
}

TEST_F(AudioManagerTest, ANewInterfaceEffectCutsThePreviousOneAndUnknownNamesDoNothing) {
    AudioManager& manager = ManagerWithPlayer();
    manager.PlayAudioEffect("ChestShow");
    manager.PlayAudioEffect("BtnClick");
    engine::AudioSource& effect = *Sources()[1];
    EXPECT_EQ(effect.clip()->name(), "BtnClick");
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_EQ(Sources().size(), 2u);

    manager.PlayAudioEffect("NoSuchClip");
    manager.PlayBGAudio("NoSuchClip");
    // The two sounds are ChestShow and BtnClick; the unknown names add no record and leave the
    // current clip playing.
    EXPECT_EQ(Played().size(), 2u);
    EXPECT_EQ(effect.clip()->name(), "BtnClick");
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_FALSE(Sources()[0]->isPlaying());

    manager.StopEffectAudio();
    EXPECT_FALSE(effect.isPlaying());
}

TEST_F(AudioManagerTest, AtMostFiveCopiesOfABattleClipPlayAtOnce) {
    AudioManager& manager = ManagerWithPlayer();
    for (int i = 0; i < 6; ++i) manager.PlayBattleAudioEffect("PickGold");
    EXPECT_EQ(CountPlayed("PickGold"), 5);
    manager.PlayBattleAudioEffect("PickItem");  // the limit counts copies of one clip
    EXPECT_EQ(CountPlayed("PickItem"), 1);
    // Five PickGold sources and one PickItem source stand beside the two fixed ones. The refused
    // sixth call adds none.
    EXPECT_EQ(Sources().size(), 2u + 6u);

    // Waits for the longer of the two clips plus a margin, so all six battle sources have finished
    // before the next call.
    StepSeconds(std::max(ClipLength("PickGold"), ClipLength("PickItem")) + 0.1f);
    manager.PlayBattleAudioEffect("PickGold");
    // The device's list is cumulative: the five earlier plays plus this one.
    EXPECT_EQ(CountPlayed("PickGold"), 6);
    Step();  // the finished sources are destroyed at the end of the frame
    EXPECT_EQ(Sources().size(), 2u + 1u);
    EXPECT_TRUE(Sources().back()->isPlaying());
}

TEST_F(AudioManagerTest, AnUnknownBattleSoundPoolsASilentSourceThatTheNextCallRemoves) {
    AudioManager& manager = ManagerWithPlayer();
    manager.PlayBattleAudioEffect("NoSuchClip");
    EXPECT_TRUE(Played().empty());
    // The source is added even though no clip was found, so the two fixed ones become three.
    ASSERT_EQ(Sources().size(), 3u);
    EXPECT_EQ(Sources().back()->clip(), nullptr);

    manager.PlayBattleAudioEffect("PickItem");
    Step();
    // Still three: the silent source has gone and the one for PickItem has taken its place. The
    // frame before this is needed because removal happens at its end.
    ASSERT_EQ(Sources().size(), 3u);
    EXPECT_EQ(Sources().back()->clip()->name(), "PickItem");
}

}  // namespace
