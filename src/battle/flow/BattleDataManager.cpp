// BattleDataManager, in this order: properties and shop caches; level set-up (difficulty, map
// size, mode, enemy groups) and the end of the battle; squad formation and steering handlers;
// battle buffs; soldier voices; geometry.
#include "battle/flow/BattleDataManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

#include "battle/flow/BattleObjectManager.h"
#include "battle/units/IndividualAttribute.h"
#include "battle/units/PopupText.h"
#include "battle/units/PropsType.h"
#include "battle/units/TableRead.h"
#include "core/data/BuffConfigModel.h"
#include "core/data/ConfigReader.h"
#include "core/data/PlayerCtr.h"
#include "core/services/AudioManager.h"
#include "core/services/CallBack.h"
#include "core/services/Debugger.h"
#include "core/services/EventCenter.h"
#include "core/services/NamedBroadcast.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

QV_REGISTER_TYPE(BattleDataManager, engine::Component);

namespace {

// The special enemy kinds, in the fixed order shield, bomb, run, big. InitMonsterData's arrays
// share this order, and an enemy's id is kSpecialMonsterBaseId plus its place in it.
constexpr int32_t kSpecialKinds = 4;
// Kinds of buff rows (Table_Buff.buffType).
constexpr int32_t kBuffHeal = 1;
constexpr int32_t kBuffMaxHp = 2;
constexpr int32_t kBuffAtk = 3;
constexpr int32_t kBuffAtkSpeed = 4;
constexpr int32_t kBuffMoveSpeed = 5;
constexpr int32_t kBuffShield = 6;

const ConfigData* Config() {
    return ConfigReader::configData.get();
}

// Both keys, 1 and 0, exist from the start with their three flags false, so a cache that was never
// set can still be looked up.
BattleDataManager::BuyCondition NewBuyCondition() {
    BattleDataManager::BuyCondition condition;
    condition.insert(1, {false, false, false});
    condition.insert(0, {false, false, false});
    return condition;
}

// The battle buff row `buffId`, or none (logged): ids come from shops and from older saves.
std::optional<Table_Buff> FindBuffRow(int32_t buffId) {
    if (const auto* row = BuffConfigModel::Instance().buffConfigDic.find(buffId); row && *row) {
        return **row;
    }
    Debugger::LogError("Unknown battle buff id " + std::to_string(buffId) + " skipped");
    return std::nullopt;
}

// The unit buff a buff row gives, or none.
std::optional<BuffData> BuffDataOf(const Table_Buff& row, float hp) {
    BuffData buff;
    // These settings suit the percentage kinds (attack, attack speed, move speed); max HP and
    // shield override them below.
    buff.buffUpdateType = BuffUpdateType::Superposition;
    buff.paramType = ParamType::CurrentPercentage;
    buff.buffParam = row.buffNum;
    switch (row.buffType) {
        case kBuffMaxHp:
            buff.buffType = BuffType::MaxHPChange;
            buff.paramType = ParamType::Fiexd;
            // The share is turned into points here: hp 200 and buffNum 0.25 give a fixed 50.
            buff.buffParam = hp * row.buffNum;
            return buff;
        case kBuffAtk:
            buff.buffType = BuffType::AtkChange;
            return buff;
        case kBuffAtkSpeed:
            buff.buffType = BuffType::AtkSpeedChange;
            return buff;
        case kBuffMoveSpeed:
            buff.buffType = BuffType::MoveSpeedChange;
            return buff;
        case kBuffShield:
            buff.buffType = BuffType::Shield;
            buff.buffEffectName = "TeamShield";
            // The shield takes no amount from the row; its parameter is 0 and its update type is
            // Only instead of Superposition.
            buff.buffUpdateType = BuffUpdateType::Only;
            buff.paramType = ParamType::Fiexd;
            buff.buffParam = 0;
            return buff;
        // Healing ends up here too, since it is no unit buff: BuffAdd applies it to the player's
        // HP before it would ask for one.
        default:
            return std::nullopt;
    }
}

// Columns per formation row for a squad of n.
int32_t FormationColumns(int32_t n) {
    // Widths grow with the squad: 4 units stand in 2 columns, 9 in 3, 10 in 4, 25 in 5, and from
    // 70 on the width stays at 10.
    if (n < 5) return 2;
    if (n < 10) return 3;
    return std::min(10, n / 10 + 3);
}

// World box of a renderer's mesh: its bounding sphere around the transformed centre.
engine::Bounds RendererBounds(const engine::MeshRenderer& renderer) {
    const engine::Mesh& mesh = renderer.drawnMesh();
    const engine::Vector3 scale = renderer.transform().lossyScale();
    // The largest axis scale is used, so the box still covers the mesh under uneven scaling and
    // does not depend on rotation. A radius of 0.5 at scale 2 gives a box 2 units wide.
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    const float size = 2.0f * mesh.boundsRadius() * largest;
    return {renderer.transform().TransformPoint(mesh.boundsCenter()), {size, size, size}};
}

}  // namespace

void BattleDataManager::SetCurrentGoldCount(int32_t value) {
    // The value is stored before the broadcast, which carries no amount, so a listener that reads
    // the count gets the new one.
    currentGoldCount = value;
    EventCenter::Broadcast(GameEventType::GOLD_CHANGE, {});
}

// The cache is created empty on first use. The reference points into it, so a caller's edits stay
// until the cache is set again.
std::vector<std::shared_ptr<SoldierModel>>& BattleDataManager::SoldierIconTemp() {
    if (!soldierIconTemp) soldierIconTemp.emplace();
    return *soldierIconTemp;
}

void BattleDataManager::SetSoldierIconTemp(
    const std::vector<std::shared_ptr<SoldierModel>>& value) {
    soldierIconTemp = value;
}

std::vector<Table_Buff>& BattleDataManager::BuffIconTemp() {
    if (!buffIconTemp) buffIconTemp.emplace();
    return *buffIconTemp;
}

void BattleDataManager::SetBuffIconTemp(const std::vector<Table_Buff>& value) {
    buffIconTemp = value;
}

BattleDataManager::BuyCondition& BattleDataManager::BuyConditionSoldier() {
    // Unlike the icon caches, this one starts with its two default entries rather than empty.
    if (!buyConditionSoldier) buyConditionSoldier = NewBuyCondition();
    return *buyConditionSoldier;
}

void BattleDataManager::SetBuyConditionSoldier(const BuyCondition& value) {
    buyConditionSoldier = value;
}

BattleDataManager::BuyCondition& BattleDataManager::BuyConditionBuff() {
    if (!buyConditionBuff) buyConditionBuff = NewBuyCondition();
    return *buyConditionBuff;
}

void BattleDataManager::SetBuyConditionBuff(const BuyCondition& value) {
    buyConditionBuff = value;
}

// The level is set up before the listeners are added, so the steering and shop handlers are
// registered against finished level data.
void BattleDataManager::InitDataManager(int32_t chap, int32_t level, bool isSpecial) {
    AudioManager::Instance().PlayAudioEffect("BattleStart");
    InitLevel(chap, level, isSpecial);
    AddListeners();
}

void BattleDataManager::AddListeners() {
    // Calling this again for a later level adds nothing, so one event does not run a handler
    // twice.
    if (listening_) return;
    listening_ = true;
    const engine::TypeInfo& self = StaticType();
    EventCenter::AddListener(GameEventType::SOLDIER_ADD_CHANGE, self,
                             CallBack<int32_t>(this, &BattleDataManager::SoldierAdd));
    EventCenter::AddListener(GameEventType::BUFF_ADD_CHANGE, self,
                             CallBack<int32_t>(this, &BattleDataManager::BuffAdd));
    EventCenter::AddListener(GameEventType::JOYSTICK_HIDE, self,
                             CallBack<>(this, &BattleDataManager::JoystickHide));
    EventCenter::AddListener(GameEventType::JOYSTICK_SHOW, self,
                             CallBack<>(this, &BattleDataManager::JoystickShow));
}

void BattleDataManager::RemoveListeners() {
    if (!listening_) return;
    listening_ = false;
    const engine::TypeInfo& self = StaticType();
    // Each removal mirrors a registration in AddListeners: same event, same owner type, same
    // method. A listener added there needs its counterpart here.
    EventCenter::RemoveListener(GameEventType::SOLDIER_ADD_CHANGE, self,
                                CallBack<int32_t>(this, &BattleDataManager::SoldierAdd));
    EventCenter::RemoveListener(GameEventType::BUFF_ADD_CHANGE, self,
                                CallBack<int32_t>(this, &BattleDataManager::BuffAdd));
    EventCenter::RemoveListener(GameEventType::JOYSTICK_HIDE, self,
                                CallBack<>(this, &BattleDataManager::JoystickHide));
    EventCenter::RemoveListener(GameEventType::JOYSTICK_SHOW, self,
                                CallBack<>(this, &BattleDataManager::JoystickShow));
}

void BattleDataManager::OnDestroy() {
    // The callbacks hold this object's pointer, so they must be gone before the object is.
    RemoveListeners();
}

// Order matters from the counters on: the difficulty needs CurrentFunId, level and chapter; the
// map size needs the difficulty; the enemy groups need both. Moving a step up would make it work
// with the previous level's values.
void BattleDataManager::InitLevel(int32_t chap, int32_t level, bool isSpecial) {
    SoldierStop = false;
    IsChangeWeapon = false;
    ChangeBigFirst = true;
    CurrentOverState = 0;
    SetCurrentGoldCount(0);
    StartRecord = false;
    IsGameOver = false;
    IsSpecialEneter = isSpecial;
    // The upper bound is exclusive, as the index picks below rely on, so this chooses one of the
    // rows 0 to 3 for InitDiff.
    CurrentFunId = GameTools::GetRandomNum(0, 4);
    CurrentLevel = level;
    CurrentChap = chap;
    InitDiff();
    InitMapId();
    InitGameMode();
    InitMonsterData();
}

const int32_t* BattleDataManager::LevelEntry(const std::vector<int32_t>& column,
                                             const char* name) const {
    // The level is used as the index without an offset, so level 1 reads the second entry. The
    // sign is tested before the cast, which would turn a negative level into a huge index.
    if (CurrentLevel >= 0 && static_cast<size_t>(CurrentLevel) < column.size()) {
        return &column[static_cast<size_t>(CurrentLevel)];
    }
    Debugger::LogError(std::string("Table_LevelRevise.") + name + " has no level " +
                       std::to_string(CurrentLevel) + "; difficulty 1 is used");
    return nullptr;
}

void BattleDataManager::InitDiff() {
    const ConfigData* config = Config();
    const auto row =
        config ? TableRead::At(config->Table_LevelRevise, CurrentFunId, "Table_LevelRevise row")
               : nullptr;
    const int32_t* diff = row ? LevelEntry(row->creepNum, "creepNum") : nullptr;
    // A missing config, row or level entry all end in difficulty 1, so a level can still start.
    CurrentDiff = diff ? *diff : 1;
    // The first level of chapter 1 has a fixed difficulty, whatever row was drawn; InitMapId fixes
    // its map size in the same way.
    if (CurrentChap == 1 && CurrentLevel == 1) CurrentDiff = kFirstLevelDiff;
}

const Table_Star* BattleDataManager::StarRow() const {
    const ConfigData* config = Config();
    // Difficulties count from 1 and rows from 0, so difficulty 3 reads row 2. Difficulty 0 gives
    // index -1 and therefore no row, which is why callers handle it before asking or accept null.
    const int32_t index = CurrentDiff - 1;
    if (config && index >= 0 && static_cast<size_t>(index) < config->Table_Star.size() &&
        config->Table_Star[static_cast<size_t>(index)]) {
        return config->Table_Star[static_cast<size_t>(index)].get();
    }
    Debugger::LogError("Table_Star has no row for difficulty " + std::to_string(CurrentDiff));
    return nullptr;
}

void BattleDataManager::InitMapId() {
    if (CurrentChap == 1 && CurrentLevel == 1) {
        CurrentMapId = kFirstLevelMapId;
        return;
    }
    if (CurrentDiff == 0) {
        CurrentMapId = 1;
        return;
    }
    // Above difficulty 7 the size is drawn from 1 to 3 without looking at the table.
    if (CurrentDiff > 7) {
        CurrentMapId = GameTools::GetRandomNum(1, 4);
        return;
    }
    const Table_Star* row = StarRow();
    // A missing row and a row that offers nothing both leave the list empty and share the fallback
    // below.
    const std::vector<int32_t> candidates = row ? OfferedMapSizes(*row) : std::vector<int32_t>{};
    if (candidates.empty()) {
        Debugger::LogError("No map size is offered at difficulty " + std::to_string(CurrentDiff) +
                           "; size 1 is used");
        CurrentMapId = 1;
        return;
    }
    CurrentMapId = candidates[static_cast<size_t>(
        GameTools::GetRandomNum(0, static_cast<int32_t>(candidates.size())))];
}

void BattleDataManager::InitGameMode() {
    // Chapter 1 plays Double at every difficulty; later chapters do so from difficulty 6.
    CurrentGamePlayMode =
        (CurrentChap == 1 || CurrentDiff > 5) ? GamePlayMode::Double : GamePlayMode::Normal;
}

int32_t BattleDataManager::GetMonsterAllCount() {
    // From difficulty 8 the first column gives the count whatever the map size; below that the
    // column follows the size, size 3 reading map3. The count is rolled anew on each call, so
    // InitMonsterData asks once and keeps the result.
    const int32_t index = CurrentDiff < 8 ? CurrentMapId - 1 : 0;
    if (index < 0 || index > 4) return 0;
    const Table_Star* row = StarRow();
    if (!row) return 0;
    return RandomNumByArray(*MapSizeColumns(*row)[static_cast<size_t>(index)]);
}

std::array<const std::vector<int32_t>*, 5> BattleDataManager::MapSizeColumns(
    const Table_Star& row) {
    return {&row.map1, &row.map2, &row.map3, &row.map4, &row.map5};
}

std::vector<int32_t> BattleDataManager::OfferedMapSizes(const Table_Star& row) {
    std::vector<int32_t> sizes;
    const auto columns = MapSizeColumns(row);
    for (size_t k = 0; k < columns.size(); ++k) {
        // A size is offered when its range starts with something other than 0. Sizes count from 1:
        // a row with only map1 and map3 filled gives {1, 3}.
        if (!columns[k]->empty() && columns[k]->front() != 0) {
            sizes.push_back(static_cast<int32_t>(k) + 1);
        }
    }
    return sizes;
}

int32_t BattleDataManager::RandomNumByArray(const std::vector<int32_t>& array) {
    const int32_t low = TableRead::At(array, 0, "Table_Star range");
    // A low end of 0 means none and settles the result before the high end is read: {0, 5} always
    // gives 0.
    if (low == 0) return 0;
    const int32_t high = TableRead::At(array, 1, "Table_Star range");
    // The range includes its high end, hence the + 1: {3, 5} gives 3, 4 or 5.
    return GameTools::GetRandomNum(low, high + 1);
}

void BattleDataManager::InitMonsterData() {
    // Difficulty 0 has no table row, so nothing is rolled for it.
    if (CurrentDiff == 0) return;
    CurrentMonsterDataList.clear();
    const Table_Star* row = StarRow();
    if (!row) {
        AllSoldierCount = 0;
        return;
    }
    const int32_t groups = RandomNumByArray(row->mstGroup);
    // Totals are for the whole level and caps for one group; both follow the order of
    // kSpecialKinds.
    const std::array<int32_t, kSpecialKinds> total = {
        RandomNumByArray(row->shieldNum), RandomNumByArray(row->bombNum),
        RandomNumByArray(row->runNum), RandomNumByArray(row->bigNum)};
    const std::array<int32_t, kSpecialKinds> cap = {row->shieldPerGroup, row->bombPerGroup,
                                                    row->runPerGroup, row->bigPerGroup};
    std::array<int32_t, kSpecialKinds> placed = {0, 0, 0, 0};
    std::vector<int32_t> order = {0, 1, 2, 3};
    const int32_t count = GetMonsterAllCount();
    AllSoldierCount = count;
    // No groups (also for a group count of 0): the level holds no enemy area.
    if (groups <= 0) return;
    // Rounded up, so no enemy is left without a place: 10 enemies in 3 groups make groups of 4. A
    // count of 0 gives size 0 and no padding.
    const auto groupSize = static_cast<size_t>(std::max(0, (count + groups - 1) / groups));
    std::vector<std::vector<int32_t>> list;
    for (int32_t g = 0; g < groups; ++g) {
        order = RandomSort(order);
        std::vector<int32_t> group;
        // A group draws on at most two special kinds, the first two after this round's reordering.
        for (size_t k = 0; k < 2; ++k) {
            const auto t = static_cast<size_t>(order[k]);
            // The level total is compared once, before the kind's rolls for this group begin.
            if (placed[t] >= total[t]) continue;
            for (int32_t added = 0;; ++added) {
                // A new number is drawn for each enemy, so every further one is less likely. With
                // a cap of 2 the draw is 0 to 2: the first is refused on 0, the second on 0 or 1,
                // and a third always, so the cap holds.
                if (GameTools::GetRandomNum(0, cap[t] + 1) <= added) break;
                group.push_back(kSpecialMonsterBaseId + static_cast<int32_t>(t));
                ++placed[t];
            }
        }
        // Ordinary enemies fill the group up. The size test keeps resize from cutting off specials
        // when they alone already exceed the group size.
        if (group.size() < groupSize) group.resize(groupSize, kOrdinaryMonsterId);
        list.push_back(std::move(group));
    }
    // Reordered once more, so the order of the groups does not show the order in which the special
    // totals were used up.
    CurrentMonsterDataList = RandomSort(list);
}

bool BattleDataManager::GameOver() {
    // Only the first call per level returns true, so a caller can tie one-time end work to the
    // result; InitLevel clears the flag again.
    if (IsGameOver) return false;
    IsGameOver = true;
    if (BattleObjectManager* objects = BattleObjectManager::TryGet()) {
        for (BattleArray side : {BattleArray::Red, BattleArray::Blue}) {
            for (IndividualAttribute* unit : objects->GetSoldier(side)) unit->CanAttack = false;
        }
    }
    return true;
}

engine::Vector3 BattleDataManager::GetSoldierOffset(int32_t index, int32_t allCount) {
    // An index outside the squad gets no offset. This also covers an empty squad.
    if (index >= allCount || index < 0) return engine::Vector3::zero;
    const int32_t columns = FormationColumns(allCount);
    const int32_t rows = (allCount + columns - 1) / columns;
    const int32_t row = index / columns;
    const int32_t column = index % columns;
    int32_t inRow = columns;
    // The last row may be short, and its real length is needed to centre it: 7 units in 3 columns
    // leave 1 in the third row.
    if (row + 1 == rows && allCount % columns != 0) inRow = allCount % columns;
    // Centres the row on x = 0. Three units stand at -1, 0 and 1 spacings; two would stand at -1
    // and 0, so an even row is shifted by half a spacing to -0.5 and 0.5.
    float x = static_cast<float>(column) * kFormationSpacing -
              static_cast<float>(inRow / 2) * kFormationSpacing;
    if (inRow % 2 == 0) x += kFormationSpacing / 2;
    // The first row is at z = 0 and later rows stand behind it.
    return {x, 0, -kFormationSpacing * static_cast<float>(row)};
}

void BattleDataManager::SoldierAdd(int32_t soldierId) {
    BattleObjectManager* objects = BattleObjectManager::TryGet();
    if (!objects) return;
    const engine::Transform* point = objects->ControlPoint();
    objects->CreateSolider(soldierId, nullptr, point ? point->position() : engine::Vector3::zero,
                           BattleArray::Blue);
    // Formation places depend on the squad's size, so the offsets are refreshed once the new unit
    // has been made.
    objects->RefurbishOffset();
}

void BattleDataManager::SoldierChangeWeapon(int32_t soldierId) {
    BattleObjectManager* objects = BattleObjectManager::TryGet();
    if (!objects) return;
    // Checked once before the loop, so an unknown weapon changes no unit at all.
    if (!objects->HasSoldierTemplate(soldierId, BattleArray::Blue)) {
        Debugger::LogError("No unit template for weapon " + std::to_string(soldierId) +
                           "; the squad keeps its weapons");
        return;
    }
    for (IndividualAttribute* unit : objects->GetSoldier(BattleArray::Blue)) {
        unit->ChangeWeapon(soldierId);
    }
}

bool BattleDataManager::HasSoldier(int32_t soldierId) const {
    const BattleObjectManager* objects = BattleObjectManager::TryGet();
    if (!objects) return false;
    const auto squad = objects->GetSoldier(BattleArray::Blue);
    return std::any_of(squad.begin(), squad.end(), [soldierId](const IndividualAttribute* unit) {
        return unit->AttributeId == soldierId;
    });
}

namespace {

void SetControlPointMarker(bool visible) {
    const BattleObjectManager* objects = BattleObjectManager::TryGet();
    const engine::Transform* point = objects ? objects->ControlPoint() : nullptr;
    // Without a battle or a control point there is nothing to show. Only the renderer is switched,
    // so the point keeps its position for SoldierAdd and GetCenterPoint.
    if (!point) return;
    if (auto* marker = point->gameObject().GetComponent<engine::MeshRenderer>()) {
        marker->SetEnabled(visible);
    }
}

}  // namespace

void BattleDataManager::JoystickShow() {
    SetControlPointMarker(true);
}

void BattleDataManager::JoystickHide() {
    SetControlPointMarker(false);
}

PlayerModel::PlayerChaInfo BattleDataManager::GetChaInfo() const {
    const auto player = PlayerCtr::Instance().GetCurPlayerInfo();
    // Without a current player this gives default values, so BuffAdd and GetBuffDataById can use
    // its hp without a check.
    return player ? player->GetChaInfo() : PlayerModel::PlayerChaInfo{};
}

float BattleDataManager::GetSquadMoveSpeed() const {
    const auto player = PlayerCtr::Instance().GetCurPlayerInfo();
    if (!player) return 0;
    const BuffConfigModel& buffs = BuffConfigModel::Instance();
    // Bonuses add up instead of multiplying: two buffs of 0.25 and one of 0.5 give a factor of 2.
    // Their order therefore does not matter.
    float factor = 1;
    for (const auto& [buffId, count] : player->GetCurBattleBuffList()) {
        const auto* row = buffs.buffConfigDic.find(buffId);
        // A saved buff whose row no longer exists is passed over and the rest still count.
        if (row && *row && (*row)->buffType == kBuffMoveSpeed) {
            factor += static_cast<float>(count) * (*row)->buffNum;
        }
    }
    return player->GetChaInfo().moveSpd * factor;
}

void BattleDataManager::BuffAdd(int32_t buffId) {
    const std::optional<Table_Buff> row = FindBuffRow(buffId);
    if (!row) return;
    const float hp = GetChaInfo().hp;
    const float value = row->buffNum;
    // Healing changes the player's HP once by a share of full hp; the other known kinds become a
    // buff on the whole squad.
    if (row->buffType == kBuffHeal) {
        if (const auto player = PlayerCtr::Instance().GetCurPlayerInfo()) {
            player->RefreshBattleHp(hp * value, false);
        }
    } else if (const std::optional<BuffData> buff = BuffDataOf(*row, hp)) {
        if (BattleObjectManager* objects = BattleObjectManager::TryGet()) {
            objects->AddBuffToAllSoldier(*buff);
        }
    }
    // Both texts are built first and the kind picks one: hp 200 and a value of 0.25 give "+50" for
    // healing and max HP and "+25%" for attack and the speeds. The shield shows "+1".
    const std::string amount = "+" + std::to_string(PopupText::Ceil(double{hp} * value));
    const std::string percent = "+" + std::to_string(PopupText::Ceil(double{value} * 100)) + "%";
    static const std::map<int32_t, PropsType> kPopupIcons = {
        {kBuffHeal, PropsType::RecoverHP},      {kBuffMaxHp, PropsType::MaxHP},
        {kBuffAtk, PropsType::Damage},          {kBuffAtkSpeed, PropsType::AttackSpeed},
        {kBuffMoveSpeed, PropsType::MoveSpeed}, {kBuffShield, PropsType::Shield}};
    const auto icon = kPopupIcons.find(row->buffType);
    // A kind without an icon shows no popup; BuffDataOf gives no buff for it either.
    if (icon == kPopupIcons.end()) return;
    std::string text = percent;
    if (row->buffType == kBuffHeal || row->buffType == kBuffMaxHp) text = amount;
    if (row->buffType == kBuffShield) text = "+1";
    NamedBroadcast::To({"BattleSceneWindow"}, GameEventType::ADD_BUFF_SELECT_EFFECT, icon->second,
                       text);
}

std::optional<BuffData> BattleDataManager::GetBuffDataById(int32_t buffId) const {
    const std::optional<Table_Buff> row = FindBuffRow(buffId);
    if (!row) return std::nullopt;
    // The max HP buff depends on the player's hp at the time of the call, so a result kept for
    // later does not follow changes. Healing rows give none.
    return BuffDataOf(*row, GetChaInfo().hp);
}

bool BattleDataManager::CanPlayerAudio(int32_t soldierId) const {
    // Each kind is listed with the kinds whose presence in the squad silences it: 1000 stays quiet
    // while a 1012 or a 1006 is there. An empty list means nothing silences it.
    static const std::map<int32_t, std::vector<int32_t>> kSilencedBy = {{1000, {1012, 1006}},
                                                                        {1001, {1002, 1004}},
                                                                        {1004, {1002}},
                                                                        {1005, {1013}},
                                                                        {1008, {1013, 1005}},
                                                                        {1012, {1006}},
                                                                        {1014, {1007}},
                                                                        {1015, {1007, 1014}},
                                                                        {1002, {}},
                                                                        {1003, {}},
                                                                        {1006, {}},
                                                                        {1007, {}},
                                                                        {1009, {}},
                                                                        {1010, {}},
                                                                        {1011, {}},
                                                                        {1013, {}},
                                                                        {1101, {}}};
    const auto kind = kSilencedBy.find(soldierId);
    // A kind missing from the table never sounds, so a new soldier needs an entry here, even an
    // empty one.
    if (kind == kSilencedBy.end()) return false;
    return std::none_of(kind->second.begin(), kind->second.end(),
                        [this](int32_t other) { return HasSoldier(other); });
}

void BattleDataManager::PlayerSoldierAudio(int32_t soldierId) const {
    if (!CanPlayerAudio(soldierId)) return;
    // The clip name is built from the id: kind 1002 plays "Soldier1002".
    AudioManager::Instance().PlayBattleAudioEffect("Soldier" + std::to_string(soldierId));
}

BattleArray BattleDataManager::GetOpposeBattleArray(BattleArray battleArray) {
    switch (battleArray) {
        case BattleArray::Blue:
            return BattleArray::Red;
        case BattleArray::Red:
            return BattleArray::Blue;
        // Sides other than Blue and Red have no opponent of their own and get Green.
        default:
            return BattleArray::Green;
    }
}

float BattleDataManager::FindDistanceToTarget(const IndividualAttribute* target0,
                                              const IndividualAttribute* target1,
                                              const engine::Vector3& center) {
    // Infinity lies beyond every finite range, so range tests reject a missing unit without a
    // check of their own.
    if (!target0 || !target1) return engine::Mathf::Infinity;
    const engine::Vector3 end = target1->transform().position();
    // A zero centre means none was given, and the gap between the two units' edges is measured: 5
    // apart with radii 1 and 0.5 gives 3.5. Overlapping units give a negative gap.
    if (center == engine::Vector3::zero) {
        return engine::Vector3::Distance(target0->transform().position(), end) -
               target1->GetRadius() - target0->GetRadius();
    }
    // From a given centre only the second unit's radius is taken off: 5 away with radius 1 gives
    // 4.
    return engine::Vector3::Distance(center, end) - target1->GetRadius();
}

engine::Vector3 BattleDataManager::GetRotateAxesPosition(const engine::Vector3& position,
                                                         float angle) {
    const float a = angle * engine::Mathf::Deg2Rad;
    const float c = std::cos(a);
    const float s = std::sin(a);
    // A turn about the vertical axis through the origin; height is dropped. Turning (0, 0, 1) by
    // 90 degrees gives (1, 0, 0).
    return {position.x * c + position.z * s, 0, position.z * c - position.x * s};
}

float BattleDataManager::GetIncludedAngle(const engine::Vector3& from, const engine::Vector3& to) {
    const float angle = engine::Vector3::Angle(from, to);
    // Angle only reaches 180, so the sign of the cross product's y tells the turning side. From
    // (0, 0, 1), a direction of (-1, 0, 0) gives 90 and (1, 0, 0) gives 270. Equal directions have
    // a cross product of 0 and give 360, not 0.
    return engine::Vector3::Cross(from, to).y < 0 ? angle : 360.0f - angle;
}

engine::Vector3 BattleDataManager::RotatePointAroundPivot(const engine::Vector3& point,
                                                          const engine::Vector3& center,
                                                          const engine::Vector3& euler) {
    // The offset from the pivot is rotated and then added back, so the distance to the pivot stays
    // the same.
    return center + engine::Quaternion::Euler(euler) * (point - center);
}

engine::Vector3 BattleDataManager::GetCenterPoint() const {
    const BattleObjectManager* objects = BattleObjectManager::TryGet();
    if (!objects) return engine::Vector3::zero;
    std::vector<engine::Bounds> boxes;
    for (const IndividualAttribute* unit : objects->GetSoldier(BattleArray::Blue)) {
        // Units without a mesh renderer do not count towards the centre.
        if (const auto* renderer = unit->GetComponentInChildren<engine::MeshRenderer>()) {
            boxes.push_back(RendererBounds(*renderer));
        }
    }
    // With no box to measure, the control point stands in; returning here also keeps the division
    // below from dividing by 0.
    if (boxes.empty()) {
        const engine::Transform* point = objects->ControlPoint();
        return point ? point->position() : engine::Vector3::zero;
    }
    // The mean only seeds the box. A box started at the world origin would stretch to include it
    // and pull the centre there.
    engine::Vector3 mean;
    for (const engine::Bounds& box : boxes) mean += box.center;
    mean /= static_cast<float>(boxes.size());
    engine::Bounds all(mean, engine::Vector3::zero);
    for (const engine::Bounds& box : boxes) all.Encapsulate(box);
    // The middle of the enclosing box, not the average: equal boxes at x 0, 0 and 9 give 4.5 where
    // the mean is 3, so a crowd on one side does not draw the centre to it.
    return all.center;
}
