// Classes written under the names of the game's saved classes but kept off the reader's
// allow-list, so that tests can write what older, edited or foreign saves hold: fewer members,
// members of another type, impossible values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/data/Table_Constvar.h"
#include "engine/serial/AnyObject.h"
#include "engine/serial/Dictionary.h"
#include "engine/serial/List.h"
#include "engine/serial/Reflection.h"

// QV_SERIAL_CLASS without the entry in the class registry.
#define QV_TEST_UNLISTED_CLASS(Class, NetName, ...)                                               \
    inline const ::engine::serial::ClassInfo& QvSerialClassOf(::engine::serial::TypeTag<Class>) { \
        static const auto fields = ::engine::serial::detail::FieldList(                           \
            QV_PP_FOR_EACH(QV_SERIAL_FIELD_, Class, __VA_ARGS__));                                \
        static const ::engine::serial::ClassInfo info(NetName, ::engine::serial::Library::Game,   \
                                                      fields,                                     \
                                                      &::engine::serial::detail::Create<Class>);  \
        return info;                                                                              \
    }

namespace save_fixture {

template <class K, class V>
using Dictionary = engine::serial::Dictionary<K, V>;
template <class T>
using List = engine::serial::List<T>;

struct OldChest {
    int64_t tgtTime = 0;
    int32_t type = 0;
    int32_t chapter = 1;
    bool beginOpen = false;
    int32_t pos = 0;
    std::shared_ptr<Table_Constvar> curCV;
};
QV_TEST_UNLISTED_CLASS(OldChest, "RewardChestInfo", tgtTime, type, chapter, beginOpen, pos, curCV);

// A player of an older build: no eventRec, no lucky upgrades, no stamps and a few other fields
// missing.
struct OldPlayer {
    int32_t id = 0;
    std::string name;
    int32_t gold = 0;
    int32_t diamond = 0;
    List<int32_t> perk;
    Dictionary<int32_t, int32_t> items;
    List<std::shared_ptr<OldChest>> rwdChests;
    std::vector<int32_t> rwdInstOpenWay;
    std::shared_ptr<OldChest> curOpenChest;
    int32_t curChap = 0;
    int32_t curLvl = 0;
    Dictionary<int32_t, int32_t> soldierLvls;
    std::vector<int32_t> curTestPreSoldier;
    std::vector<int32_t> battleAdTestSoldierId;
};
QV_TEST_UNLISTED_CLASS(OldPlayer, "PlayerModel", id, name, gold, diamond, perk, items, rwdChests,
                       rwdInstOpenWay, curOpenChest, curChap, curLvl, soldierLvls,
                       curTestPreSoldier, battleAdTestSoldierId);

// A player whose gold is a text.
struct TextGoldPlayer {
    std::string gold;
};
QV_TEST_UNLISTED_CLASS(TextGoldPlayer, "PlayerModel", gold);

template <class Player>
struct Controller {
    Dictionary<int32_t, std::shared_ptr<Player>> playerInfoDic;
    int32_t curId = 1;
    int32_t maxPlayerCount = 1;
    int32_t curStage = 1;
};
QV_TEST_UNLISTED_CLASS(Controller<OldPlayer>, "PlayerCtr", playerInfoDic, curId, maxPlayerCount,
                       curStage);
QV_TEST_UNLISTED_CLASS(Controller<TextGoldPlayer>, "PlayerCtr", playerInfoDic, curId,
                       maxPlayerCount, curStage);

}  // namespace save_fixture
