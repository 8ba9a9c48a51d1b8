// The player model outside the battle run: the new player, currencies, perks, items, soldier
// levels, premium watches, lucky upgrades and the small counters.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/data/L.h"
#include "core/data/PlayerCtr.h"
#include "core/data/SoldierCtr.h"
#include "game/data/player/PlayerTest.h"

namespace player_test {
namespace {

using Strings = std::vector<std::string>;

// Adds nothing to the fixture and only gives these tests a suite name of their own. GoogleTest
// builds a new fixture for each test, and its constructor resets the singletons, so no test starts
// from another's player.
class PlayerModelTest : public PlayerTest {};

// Getters are used where there is one. Members without a getter are read by name through
// SavedField, which throws if the name or the exact type stops matching.
TEST_F(PlayerModelTest, NewPlayerStartsWithTheNewPlayerValues) {
    PlayerModel& p = NewPlayer();
    const auto basic = p.GetBasicInfo();
    EXPECT_EQ(basic.id, 1);
    EXPECT_EQ(basic.name, "NewPlayer");
    EXPECT_EQ(basic.gold, 1800);
    EXPECT_EQ(basic.diamond, 0);
    int32_t music = 0, sound = 0;
    p.GetVolumeInfo(music, sound);
    EXPECT_EQ(music, 20);
    EXPECT_EQ(sound, 90);

    // Stats from level 0 of the five perks; the move speed is a sum with the base (3.5).
    const auto& perks = config().Table_Perk;
    const auto cha = p.GetChaInfo();
    EXPECT_EQ(cha.lvl, 0);
    EXPECT_EQ(cha.hp, perks[0]->perkNum[0]);
    EXPECT_EQ(cha.fireRate, perks[1]->perkNum[0]);
    EXPECT_EQ(cha.atk, perks[2]->perkNum[0]);
    // 4.5 in all. The perk test below expects an upgrade to swap the 1.0 for 1 + n / 100, so the
    // perk's number is a percentage added on top of the fixed 3.5.
    EXPECT_FLOAT_EQ(cha.moveSpd, 3.5f + 1.0f);
    EXPECT_EQ(cha.rank, static_cast<int32_t>(perks[4]->perkNum[0]));
    EXPECT_EQ(p.GetPerkList(), (std::vector<int32_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(p.GetCurBattleHp(), cha.hp);

    EXPECT_EQ(p.GetCurChap(), 1);
    EXPECT_EQ(p.GetCurLvl(), 0);
    EXPECT_EQ(p.GetCurOnlineStamp(), kStartStamp);
    EXPECT_EQ(SavedField<int64_t>(p, "firstLoginStamp"), kStartStamp);
    EXPECT_TRUE(p.CanPremiumChooseAgain());
    EXPECT_EQ(SavedField<std::vector<int32_t>>(p, "rwdInstOpenWay"),
              (std::vector<int32_t>{-1, -1, -1, -1}));
    EXPECT_EQ(SavedField<std::vector<int32_t>>(p, "curTestPreSoldier"),
              (std::vector<int32_t>{-1, 0, 0}));
    EXPECT_EQ(SavedField<std::vector<int32_t>>(p, "battleAdTestSoldierId"),
              (std::vector<int32_t>{2, -1}));
    const std::string userId = SavedField<std::string>(p, "userId");
    // Has to be an ASSERT: with fewer than four characters, size() - 4 would wrap around, since
    // size_t is unsigned, and substr would throw instead of giving a readable failure.
    ASSERT_GE(userId.size(), 4u);
    // The last four characters must be a number from 1000 to 4999. std::stoi throws if they don't
    // start with a number, which also fails the test.
    const int suffix = std::stoi(userId.substr(userId.size() - 4));
    EXPECT_TRUE(suffix >= 1000 && suffix <= 4999) << userId;

    // Every configured soldier, in table order, at level 1 with lucky stamps for levels 3 to 15.
    const auto levels = p.GetSoldierLvls();
    // The loop indexes both collections with the same i, so a size mismatch must end the test
    // here. The levels cover the whole table, including the kinds that the roster of SoldierCtr
    // leaves out.
    ASSERT_EQ(levels.size(), config().Table_Soldier.size());
    for (size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels.KeyAt(i), config().Table_Soldier[i]->id);
        EXPECT_EQ(levels.ValueAt(i), 1);
    }
    using Lucky = engine::serial::Dictionary<int32_t, engine::serial::Dictionary<int32_t, int64_t>>;
    const auto& lucky = SavedField<Lucky>(p, "luckyUpgradeCD");
    ASSERT_EQ(lucky.size(), levels.size());
    // Levels 3 to 15 inclusive make 15 - 3 + 1 = 13 entries. Each holds -1 until
    // GetCurLvlLuckyTgtStamp is first asked for that level.
    EXPECT_EQ(lucky.ValueAt(0).size(), 13u);
    EXPECT_EQ(lucky.ValueAt(0).KeyAt(0), 3);
    EXPECT_EQ(lucky.ValueAt(0).at(15), -1);
}

// Compares names and order with the reflected field list, so adding, removing, renaming or moving
// a saved member of PlayerModel fails here until this list is changed as well.
TEST_F(PlayerModelTest, SavedMembersAreTheThirtyNineFieldsInOrder) {
    const char* expected[] = {"musicVolume",
                              "soundVolume",
                              "curLanguage",
                              "id",
                              "userId",
                              "name",
                              "gold",
                              "diamond",
                              "lvl",
                              "atk",
                              "hp",
                              "fireRate",
                              "moveSpd",
                              "rank",
                              "perk",
                              "items",
                              "rwdChests",
                              "rwdInstOpenWay",
                              "curOpenChest",
                              "curChap",
                              "curLvl",
                              "curOnlineStamp",
                              "watchSingleResultAdCount",
                              "hasGuanZhu",
                              "floatRwdTimes",
                              "soldierLvls",
                              "premiumSoldierWatchCount",
                              "curTestPreSoldier",
                              "luckyUpgradeCD",
                              "possessOutfit",
                              "curOutfit",
                              "battleBuffList",
                              "battleSquadList",
                              "battleHp",
                              "battlekillNum",
                              "battleGold",
                              "battleAdTestSoldierId",
                              "eventRec",
                              "firstLoginStamp"};
    const auto fields = engine::serial::ClassOf<PlayerModel>().fields();
    // Ends the test on a different count, because the loop below would otherwise read past the end
    // of expected.
    ASSERT_EQ(fields.size(), std::size(expected));
    for (size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i].name, expected[i]) << i;
}

// Each row runs against its own new player with 1800 gold and no diamonds, so the rows don't
// depend on each other and can be reordered or extended freely.
TEST_F(PlayerModelTest, SpendingAndEarning) {
    struct Case {
        const char* name;
        ResourcesType type;
        int32_t spend;
        bool checkOnly;
        bool answer;
        int32_t goldAfter;
        int32_t diamondAfter;
        Strings events;
        Strings tips;
    };
    // Called for its side effects, not for the player: it runs L::Init, which has to come before
    // the L::G lookups on the next line.
    NewPlayer();
    const std::string goldShort = L::G(1009), diamondShort = L::G(1010);
    // Exactly the balance may be spent, one more may not. A real attempt that falls short shows a
    // tip, while a check-only call changes and announces nothing. Spending 0 of 0 succeeds and
    // still broadcasts 1901. A negative amount or an unknown currency is refused without a tip.
    const Case cases[] = {
        {"the whole balance", ResourcesType::Gold, 1800, false, true, 0, 0, {"1900"}, {}},
        {"one more than held", ResourcesType::Gold, 1801, false, false, 1800, 0, {}, {goldShort}},
        {"check only, enough", ResourcesType::Gold, 10, true, true, 1800, 0, {}, {}},
        {"check only, short", ResourcesType::Gold, 5000, true, false, 1800, 0, {}, {}},
        {"no diamonds", ResourcesType::Diamond, 1, false, false, 1800, 0, {}, {diamondShort}},
        {"nothing of nothing", ResourcesType::Diamond, 0, false, true, 1800, 0, {"1901"}, {}},
        {"a negative amount", ResourcesType::Gold, -50, false, false, 1800, 0, {}, {}},
        {"another currency", static_cast<ResourcesType>(7), 1, false, false, 1800, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This player is not the one held by PlayerCtr; ConsumeRes is called on it directly.
        PlayerModel p(1, "NewPlayer");
        p.InitNewPlayer();
        // Cleared after InitNewPlayer, so that only what ConsumeRes itself sends is compared with
        // the row.
        ClearEvents();
        tips.clear();
        EXPECT_EQ(p.ConsumeRes(c.type, c.spend, c.checkOnly), c.answer);
        EXPECT_EQ(p.GetBasicInfo().gold, c.goldAfter);
        EXPECT_EQ(p.GetBasicInfo().diamond, c.diamondAfter);
        EXPECT_EQ(events(), c.events);
        EXPECT_EQ(tips, c.tips);
    }
    // Counted over the whole table: of all the rows, only the negative one may log this error, and
    // only once.
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "negative amount -50"), 1);
}

// 1800 + INT_MAX doesn't fit in an int32_t, so the balance must stop at INT_MAX instead of turning
// negative.
TEST_F(PlayerModelTest, EarningNeverWrapsOrTakesAway) {
    PlayerModel& p = NewPlayer();
    p.AddRes(ResourcesType::Gold, INT_MAX);
    EXPECT_EQ(p.GetBasicInfo().gold, INT_MAX);
    p.AddRes(ResourcesType::Diamond, 0);
    // Adding 0 diamonds changes nothing but still sends 1901, so listeners can't take the event as
    // proof of a new balance. A negative amount, tested below, sends no event at all.
    EXPECT_EQ(events(), (Strings{"1900", "1901"}));
    ClearEvents();
    p.AddRes(ResourcesType::Gold, -1);
    EXPECT_EQ(p.GetBasicInfo().gold, INT_MAX);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "AddRes of a negative amount -1"), 1);
}

TEST_F(PlayerModelTest, PerkUpgradeSetsItsStatUntilTheLastLevel) {
    PlayerModel& p = NewPlayer();
    const auto& perks = config().Table_Perk;
    // Maps a perk index to the stat it drives: 0 health, 1 fire rate, 2 attack, 3 move speed, 4
    // rank. The character info is fetched on each call, so the result reflects the latest upgrade.
    const auto stat = [&p](int32_t perk) {
        const auto c = p.GetChaInfo();
        const float values[] = {c.hp, c.fireRate, c.atk, c.moveSpd, static_cast<float>(c.rank)};
        return values[perk];
    };
    for (int32_t perk = 0; perk < 5; ++perk) {
        SCOPED_TRACE(perk);
        ClearEvents();
        p.RefreshPerkList(perk);
        const float value = perks[static_cast<size_t>(perk)]->perkNum[1];
        // Perk 3 is a percentage: a table value of 10 would give 3.5 + 1.1 = 4.6. Perk 4 loses any
        // fraction in the cast to a whole rank. The other three take the table value as it is.
        const float expected = perk == 3   ? 3.5f + (1 + value * 0.01f)
                               : perk == 4 ? static_cast<int32_t>(value)
                                           : value;
        EXPECT_FLOAT_EQ(stat(perk), expected);
        EXPECT_EQ(p.GetPerkList()[static_cast<size_t>(perk)], 1);
        // The character's level counts upgrades over all perks. As each perk is raised once in
        // this loop, it is 1 after perk 0 and 5 after perk 4.
        EXPECT_EQ(p.GetChaInfo().lvl, perk + 1);
        EXPECT_EQ(events(), Strings{"1905"});
    }
    // The last analytics event belongs to the final pass of the loop, hence perk 4 at its new
    // level 1.
    const auto upgrade = Analytics().back();
    EXPECT_EQ(upgrade["event"], "Shengji_Zhujiao");
    EXPECT_EQ(upgrade["params"], (nlohmann::json{{"shuxing_id", 4}, {"level", 1}}));
    // The battle's health stays as it was.
    EXPECT_EQ(p.GetCurBattleHp(), perks[0]->perkNum[0]);

    // perkNum is indexed by level starting at 0, so the highest level is the number of entries
    // less one.
    const auto last = static_cast<int32_t>(perks[0]->perkNum.size()) - 1;
    while (p.GetPerkList()[0] < last) p.RefreshPerkList(0);
    const auto before = p.GetChaInfo();
    const size_t analytics = Analytics().size();
    ClearEvents();
    // Two refusals in a row: perk 0 is at its last level, and 5 is one past the last valid index.
    // Each logs its own error, and the checks below show that level, perk list, events and
    // analytics are untouched.
    p.RefreshPerkList(0);
    p.RefreshPerkList(5);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "你在升级一个已经到达满级的属性！！！！"), 1);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "there is no perk 5"), 1);
    EXPECT_EQ(p.GetChaInfo().lvl, before.lvl);
    EXPECT_EQ(p.GetPerkList()[0], last);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(Analytics().size(), analytics);
}

// AquireItems picks the destination by item. The gold and diamond ids raise the currency balances
// and send the same events as AddRes, and soldier chips are counted in the item store.
TEST_F(PlayerModelTest, AcquiredItemsGoToTheirPlace) {
    PlayerModel& p = NewPlayer();
    p.AquireItems(ItemModel(ItemModel::kGoldId, 5));
    p.AquireItems(ItemModel(ItemModel::kDiamondId, 7));
    EXPECT_EQ(p.GetBasicInfo().gold, 1805);
    EXPECT_EQ(p.GetBasicInfo().diamond, 7);
    EXPECT_EQ(events(), (Strings{"1900", "1901"}));

    // Chips of soldier 1003 (item 6003): counted, then the soldier's model is refreshed.
    ClearEvents();
    p.AquireItems(ItemModel(6003, 4));
    EXPECT_EQ(p.GetItemNum(6003), 4);
    // The order matters to listeners: the chip event 1906 comes first, then 200 with the soldier
    // id, then 1151 with the soldier's model. UseItems sends 1906 last instead.
    EXPECT_EQ(events(), (Strings{"1906", "200:1003", "1151:1003"}));

    ClearEvents();
    // An item of type BlueGuy and an id that is neither currency nor a known chip are both dropped
    // without an event, and 9999 leaves no count behind.
    p.AquireItems(ItemModel(1201, 1, ItemType::BlueGuy));
    p.AquireItems(ItemModel(9999, 3));
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(p.GetItemNum(9999), 0);
    EXPECT_EQ(p.GetBasicInfo().gold, 1805);
}

// Unlike the spending test, all rows share one player, so their order is part of the test: a row
// sees what the earlier ones left over.
TEST_F(PlayerModelTest, UsingItems) {
    PlayerModel& p = NewPlayer();
    p.AquireItems(ItemModel(6003, 4));
    struct Case {
        const char* name;
        int32_t id;
        int32_t num;
        bool checkOnly;
        bool sendInfo;
        bool answer;
        int32_t left;
        Strings events;
        bool tip;
    };
    // The count stays 4 through the checks and refusals. The quiet row takes 1 and leaves 3, and
    // the last row takes those 3. checkOnly outweighs sendInfo: the first row asks for events but
    // gets none. An id that isn't held reads as 0 left.
    const Case cases[] = {
        {"check only", 6003, 4, true, true, true, 4, {}, false},
        {"too many", 6003, 5, false, true, false, 4, {}, true},
        {"too many, check only", 6003, 5, true, false, false, 4, {}, false},
        {"not held", 6004, 1, false, true, false, 0, {}, true},
        {"not held, check only", 6004, 1, true, true, false, 0, {}, false},
        {"negative", 6003, -1, false, true, false, 4, {}, false},
        {"all, quietly", 6003, 1, false, false, true, 3, {}, false},
        {"all the rest", 6003, 3, false, true, true, 0, {"200:1003", "1151:1003", "1906"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearEvents();
        tips.clear();
        EXPECT_EQ(p.UseItems(c.id, c.num, c.checkOnly, c.sendInfo), c.answer);
        EXPECT_EQ(p.GetItemNum(c.id), c.left);
        EXPECT_EQ(events(), c.events);
        // The tip appears only when a real use asks for more than is held. A check-only call stays
        // silent, and so does a negative amount.
        EXPECT_EQ(tips, c.tip ? Strings{L::G(1059)} : Strings{});
    }
}

TEST_F(PlayerModelTest, SoldierLevelUpStopsAtTheMaximum) {
    PlayerModel& p = NewPlayer();
    p.UpgradeSoldierLvl(1003);
    EXPECT_EQ(p.GetSoldierLvls().at(1003), 2);
    // The soldier is refreshed before 1907 goes out, so a listener of 1907 that reads the
    // soldier's model already finds the new level.
    EXPECT_EQ(events(), (Strings{"200:1003", "1151:1003", "1907"}));
    EXPECT_EQ(Analytics().back()["params"], (nlohmann::json{{"Shibing_id", 1003}, {"level", 2}}));
    // Fetched once and used to the end of the test; its MaxLvl is the bound for the loop below.
    const auto model = SoldierCtr::Instance().GetSoldierModelById(1003);
    EXPECT_EQ(model->Lvl(), 2);

    while (p.GetSoldierLvls().at(1003) < model->MaxLvl()) p.UpgradeSoldierLvl(1003);
    ClearEvents();
    // A soldier at the maximum and an id without a level entry are both refused with an error and
    // no event. The count of one for the maximum error also shows that the loop above never tried
    // a level too many.
    p.UpgradeSoldierLvl(1003);
    p.UpgradeSoldierLvl(9999);
    EXPECT_EQ(p.GetSoldierLvls().at(1003), model->MaxLvl());
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "lvl is max already!!! can't lvlup anymore"), 1);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "There's no such id 9999 in soldier Dic"), 1);
}

TEST_F(PlayerModelTest, PremiumWatchesCountOnlyForPremiumSoldiersOutsideATrial) {
    PlayerModel& p = NewPlayer();
    EXPECT_EQ(p.GetPremiumSoldierWatchCount(1010), 0);
    p.AddPremiumSoldierWatchCount(1010);
    p.AddPremiumSoldierWatchCount(1003);  // not premium: ignored
    EXPECT_EQ(p.GetPremiumSoldierWatchCount(1010), 1);
    EXPECT_EQ(p.GetPremiumSoldierWatchCount(1003), 0);
    // One pair of events for two calls: the ignored call for 1003 sends nothing.
    EXPECT_EQ(events(), (Strings{"200:1010", "1151:1010"}));

    // Starting a trial while one is running doesn't replace it, so 1010 stays. Until the trial is
    // ended with false, a watch isn't counted even for a premium soldier, and the count remains 1.
    p.RefreshCurUsingTestPreSoldierId(true, 1010);
    p.RefreshCurUsingTestPreSoldierId(true, 1011);  // a trial is active: kept
    EXPECT_EQ(p.GetCurTestPremiumSoldierId(), 1010);
    p.AddPremiumSoldierWatchCount(1010);
    EXPECT_EQ(p.GetPremiumSoldierWatchCount(1010), 1);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "现在还不应使用天降神兵功能，检查代码逻辑"), 1);
    p.RefreshCurUsingTestPreSoldierId(false, 0);
    EXPECT_TRUE(p.CanPremiumChooseAgain());
}

TEST_F(PlayerModelTest, LuckyUpgradeStampIsSetByTheFirstQuery) {
    PlayerModel& p = NewPlayer();
    // 2 and 16 lie just outside the range 3 to 15, and each logs the level error. The unknown
    // soldier 9999 also gives -1.
    EXPECT_EQ(p.GetCurLvlLuckyTgtStamp(1003, 2), -1);
    EXPECT_EQ(p.GetCurLvlLuckyTgtStamp(1003, 16), -1);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "输入了错误的等级"), 2);
    EXPECT_EQ(p.GetCurLvlLuckyTgtStamp(9999, 3), -1);
    // The first query for a level fixes its target 180 seconds ahead and stores it. Asked again 50
    // seconds later, level 3 still gives the start + 180, while level 5, first asked then, gets 50
    // + 180 = 230. A query is therefore not free of side effects.
    EXPECT_EQ(p.GetCurLvlLuckyTgtStamp(1003, 3), kStartStamp + 180);
    SetNow(kStartStamp + 50);
    EXPECT_EQ(p.GetCurLvlLuckyTgtStamp(1003, 3), kStartStamp + 180);
    EXPECT_EQ(p.GetCurLvlLuckyTgtStamp(1003, 5), kStartStamp + 230);
}

TEST_F(PlayerModelTest, CountersMarksAndCopies) {
    PlayerModel& p = NewPlayer();
    std::vector<int32_t> counts;
    for (int i = 0; i < 7; ++i) {
        p.RefreshCurSingleResultWatchAdCount();
        counts.push_back(p.GetCurSingleResultWatchAdCount());
    }
    // The counter runs from 0 to 5 and then starts over, so the sixth call gives 0 and the seventh
    // 1.
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 2, 3, 4, 5, 0, 1}));

    p.RefreCurDayFloatRwdTimes();
    p.RefreCurDayFloatRwdTimes();
    EXPECT_EQ(p.GetCurDayFloatRwdTimes(), 2);
    // Starts the day's counters again, here seen on the floating reward count.
    p.InitCurDayData();
    EXPECT_EQ(p.GetCurDayFloatRwdTimes(), 0);

    // The request for English has no effect: both the getter and the saved field keep simplified
    // Chinese.
    p.RefreshLanguage(LanguageMode::English);
    EXPECT_EQ(p.GetCurLanguage(), LanguageMode::SimpChinese);
    EXPECT_EQ(SavedField<LanguageMode>(p, "curLanguage"), LanguageMode::SimpChinese);

    // The query itself adds an entry for an unknown event name, with the answer still false. Only
    // RefreshEventSend turns that answer to true, so a key in eventRec doesn't mean that the event
    // was sent.
    EXPECT_FALSE(p.EventSendBefore("LoadingStart"));
    using Marks = engine::serial::Dictionary<std::string, bool>;
    EXPECT_TRUE(SavedField<Marks>(p, "eventRec").contains("LoadingStart"));
    p.RefreshEventSend("LoadingStart");
    EXPECT_TRUE(p.EventSendBefore("LoadingStart"));

    ClearEvents();
    // Despite its name this is the setter: it sets the mark and broadcasts 1202. GetHasGuanZhu is
    // the one that reads it.
    p.HasGuanZhu();
    EXPECT_TRUE(p.GetHasGuanZhu());
    EXPECT_EQ(events(), Strings{"1202"});

    EXPECT_TRUE(p.IsFirstDayLoginIn());
    // 86400 seconds is one full day after the first login stamp.
    SetNow(kStartStamp + 86400);
    EXPECT_FALSE(p.IsFirstDayLoginIn());
    p.RefreshCurOnlineStamp();
    EXPECT_EQ(p.GetCurOnlineStamp(), kStartStamp + 86400);

    // Collections come back as copies.
    auto perks = p.GetPerkList();
    // Writing to the returned collections must not reach the player. Changes go through methods
    // such as RefreshPerkList and UpgradeSoldierLvl, which also send the events.
    perks[0] = 9;
    auto levels = p.GetSoldierLvls();
    levels[1003] = 9;
    EXPECT_EQ(p.GetPerkList()[0], 0);
    EXPECT_EQ(p.GetSoldierLvls().at(1003), 1);
}

TEST_F(PlayerModelTest, ControllerHoldsOnePlayer) {
    PlayerModel& p = NewPlayer();
    PlayerCtr& ctr = PlayerCtr::Instance();
    EXPECT_EQ(ctr.GetCurStage(), PlayerCurStage::InGame);
    EXPECT_EQ(ctr.GetAllPlayerInfo().size(), 1u);
    // The controller already holds its one player, so a second is refused even under a different
    // id.
    EXPECT_FALSE(ctr.Add(std::make_shared<PlayerModel>(2, "Other")));
    // Start-up has left the Login stage by now, so this call only logs an error. The pointer check
    // below makes sure that it didn't swap the player behind existing references.
    ctr.InitPlayerInfo();
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "PlayerCurStage is not Login, Init failed"), 1);
    EXPECT_EQ(ctr.GetCurPlayerInfo().get(), &p);
    // The controller passes both calls on to its current player: 1800 - 800 = 1000 gold and 0 + 3
    // diamonds.
    EXPECT_TRUE(ctr.ConsumePlayerResource(ResourcesType::Gold, 800, false));
    ctr.AddPlayerResource(ResourcesType::Diamond, 3);
    EXPECT_EQ(p.GetBasicInfo().gold, 1000);
    EXPECT_EQ(p.GetBasicInfo().diamond, 3);
}

}  // namespace
}  // namespace player_test
