// Fifty levels in a row in one process, played by the pilot as a player would play them: wins
// with the plain reward, milestones back to the chapter page, defeats answered by a revive or by
// giving up. Between levels, with no battle standing, the live objects and the resident memory
// stay level (after level 50 within 10 % of their values after level 5), and the save on disk
// reads back after every level. Both series are printed.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/data/GameSave.h"
#include "core/data/SaveFile.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/serial/Serialization.h"
#include "scenario/LevelLoopScenarioTest.h"

namespace {

constexpr int kLevels = 50;
constexpr int kBaseLevel = 5;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPlainBuild = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPlainBuild = false;
#else
constexpr bool kPlainBuild = true;
#endif
#else
constexpr bool kPlainBuild = true;
#endif

// The resident set of this process in kilobytes.
long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

class SoakTest : public LevelLoopScenarioTest {
protected:
    void GrantVideos() {
        host().SetAnswer("IsRewardReady", true);
        host().OnCall("PlayRewardAd",
                      {{"ShowRewardEvent", ""}, {"RewardAdEndPlay", ""}, {"CloseRewardEvent", ""}});
    }
    bool SaveReadsBack() {
        const SaveFile::ReadResult file = SaveFile::Read(dataDir() / GameSave::kFileName);
        return file.exists && file.error.empty() &&
               static_cast<bool>(engine::serial::Deserialize<GameSave::SaveData>(file.bytes));
    }
    // Runs frames until no battle stands (the gap between a tear-down and the rebuild).
    void WaitForTearDown() {
        for (int frame = 0; frame < 300 && Battle(); ++frame) Frames(1);
    }
    // Plays one level from its start to the moment its battle is gone. On every seventh level
    // that has enemies (not a shop stop) the squad is beaten on purpose: it revives by video the
    // first time and gives up the next.
    void PlayOneLevel(int index) {
        if (Visible("ToBattleWindow")) {
            Launch();
        } else {
            WaitForBattle();
        }
        if (index % 7 == 6 && Battle()->CurrentDiff != 0) {
            Player().RefreshBattleHp(1.0f - Player().GetCurBattleHp(), false);
            ASSERT_TRUE(Charge()) << "level " << index << " was not lost";
            if (revives_++ % 2 == 0) {
                const engine::Transform* cards =
                    View(WindowName::FailedResultWindow)->Find("MainPanel/SelectRwd");
                ASSERT_TRUE(cards && cards->childCount() > 0);
                Tap(PathOf(*WidgetLookup::FindNamed(*cards->GetChild(0), "Bg")));
            } else {
                Tap(Named(WindowName::FailedResultWindow, "Btn_Return"));
            }
            WaitForTearDown();
            return;
        }
        switch (PlayToEnd()) {
            case End::Result:
                TakePlainReward();
                break;
            case End::Milestone:
                Tap(Named(WindowName::FiveResultWindow, "Btn_Normal"));
                break;
            case End::Defeat:
                Tap(Named(WindowName::FailedResultWindow, "Btn_Return"));
                break;
            case End::TornDown:
                break;
            case End::Stuck:
                FAIL() << "level " << index << " (chapter " << Player().GetCurChap() << ", level "
                       << Player().GetCurLvl() << ", goal "
                       << static_cast<int>(LevelPilot::CurrentGoal())
                       << ") did not end; shown: " << VisibleWindows();
        }
        WaitForTearDown();
    }

    int revives_ = 0;
};

TEST_F(SoakTest, FiftyLevelsInARowKeepObjectsAndMemoryLevel) {
    Boot();
    engine::Random::SetSeed(20270103);
    GrantVideos();
    std::vector<size_t> objects;
    std::vector<long> resident;
    // Whether each sample was taken on the chapter page (after a milestone or a give-up) or in
    // the gap before the next level is built: the page's own objects count in the first.
    std::vector<bool> onPage;
    for (int index = 0; index < kLevels; ++index) {
        PlayOneLevel(index);
        if (HasFatalFailure()) return;
        ASSERT_EQ(Battle(), nullptr) << "level " << index << " left its battle standing";
        objects.push_back(engine::World::Current().objectCount());
        onPage.push_back(Visible("ToBattleWindow"));
        resident.push_back(ResidentKb());
        EXPECT_TRUE(SaveReadsBack()) << "after level " << index;
    }
    std::printf("live objects between levels (* on the chapter page):");
    for (size_t i = 0; i < objects.size(); ++i) {
        std::printf(" %zu%s", objects[i], onPage[i] ? "*" : "");
    }
    std::printf("\nresident kB between levels:");
    for (const long kb : resident) std::printf(" %ld", kb);
    std::printf("\nreached chapter %d level %d\n", Player().GetCurChap(), Player().GetCurLvl());

    const auto within = [](double value, double base) { return value <= base * 1.1; };
    // Objects: the last sample against the first one taken at the same point from level 5 on.
    for (size_t base = kBaseLevel - 1; base < objects.size(); ++base) {
        if (onPage[base] != onPage.back()) continue;
        EXPECT_TRUE(within(static_cast<double>(objects.back()), static_cast<double>(objects[base])))
            << objects.back() << " objects after level 50, " << objects[base] << " after level "
            << base + 1;
        break;
    }
    // The sanitizer build's allocator keeps freed memory in quarantine: memory is judged in the
    // plain build only.
    if (kPlainBuild) {
        EXPECT_TRUE(within(static_cast<double>(resident.back()),
                           static_cast<double>(resident[kBaseLevel - 1])))
            << resident.back() << " kB after level 50, " << resident[kBaseLevel - 1]
            << " kB after level 5";
    }
}

}  // namespace
