// The save file: what a save holds and gives back, the autosave, and that nothing the player
// earned is lost to a damaged file, a failed write or an older save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/data/ConfigReader.h"
#include "core/data/GameSave.h"
#include "core/data/PlayerCtr.h"
#include "core/data/SoldierCtr.h"
#include "engine/core/Time.h"
#include "engine/serial/Serialization.h"
#include "game/data/player/PlayerTest.h"
#include "game/data/player/SaveFixtures.h"

namespace player_test {
namespace {

namespace fs = std::filesystem;
namespace serial = engine::serial;
using Bytes = std::vector<uint8_t>;
using Levels = serial::Dictionary<int32_t, int32_t>;

// Runs the cycle of loading, playing and saving against real files and compares the bytes and the
// player on both sides of a restart. StartGame loads whatever file is in place, Step and
// StepSeconds let the autosave run, and Restart drops the state in memory so that the next start
// depends on the file. A test's own file must therefore be written before StartGame. Older saves
// are built from the save_fixture classes, which stand in for the real ones when serialized, and
// damaged ones mostly by cutting or extending a valid save.
Bytes ReadBytes(const fs::path& path) {
    // A file that cannot be opened reads as empty, so tests that care about its existence ask for
    // that separately.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& path, const Bytes& bytes) {
    // Opening cuts the file to zero length first, and the temporary stream closes at the end of
    // the statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// A save file of the given controller, as GameSave writes one.
template <class Controller>
Bytes SaveOf(const std::shared_ptr<Controller>& controller) {
    // Loading expects this list as the root. The template parameter lets a fixture class take the
    // place of PlayerCtr in it.
    GameSave::SaveData data;
    data._saveList.emplace_back(controller);
    return serial::Serialize(data);
}

// Comparing two of these results compares every serialized field at once, including those without
// a getter.
Bytes ControllerBytes() {
    return serial::SerializeAs(serial::ClassOf<PlayerCtr>(), &PlayerCtr::Instance());
}

class GameSaveTest : public PlayerTest {
protected:
    fs::path savePath() const { return dataDir() / "gamesave.save"; }

    // Matches by prefix, so copies with a number after the time are found too.
    std::vector<fs::path> DamagedFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dataDir())) {
            if (entry.path().filename().string().starts_with("gamesave.save.damaged-")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    // A player with progress in every part of its record, saved by the autosave.
    void PlayAndSave() {
        // Loading has to come first, because SaveGame refuses to write before it.
        StartGame();
        Step(1);
        PlayerModel& p = player();
        p.AddRes(ResourcesType::Gold, 4321);
        p.AddRes(ResourcesType::Diamond, 55);
        p.RefreshPerkList(2);
        p.AquireItems(ItemModel(6003, 7));
        p.AddChestInfo(0);
        p.AddChestInfo(1);
        // Silver, gold and silver now sit in slots 0, 1 and 2. The next lines give slot 1 a
        // running timer and slot 2 an instant-open way, so each slot is in a different state.
        p.AddChestInfo(0);
        p.BeginOpenChest(1);
        p.AddChestInstOpenWay(p.GetChestInfoByIndex(2));
        p.AddPremiumSoldierWatchCount(1010);
        p.GetCurLvlLuckyTgtStamp(1004, 5);
        p.RefreshEventSend("LoadingStart");
        p.RefreshEventSend("第一次战斗");
        // Only asks whether the event was sent. Asking must not mark it as sent, which is checked
        // after loading.
        p.EventSendBefore("LoadingFinish");
        // Three wins lead from 1-0 over 2-0 to 2-1. They come before the battle values below
        // because entering chapter 2 empties the run.
        p.RefreshCurLvl();
        p.RefreshCurLvl();
        p.RefreshCurLvl();
        p.RefreshBattleBuffList(2, false);
        p.RefreshBattleBuffList(16, false);
        p.RefreshBattleSquadList(1004);
        p.RefreshBattleHp(-12.5f, false);
        p.RefreshKillNum(31);
        p.RefreshBattleGold(210);
        p.RefreshCurUsingTestPreSoldierId(true, 1011);
        p.RefreshMusic(3);
        p.RefreshSound(-4);
        p.HasGuanZhu();
        p.RefreCurDayFloatRwdTimes();
        p.RefreshCurSingleResultWatchAdCount();
        SavedField<Levels>(p, "soldierLvls")[1003] = 9;
        // Saves at once, so the file holds everything above without waiting for the autosave.
        ASSERT_TRUE(GameSave::SaveGame());
    }
};

TEST_F(GameSaveTest, LoadingGivesBackEveryFieldWithChestsAsOneObject) {
    PlayAndSave();
    const Bytes before = ControllerBytes();
    const int32_t savedCD = config().Table_Constvar[0]->silverChestCD;

    Restart();
    // Changed before loading: a chest that took its times from the table and not from the file
    // would show 60 seconds more.
    config().Table_Constvar[0]->silverChestCD = savedCD + 60;  // the new build's times
    StartGame();
    // Equal bytes mean that loading neither lost a field nor changed one through a repair.
    EXPECT_EQ(ControllerBytes(), before);
    EXPECT_EQ(CountLog(engine::LogLevel::Warning, "repaired"), 0);

    PlayerModel& p = player();
    const auto& opening = SavedField<std::shared_ptr<RewardChestInfo>>(p, "curOpenChest");
    ASSERT_NE(opening, nullptr);
    // Compares addresses. The opening chest must be the very object in the slot, otherwise its
    // timer and the chest in the list would drift apart.
    EXPECT_EQ(opening, p.GetChestInfoByIndex(1));
    EXPECT_EQ(p.GetInstChestOpenWay(opening), -1);
    // The chests keep the unlock times they were stored with, in their own copy.
    const auto chests = p.GetAllChestInfo();
    ASSERT_EQ(chests.size(), 3u);
    auto& cv = SavedField<std::shared_ptr<Table_Constvar>>(*chests[0], "curCV");
    EXPECT_EQ(cv->silverChestCD, savedCD);
    EXPECT_NE(cv, config().Table_Constvar[0]);
    // Chests that shared one set of constants when saved share one after loading, not a copy each.
    EXPECT_EQ(SavedField<std::shared_ptr<Table_Constvar>>(*chests[2], "curCV"), cv);
    EXPECT_TRUE(p.EventSendBefore("第一次战斗"));
    EXPECT_FALSE(p.EventSendBefore("LoadingFinish"));
}

TEST_F(GameSaveTest, FirstStartSavesAtOnceThenEveryThreeSecondsOfGameTime) {
    StartGame();
    EXPECT_EQ(player().GetBasicInfo().name, "NewPlayer");
    Step(1);
    ASSERT_TRUE(fs::exists(savePath()));
    ASSERT_NE(Find("SaveSystem"), nullptr);

    // Removed so that its return proves a new write.
    fs::remove(savePath());
    StepSeconds(2.9f);
    EXPECT_FALSE(fs::exists(savePath()));
    // 2.9 and 0.2 seconds add up to 3.1, just over the interval.
    StepSeconds(0.2f);
    EXPECT_TRUE(fs::exists(savePath()));

    fs::remove(savePath());
    // With a time scale of 0 ten seconds pass without any game time, so the autosave does not come
    // due.
    engine::Time::setTimeScale(0);
    StepSeconds(10);
    EXPECT_FALSE(fs::exists(savePath()));
    engine::Time::setTimeScale(1);
    StepSeconds(3.1f);
    EXPECT_TRUE(fs::exists(savePath()));

    // A second load (a finish callback that runs again) makes no second autosave.
    GameSave::LoadUserData();
    Step(1);
    int systems = 0;
    // Each comparison adds 0 or 1, which counts the objects of that name.
    for (engine::GameObject* root : world().roots()) systems += root->name() == "SaveSystem";
    EXPECT_EQ(systems, 1);
}

TEST_F(GameSaveTest, FileHoldsExactlyTheLastSave) {
    PlayAndSave();
    // Three chests make this file longer than the next one. Writing over it without shortening it
    // would leave old bytes at the end.
    const uintmax_t longer = fs::file_size(savePath());
    for (int slot = 0; slot < 3; ++slot) player().OpenChestDirectly(slot);
    ASSERT_TRUE(GameSave::SaveGame());
    EXPECT_LT(fs::file_size(savePath()), longer);
    GameSave::SaveData expected;
    // The inner empty pointer makes this one refer to the controller without owning it, so nothing
    // tries to delete the singleton afterwards.
    expected._saveList.emplace_back(
        std::shared_ptr<PlayerCtr>(std::shared_ptr<PlayerCtr>(), &PlayerCtr::Instance()));
    EXPECT_EQ(ReadBytes(savePath()), serial::Serialize(expected));
    EXPECT_FALSE(fs::exists(dataDir() / "gamesave.save.tmp"));
}

TEST_F(GameSaveTest, FailedWriteKeepsThePreviousSaveAndIsRetried) {
    StartGame();
    Step(1);
    const Bytes saved = ReadBytes(savePath());
    // The temporary file cannot be created while a directory stands in its place.
    fs::create_directory(dataDir() / "gamesave.save.tmp");
    // Makes the state differ from the file, so that the later success shows up in the bytes.
    player().AddRes(ResourcesType::Gold, 1);
    EXPECT_FALSE(GameSave::SaveGame());
    // Long enough for two autosaves. Together with the call above several writes fail, yet the
    // error is logged only once.
    StepSeconds(6.1f);
    EXPECT_EQ(ReadBytes(savePath()), saved);
    EXPECT_EQ(
        CountLog(engine::LogLevel::Error, "could not be saved (cannot create gamesave.save.tmp"),
        1);

    fs::remove(dataDir() / "gamesave.save.tmp");
    // The next autosave succeeds without a restart and reports the recovery once.
    StepSeconds(3.1f);
    EXPECT_NE(ReadBytes(savePath()), saved);
    EXPECT_EQ(CountLog(engine::LogLevel::Info, "saving works again"), 1);
    Restart();
    StartGame();
    EXPECT_EQ(player().GetBasicInfo().gold, 1801);
}

// At this point the controller holds nothing from the file, and writing it would replace the
// player's progress.
TEST_F(GameSaveTest, NothingIsSavedBeforeTheSavedGameIsRead) {
    PlayAndSave();
    const Bytes saved = ReadBytes(savePath());
    Restart();
    // Leaving the game while it is still loading asks for a save before anything was read.
    EXPECT_FALSE(GameSave::SaveGame());
    EXPECT_EQ(ReadBytes(savePath()), saved);
    StartGame();
    EXPECT_EQ(player().GetBasicInfo().gold, 1800 + 4321);
}

TEST_F(GameSaveTest, OlderSaveLoadsAndIsRepaired) {
    using namespace save_fixture;
    auto cv = std::make_shared<Table_Constvar>(*config().Table_Constvar[0]);
    // Leaving out the constants gives a chest whose unlock times have to be filled in while
    // loading.
    auto chest = [&cv](int32_t pos, bool withConstants) {
        auto c = std::make_shared<OldChest>();
        c->pos = pos;
        c->curCV = withConstants ? cv : nullptr;
        return c;
    };
    auto old = std::make_shared<OldPlayer>();
    old->id = 3;
    old->name = "老玩家";
    old->gold = 999;
    old->perk = {4, 2};
    old->rwdInstOpenWay = {-1, 1};
    // Two chests claim slot 2, one claims slot 9 of a range that ends at 3, and one entry is null.
    // The three real chests must end up in slots 0, 1 and 2.
    old->rwdChests = {chest(2, false), chest(9, true), chest(2, true), nullptr};
    old->curOpenChest = chest(2, true);  // equal to a chest, but not one of them
    // Beyond the table, so it is brought down to the last chapter; the level is kept.
    old->curChap = 40;
    old->curLvl = 7;
    old->soldierLvls.insert(1003, 4);
    // A level of 0 is raised to 1, the valid 4 above stays, and soldiers missing from the save are
    // added.
    old->soldierLvls.insert(1001, 0);
    old->battleAdTestSoldierId = {5};
    auto controller = std::make_shared<Controller<OldPlayer>>();
    controller->playerInfoDic.insert(3, old);
    // Names a player who is not in the dictionary, where the only key is 3.
    controller->curId = 7;
    WriteBytes(savePath(), SaveOf(controller));

    StartGame();
    EXPECT_TRUE(DamagedFiles().empty());
    PlayerModel& p = player();
    EXPECT_EQ(p.GetBasicInfo().name, "老玩家");
    EXPECT_EQ(p.GetBasicInfo().gold, 999);
    EXPECT_EQ(p.GetPerkList(), (std::vector<int32_t>{4, 2, 0, 0, 0}));
    // Lists that are too short keep their entries and are filled up to full length, here with -1
    // for no way drawn.
    EXPECT_EQ(SavedField<std::vector<int32_t>>(p, "rwdInstOpenWay"),
              (std::vector<int32_t>{-1, 1, -1, -1}));
    EXPECT_TRUE(p.CanPremiumChooseAgain());
    EXPECT_EQ(SavedField<std::vector<int32_t>>(p, "battleAdTestSoldierId"),
              (std::vector<int32_t>{5, -1}));
    EXPECT_EQ(p.GetCurChap(), static_cast<int32_t>(config().Table_Chapter.size()));
    EXPECT_EQ(p.GetCurLvl(), 7);

    // Every soldier has a level of at least 1, and lucky-upgrade stamps.
    const Levels levels = p.GetSoldierLvls();
    EXPECT_EQ(levels.size(), config().Table_Soldier.size());
    EXPECT_EQ(levels.at(1003), 4);
    EXPECT_EQ(levels.at(1001), 1);
    EXPECT_EQ(p.GetCurLvlLuckyTgtStamp(1015, 15), kStartStamp + 180);

    // The chests sit in distinct slots with their constants; the opening one is one of them.
    std::vector<int32_t> slots;
    for (const auto& c : p.GetAllChestInfo()) {
        slots.push_back(c->Pos());
        EXPECT_NE(SavedField<std::shared_ptr<Table_Constvar>>(*c, "curCV"), nullptr);
    }
    EXPECT_EQ(slots, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(SavedField<std::shared_ptr<RewardChestInfo>>(p, "curOpenChest"),
              p.GetChestInfoByIndex(2));

    // The current player was not saved under its id: the saved one is current.
    EXPECT_EQ(p.GetBasicInfo().id, 3);
    EXPECT_FALSE(p.EventSendBefore("LoadingStart"));
    EXPECT_GE(CountLog(engine::LogLevel::Warning, "repaired"), 7);
    // Builds the roster from the repaired player, which shows that the raised level reaches it.
    SoldierCtr::Instance().Init();
    EXPECT_EQ(SoldierCtr::Instance().GetSoldierModelById(1001)->Lvl(), 1);
}

TEST_F(GameSaveTest, DamagedFileThatCannotBeKeptAsideIsNeverOverwritten) {
    const Bytes damaged{0x00, 0x01, 0x02};
    WriteBytes(savePath(), damaged);
    // Every name a damaged copy could take in this second is taken.
    const std::string base = savePath().string() + ".damaged-20231114-221320";
    WriteBytes(base, {});
    for (int n = 2; n < 1000; ++n) WriteBytes(base + "-" + std::to_string(n), {});

    StartGame();
    EXPECT_EQ(player().GetBasicInfo().name, "NewPlayer");
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "cannot be kept aside"), 1);
    // Neither the autosave nor a direct call may write now, since the only copy of the damaged
    // file is still under the save's own name. The new game is played without being saved.
    StepSeconds(3.5f);
    EXPECT_FALSE(GameSave::SaveGame());
    EXPECT_EQ(ReadBytes(savePath()), damaged);
}

// A damaged or foreign file: a new game starts and the file is kept aside, never overwritten.
struct Damage {
    const char* name;
    // Receives the bytes of a valid save and returns what to write in its place. A plain function
    // pointer is enough because the lambdas capture nothing.
    Bytes (*make)(const Bytes& valid);
    // A directory stands where the file should be.
    bool directory = false;
};

// Adds the parameter to the shared helpers, so each row of the table runs as a test of its own.
class DamagedSaveTest : public GameSaveTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaveTest, StartsANewGameAndKeepsTheFileAside) {
    // Starts by hand just far enough to produce a valid save. The load is needed even without a
    // file, because it is what allows saving.
    GameSave::Init({}, {});
    GameSave::RegisterData(PlayerCtr::Instance());
    GameSave::LoadUserData();  // no file yet: the new-user path
    PlayerCtr::Instance().Init();
    // Sets this save apart from a new player, so the gold check after the restart shows that none
    // of it was taken over.
    player().AddRes(ResourcesType::Gold, 777);
    ASSERT_TRUE(GameSave::SaveGame());
    const Bytes damaged = GetParam().make(ReadBytes(savePath()));
    // The old file has to go first, because a directory cannot be created under a name in use.
    fs::remove(savePath());
    if (GetParam().directory) {
        fs::create_directory(savePath());
    } else {
        WriteBytes(savePath(), damaged);
    }

    Restart();
    StartGame();
    EXPECT_EQ(player().GetBasicInfo().gold, PlayerModel::kNewPlayerGold);
    EXPECT_EQ(CountLog(engine::LogLevel::Warning, "cannot be used"), 1);
    EXPECT_EQ(CountLog(engine::LogLevel::Warning, "kept as gamesave.save.damaged-20231114-221320"),
              1);
    const auto aside = DamagedFiles();
    ASSERT_EQ(aside.size(), 1u);
    if (!GetParam().directory) {
        EXPECT_EQ(ReadBytes(aside[0]), damaged);
    }

    // The new game is saved beside it, and later saves leave it alone.
    Step(1);
    StepSeconds(3.1f);
    // The new file must be readable as a whole, not merely exist.
    EXPECT_TRUE(serial::Deserialize<GameSave::SaveData>(ReadBytes(savePath())));
    EXPECT_EQ(DamagedFiles(), aside);
}

// Keeps the first bytes; size must not be larger than the input.
Bytes Cut(const Bytes& valid, size_t size) {
    return {valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(size)};
}

const Damage kDamages[] = {
    {"empty", [](const Bytes&) { return Bytes{}; }},
    {"header only", [](const Bytes& v) { return Cut(v, 17); }},
    {"cut after one byte", [](const Bytes& v) { return Cut(v, 1); }},
    {"cut in the middle", [](const Bytes& v) { return Cut(v, v.size() / 2); }},
    {"cut before the end record", [](const Bytes& v) { return Cut(v, v.size() - 1); }},
    {"a trailing byte",
     [](const Bytes& v) {
         // Everything before the extra byte is a valid save, so it is refused only if the loader
         // checks that nothing follows the end.
         Bytes b = v;
         b.push_back(0);
         return b;
     }},
    {"trailing text",
     [](const Bytes& v) {
         Bytes b = v;
         b.insert(b.end(), {'j', 'u', 'n', 'k'});
         return b;
     }},
    {"another root class",
     [](const Bytes&) {
         // Well formed, but its root is the controller itself and not the list that holds it.
         return serial::SerializeAs(serial::ClassOf<PlayerCtr>(), &PlayerCtr::Instance());
     }},
    {"a member of another type",
     [](const Bytes&) {
         // The stream can be read; what must be noticed is that a member's type does not fit the
         // real player class.
         auto controller =
             std::make_shared<save_fixture::Controller<save_fixture::TextGoldPlayer>>();
         controller->playerInfoDic.insert(1, std::make_shared<save_fixture::TextGoldPlayer>());
         return SaveOf(controller);
     }},
    {"no player controller", [](const Bytes&) { return serial::Serialize(GameSave::SaveData{}); }},
    {"no player",
     [](const Bytes&) {
         // The controller is there but its dictionary is empty, so there is no player to make
         // current.
         return SaveOf(std::make_shared<save_fixture::Controller<save_fixture::OldPlayer>>());
     }},
    {"a directory", [](const Bytes&) { return Bytes{}; }, true},
};

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSaveTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& damage) {
                             // Test names may hold only letters, digits and underscores, so "cut
                             // after one byte" becomes "cut_after_one_byte". They must also stay
                             // distinct after this change.
                             std::string name = damage.param.name;
                             for (char& c : name) {
                                 // The cast is needed because isalnum is undefined for negative
                                 // values, which a plain char can have.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace player_test
