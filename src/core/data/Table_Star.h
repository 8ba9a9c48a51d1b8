// Table_Star: one difficulty (row = difficulty - 1): enemy counts per map size and enemy groups.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/serial/Reflection.h"

class Table_Star {
public:
    int32_t id = 0;
    // The five map lists are separate members, not one nested vector, so code that chooses by map
    // size has to select the member itself and decide what to do with a size outside 1 to 5.
    std::vector<int32_t> map1;
    std::vector<int32_t> map2;
    std::vector<int32_t> map3;
    std::vector<int32_t> map4;
    std::vector<int32_t> map5;
    std::vector<int32_t> mstGroup;
    // The four Num members are lists, while the four PerGroup members further down hold a single
    // value for the whole row.
    std::vector<int32_t> shieldNum;
    std::vector<int32_t> bombNum;
    std::vector<int32_t> runNum;
    std::vector<int32_t> bigNum;
    int32_t shieldPerGroup = 0;
    int32_t bombPerGroup = 0;
    int32_t runPerGroup = 0;
    int32_t bigPerGroup = 0;

    // Read-only views of the fields.
    int32_t Id() const { return id; }
    // Returned by reference, so a call copies no list; resizing the list can invalidate element
    // references taken from it.
    const std::vector<int32_t>& Map1() const { return map1; }
    const std::vector<int32_t>& Map2() const { return map2; }
    const std::vector<int32_t>& Map3() const { return map3; }
    const std::vector<int32_t>& Map4() const { return map4; }
    const std::vector<int32_t>& Map5() const { return map5; }
    const std::vector<int32_t>& MstGroup() const { return mstGroup; }
    const std::vector<int32_t>& ShieldNum() const { return shieldNum; }
    const std::vector<int32_t>& BombNum() const { return bombNum; }
    const std::vector<int32_t>& RunNum() const { return runNum; }
    const std::vector<int32_t>& BigNum() const { return bigNum; }
    int32_t ShieldPerGroup() const { return shieldPerGroup; }
    int32_t BombPerGroup() const { return bombPerGroup; }
    int32_t RunPerGroup() const { return runPerGroup; }
    int32_t BigPerGroup() const { return bigPerGroup; }
};
// Names every field of the class; keep it in step when a member is added or renamed.
QV_SERIAL_CLASS(Table_Star, "Table_Star", id, map1, map2, map3, map4, map5, mstGroup, shieldNum,
                bombNum, runNum, bigNum, shieldPerGroup, bombPerGroup, runPerGroup, bigPerGroup);
