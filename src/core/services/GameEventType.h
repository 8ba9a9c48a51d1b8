// GameEventType: the event codes of the event centre. Codes below 1000 are system events, whose
// senders must name the receiver classes.
#pragma once

#include <cstdint>
#include <string>

// Each code once, as X(name, value); the enumeration and the name table are built from it.
#define QV_GAME_EVENT_TYPES(X)                  \
    X(SYSTEM_EVENT0, 0)                         \
    X(ENEMY_DIE, 1)                             \
    X(WIN_CLOSE, 2)                             \
    X(RECORD_CLOSE, 3)                          \
    X(ENEMY_ATTACK, 4)                          \
    X(JOYSTICK_CHANGE, 5)                       \
    X(BATTLE_SCENCE_DESTORY, 6)                 \
    X(BATTLE_SCENCE_CREATE, 7)                  \
    X(SOLDIER_HP_CHANGE, 8)                     \
    X(SOLDIER_ADD_CHANGE, 9)                    \
    X(BUFF_ADD_CHANGE, 10)                      \
    X(SOLDIERINFO_REFRESH_CERTAIN, 200)         \
    X(SOLDIERINFO_REFRESH_ALL, 201)             \
    X(SOLDIERICON_REFRESH_BASICINFO, 1151)      \
    X(TOBATTLEWINDOW_REFRESH_CHESTINFO, 1201)   \
    X(TOBATTLEWINDOW_REFRESH_GUANZHU, 1202)     \
    X(BROADCAST_ALL_GOLDCHANGE, 1900)           \
    X(BROADCAST_ALL_DIASTONECHANGE, 1901)       \
    X(BROADCAST_ALL_WINDOWOPEN, 1902)           \
    X(BROADCAST_ALL_WINDOWCLOSE, 1903)          \
    X(BROADCAST_ALL_WINDOWCLOSEWITHANIME, 1904) \
    X(BROADCAST_ALL_PERKUPGRADE, 1905)          \
    X(BROADCAST_ALL_SOLDIERCHIPCONSUME, 1906)   \
    X(BROADCAST_ALL_SOLDIERLVLUP, 1907)         \
    X(ADD_BATTLE_BLOOD, 3000)                   \
    X(REMOVE_BATTLE_BLOOD, 3001)                \
    X(ADD_BUFF_SELECT_EFFECT, 3002)             \
    X(ADD_BATTLE_GET_COIN, 3003)                \
    X(SKILL_BTN_CLICK, 3004)                    \
    X(GOLD_MAX_CHANGE, 3005)                    \
    X(GOLD_CHANGE, 3006)                        \
    X(OTHER_EVENT, 5000)                        \
    X(JOYSTICK_SHOW, 5001)                      \
    X(JOYSTICK_HIDE, 5002)                      \
    X(SOLDIER_SPWAN_ANIMATOR_OVER, 5003)        \
    X(SOLDIER_ATTACK_ANIMATOR_OVER, 5004)       \
    X(SOLDIER_SKILL_ANIMATOR_OVER, 5005)        \
    X(SOLDIER_ATTACK_ANIMATOR_FINISH, 5006)     \
    X(SOLDIER_SKILL_ANIMATOR_FINISH, 5007)      \
    X(SOLDIER_DIE_ANIMATOR_OVER, 5008)          \
    X(MAIN_BOX_FULL, 5009)                      \
    X(MAIN_BOX_CREATE_COIN, 5010)               \
    X(LANGUAGECHANGED, 5011)                    \
    X(OPEN_CLICK_GUIDE, 5012)                   \
    X(OPEN_DESC_GUIDE, 5013)                    \
    X(OPEN_DRAG_GUIDE, 5014)                    \
    X(FINISH_GUIDE, 5015)                       \
    X(RECALL_GUIDE, 5016)                       \
    X(StartLoadReward, 5017)                    \
    X(StartLoadInter, 5018)                     \
    X(StartLoadImageInter, 5019)                \
    X(StopLoadInter, 5020)                      \
    X(StopLoadReward, 5021)                     \
    X(StopLoadImageInter, 5022)

// The fixed int32_t base lets a value without an enumerator be held and cast back, which
// GameEventTypeName relies on when it falls back to the number. The value also decides how a code
// may be broadcast: SOLDIERINFO_REFRESH_ALL at 201 lies below EventCenter's limit of 1000 and
// needs named receivers, while SOLDIERICON_REFRESH_BASICINFO at 1151 may go to every listener.
// Moving a code across 1000 therefore changes what its senders must pass.
enum class GameEventType : int32_t {
// X(ENEMY_DIE, 1) becomes "ENEMY_DIE = (1),"; the comma left after the last entry is legal in an
// enumeration. A repeated name fails to compile here, and a repeated value fails in
// GameEventTypeName, where it would give two equal case labels.
#define QV_GAME_EVENT_ENUMERATOR(name, value) name = (value),
    // Each entry states its own value, so inserting or reordering entries leaves the other codes
    // unchanged. A new event needs just one entry in the list, with a trailing backslash on every
    // line but the last.
    QV_GAME_EVENT_TYPES(QV_GAME_EVENT_ENUMERATOR)
#undef QV_GAME_EVENT_ENUMERATOR
};

// The code's name ("ENEMY_DIE"); a value that names no code gives its number.
std::string GameEventTypeName(GameEventType type);
