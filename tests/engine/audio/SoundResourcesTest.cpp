/*
 * Checks the game's real sound files rather than made-up ones, so it fails when a file is missing,
 * renamed or replaced by an unsuitable one. One test loads each listed path and examines format,
 * length and loudness; the other loads the whole folder and looks for repeated names or contents.
 * A sound the game plays by name has to be in kSoundPaths to be covered by the first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "support/EngineTest.h"

using engine::AudioClip;
using engine::Resources;

namespace {

// Every clip the game plays by name, from the folder the sound manager loads.
const char* const kSoundPaths[] = {
    "Audios/BtnClick",    "Audios/ChestShow",   "Audios/ChestOpen",   "Audios/ChestGetGold",
    "Audios/PerkLvlup",   "Audios/BattleStart", "Audios/Failure",     "Audios/PickItem",
    "Audios/PickGold",    "Audios/shopEffect",  "Audios/Victory",     "Audios/Chopper",
    "Audios/Soldier1000", "Audios/Soldier1001", "Audios/Soldier1002", "Audios/Soldier1003",
    "Audios/Soldier1004", "Audios/Soldier1005", "Audios/Soldier1006", "Audios/Soldier1007",
    "Audios/Soldier1008", "Audios/Soldier1009", "Audios/Soldier1010", "Audios/Soldier1011",
    "Audios/Soldier1012", "Audios/Soldier1013", "Audios/Soldier1014", "Audios/Soldier1015",
    "Audios/Soldier1101",
};

class SoundResourcesTest : public testing_support::EngineTest {};

TEST_F(SoundResourcesTest, EverySoundExistsAsAnAudibleShortWav) {
    for (const char* path : kSoundPaths) {
        const auto clip = Resources::Load<AudioClip>(path);
        ASSERT_NE(clip, nullptr) << path;
        // The clip's name must match the path exactly, including case, as in "shopEffect".
        EXPECT_EQ("Audios/" + clip->name(), path);
        EXPECT_EQ(clip->frequency(), 22050) << path;
        EXPECT_EQ(clip->channels(), 1) << path;
        EXPECT_GT(clip->length(), 0.03f) << path;
        EXPECT_LT(clip->length(), 2.0f) << path;
        const auto [low, high] =
            std::minmax_element(clip->samples().begin(), clip->samples().end());
        // The peak is the larger of the highest sample and the lowest one negated. Both are turned
        // into int so that std::max gets one type and -32768 can become 32768. The limit of 16384
        // is half of full scale.
        EXPECT_GT(std::max(-static_cast<int>(*low), static_cast<int>(*high)), 16384) << path;
    }
}

TEST_F(SoundResourcesTest, TheSoundFolderHoldsDistinctClipsUnderUniqueNames) {
    const auto clips = AudioClip::LoadAll("Audios");
    std::set<std::string> names;
    // Holds whole sample lists, so two files with the same sound are caught even under different
    // names.
    std::set<std::vector<int16_t>> sounds;
    for (const auto& clip : clips) {
        // insert() reports false in second when the value was already there. Clips from subfolders
        // must be unique too, since the name leaves out the folder.
        EXPECT_TRUE(names.insert(clip->name()).second) << "two clips named " << clip->name();
        EXPECT_TRUE(sounds.insert(clip->samples()).second) << clip->name() << " repeats a sound";
    }
    for (const char* path : kSoundPaths) {
        // Drops the seven characters of "Audios/", so "Audios/Victory" is looked up as "Victory".
        // The check goes one way: the folder may hold clips that the list does not name.
        EXPECT_TRUE(names.contains(std::string(path).substr(7))) << path;
    }
}

}  // namespace
