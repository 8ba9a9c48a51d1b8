// The offers of the in-battle shop and picks: soldier and buff prices, the soldier draw (distinct
// kinds, a locked third when one exists, nothing from an empty list) and the buff draw's filters
// on the game's buff table, over many seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "core/data/BuffConfigModel.h"
#include "core/data/SoldierCtr.h"
#include "core/data/Table_Buff.h"
#include "core/data/Table_Chapter.h"
#include "engine/math/Random.h"
#include "game/data/player/PlayerTest.h"
#include "ui/screens/RogueOfferDraw.h"
#include "ui/screens/RogueOfferValue.h"

namespace {

// Seeds 0 to 59 are replayed. The checks made inside a draw must hold for each seed, while a type
// that has to turn up at least once needs enough seeds for its chance to come.
constexpr int kSeeds = 60;

TEST(RogueOfferValueTest, SoldierPricesAreTheQualityFactorOfTheChapterPriceCutToTens) {
    Table_Chapter chapter;
    chapter.chaPrice = 215;
    struct Case {
        int32_t quality;
        int32_t price;
    };
    // 1.5 x 215 = 322.5 and 2 x 215 = 430; an unknown quality is free.
    const Case cases[] = {{0, 210}, {1, 210}, {2, 320}, {3, 430}, {4, 640}, {5, 0}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        EXPECT_EQ(RogueOfferValue::SoldierPrice(c.quality, chapter), c.price);
    }
}

TEST(RogueOfferValueTest, BuffPricesAreTruncatedButNotCutToTens) {
    Table_Chapter chapter;
    chapter.buffPrice = 101;
    Table_Buff buff;
    buff.priceNum = 1.5f;
    // 101 x 1.5 = 151.5 loses only its fraction. A cut to tens, as soldiers get, would give 150
    // here and 250 for the 256 below.
    EXPECT_EQ(RogueOfferValue::BuffPrice(buff, chapter), 151);
    buff.priceNum = 1.6f;
    chapter.buffPrice = 160;
    EXPECT_EQ(RogueOfferValue::BuffPrice(buff, chapter), 256);
}

// The constructor sets up the player that the buff draws receive as an argument, so the health and
// buffs a test gives that player before drawing decide which rows the filters let through.
class RogueOfferDrawTest : public player_test::PlayerTest {
protected:
    RogueOfferDrawTest() { NewPlayer(); }

    // Draws the three offers of `quaSets` for each seed and hands them to `check`.
    template <class Check>
    void EachDraw(const std::vector<std::vector<int32_t>>& quaSets, bool isShop, Check check) {
        for (int seed = 0; seed < kSeeds; ++seed) {
            SCOPED_TRACE(seed);
            // The seed is set once for the whole set of offers, so the draws continue one random
            // sequence and a failure can be repeated from the traced number.
            engine::Random::SetSeed(static_cast<uint64_t>(seed));
            std::vector<Table_Buff> offers;
            for (const std::vector<int32_t>& quaSet : quaSets) {
                // The same list goes into each call, which lets a later draw take account of the
                // rows already offered. The order of the quality sets is therefore the order of
                // the offers.
                RogueOfferDraw::RandomBuff(offers, quaSet, isShop, player());
            }
            // A failed ASSERT inside the check leaves only that lambda, so the remaining seeds
            // still run.
            check(offers);
        }
    }
    static std::set<int32_t> Types(const std::vector<Table_Buff>& offers) {
        // Equal types collapse: offers of types 2, 2 and 5 give {2, 5}. The result answers whether
        // a type is present, not how often.
        std::set<int32_t> types;
        for (const Table_Buff& buff : offers) types.insert(buff.BuffType());
        return types;
    }
    static std::vector<int32_t> Ids(const SoldierCtr::SoldierList& soldiers) {
        std::vector<int32_t> ids;
        // An empty draw is kept as -1, so that a test can count the missing soldiers instead of
        // dereferencing null.
        for (const auto& soldier : soldiers) ids.push_back(soldier ? soldier->Id() : -1);
        return ids;
    }
};

TEST_F(RogueOfferDrawTest, ShopBuffsAreThreeDistinctRowsWithoutGoldOrAThirdOfOneType) {
    player().InitBattleInfo();
    // The health is lowered on top of the state InitBattleInfo leaves. Without this step the squad
    // would be at full health and healing, type 1, could not be seen below.
    player().RefreshBattleHp(-1.0f, false);
    std::set<int32_t> typesSeen;
    EachDraw({{1, 2}, {2, 3}, {2, 3}}, true, [&typesSeen](const std::vector<Table_Buff>& offers) {
        // This has to stop the check on a short list, because the lines below index offers 0 to 2.
        ASSERT_EQ(offers.size(), 3u);
        std::set<int32_t> ids;
        for (const Table_Buff& buff : offers) ids.insert(buff.Id());
        EXPECT_EQ(ids.size(), 3u);
        EXPECT_FALSE(Types(offers).contains(7));
        // Two offers of one type are allowed, and only the third is then restricted: types 2, 2, 5
        // pass and 2, 2, 2 fail, while 2, 5, 2 is accepted too.
        if (offers[0].BuffType() == offers[1].BuffType()) {
            EXPECT_NE(offers[2].BuffType(), offers[0].BuffType());
        }
        // The second offer was drawn from {2, 3}, so a row of quality 1 here would mean that the
        // draw used another offer's set.
        EXPECT_TRUE(offers[1].BuffQua() == 2 || offers[1].BuffQua() == 3);
        const std::set<int32_t> types = Types(offers);
        // Types are gathered over the seeds because healing has to be possible, not present in
        // every set of offers.
        typesSeen.insert(types.begin(), types.end());
    });
    // Healing is offered while the squad is hurt.
    EXPECT_TRUE(typesSeen.contains(1));
}

TEST_F(RogueOfferDrawTest, TheFiltersFollowTheSquadsHealthAndTheTeamShield) {
    struct Case {
        const char* name;
        bool fullHealth;
        bool shield;
        bool isShop;
        int32_t barredType;
    };
    // The rows set the two conditions apart: the first leaves the squad unhurt and without the
    // shield, the second hurts it and adds the shield. They also cover both the shop and the pick.
    const Case cases[] = {
        {"full health: no healing", true, false, true, 1},
        {"the team shield held: no type 6", false, true, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This comes before the health and shield changes, which build on the battle state it
        // sets.
        player().InitBattleInfo();
        if (!c.fullHealth) player().RefreshBattleHp(-1.0f, false);
        if (c.shield) player().RefreshBattleBuffList(RogueOfferDraw::kTeamShieldBuffId, false);
        EachDraw({{3}, {3}, {3}}, c.isShop, [&c](const std::vector<Table_Buff>& offers) {
            EXPECT_EQ(offers.size(), 3u);
            EXPECT_FALSE(Types(offers).contains(c.barredType));
        });
    }
}

TEST_F(RogueOfferDrawTest, OnlyAPickOffersTheGoldBuff) {
    // Whether gold appears is a matter of chance in a pick, so one seed that offers it is enough.
    // The second run repeats the same seeds and qualities with only the shop flag changed, and
    // there no seed may show it.
    bool goldOffered = false;
    EachDraw({{1}, {1}, {1}}, false, [&goldOffered](const std::vector<Table_Buff>& offers) {
        goldOffered = goldOffered || Types(offers).contains(7);
    });
    EXPECT_TRUE(goldOffered);
    EachDraw({{1}, {1}, {1}}, true, [](const std::vector<Table_Buff>& offers) {
        EXPECT_FALSE(Types(offers).contains(7));
    });
}

TEST_F(RogueOfferDrawTest, ADrawWithNothingLeftAddsNoOffer) {
    std::vector<Table_Buff> offers;
    // No row has quality 9, and a list of three takes no more.
    RogueOfferDraw::RandomBuff(offers, {9}, false, player());
    EXPECT_TRUE(offers.empty());
    const std::vector<Table_Buff> three = BuffConfigModel::Instance().GetBuffCfgByQua({1});
    // The list is filled directly from the table, which must hold at least three rows of quality
    // 1. The next draw asks for quality 2, so the rows it would choose from are not already in the
    // list.
    offers.assign(three.begin(), three.begin() + 3);
    RogueOfferDraw::RandomBuff(offers, {2}, false, player());
    EXPECT_EQ(offers.size(), 3u);
}

TEST_F(RogueOfferDrawTest, TheThirdShopSoldierIsLockedWhenALockedKindExists) {
    const SoldierCtr::SoldierList unlocked = SoldierCtr::Instance().GetUnlockSoldiers();
    const SoldierCtr::SoldierList locked = SoldierCtr::Instance().GetAllLockSoldier(false);
    // Three unlocked kinds leave at least one in the pool after two draws, so a locked third is a
    // choice and not a fallback for an empty pool.
    ASSERT_GE(unlocked.size(), 3u);
    ASSERT_FALSE(locked.empty());
    for (int seed = 0; seed < kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::SetSeed(static_cast<uint64_t>(seed));
        // A draw removes the chosen kind from the pool it is given, so each seed needs its own
        // copy of the full list.
        SoldierCtr::SoldierList pool = unlocked;
        const auto first = RogueOfferDraw::RandomSoldier(pool, locked, false);
        const auto second = RogueOfferDraw::RandomSoldier(pool, locked, false);
        const auto third = RogueOfferDraw::RandomSoldier(pool, locked, true);
        ASSERT_TRUE(first && second && third);
        EXPECT_NE(first->Id(), second->Id());
        EXPECT_TRUE(first->UnlockStatus() && second->UnlockStatus());
        EXPECT_FALSE(third->UnlockStatus());
        EXPECT_FALSE(third->IsPremium());
        // The locked list stays whole; the unlocked pool lost the two drawn kinds.
        EXPECT_EQ(pool.size(), unlocked.size() - 2);
    }
}

TEST_F(RogueOfferDrawTest, WithoutLockedKindsTheDrawsAreDistinctUnlockedKindsUntilNoneIsLeft) {
    SoldierCtr::SoldierList pool = SoldierCtr::Instance().GetUnlockSoldiers();
    const size_t kinds = pool.size();
    SoldierCtr::SoldierList drawn;
    // One draw more than there are kinds: with 4 kinds, draws 0 to 3 return soldiers and draw 4
    // must return null.
    for (size_t draw = 0; draw <= kinds; ++draw) {
        // Every third draw asks for a locked kind, as a shop's third place does. With no locked
        // list it has to fall back on the unlocked pool.
        drawn.push_back(RogueOfferDraw::RandomSoldier(pool, {}, draw % 3 == 2));
    }
    EXPECT_EQ(drawn.back(), nullptr);
    drawn.pop_back();
    std::vector<int32_t> ids = Ids(drawn);
    // adjacent_find sees only equal neighbours, so the ids are sorted first. No repeats, no -1 and
    // a length equal to the number of kinds together mean that each kind came out exactly once.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(std::count(ids.begin(), ids.end(), -1), 0);
    EXPECT_EQ(ids.size(), kinds);
}

}  // namespace
