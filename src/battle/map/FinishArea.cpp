/*
 * Drives CurrentOverState through the end of a level. ShowWin moves it from 0 to 1, the closed
 * banner leads to RecordClose, MayBoard sets 2, and CheckAllSoliderIn sets 3 and ends the level.
 * ShowWin, RecordClose and CheckAllSoliderIn test the state they expect before acting, so an event
 * that comes early or twice does not advance the level again. The trigger callbacks track soldier
 * colliders in every state, which lets MayBoard count units that walked in before boarding was
 * allowed.
 */
#include "battle/map/FinishArea.h"

#include <algorithm>

#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/flow/BattleSceneControl.h"
#include "battle/units/IndividualAttribute.h"
#include "battle/units/TableRead.h"
#include "core/data/ConfigReader.h"
#include "core/data/PlayerCtr.h"
#include "core/services/AudioManager.h"
#include "core/services/CallBack.h"
#include "core/services/Debugger.h"
#include "core/services/EventCenter.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "platform/ThirdSdkRecorder.h"
#include "ui/framework/WindowManager.h"

QV_REGISTER_TYPE(FinishArea, engine::Component);

namespace {

// Entries of Table_LevelRevise.interType: what follows the victory banner.
constexpr int32_t kInterBoard = 0;
constexpr int32_t kInterPickBuff = 1;
constexpr int32_t kInterPickSoldier = 4;
// RogueWindowType values of the pick window.
constexpr int32_t kRogueCha = 3;
constexpr int32_t kRogueBuff = 4;
// Every fifth level of a chapter (index 4, 9, ...) outside chapter 1 ends with the milestone.
constexpr int32_t kMilestoneEvery = 5;
constexpr int32_t kCoinsPerResultGold = 3;

bool OnLayer(const engine::Collider& collider, const char* layer) {
    return collider.gameObject().layer() == engine::LayerMask::NameToLayer(layer);
}

// The level-table entry that says what follows this level's victory banner.
int32_t InterTypeOf(const BattleDataManager& data) {
    // A Double battle gets no pick whatever the table says; a missing config or row gives the same
    // answer.
    if (data.CurrentGamePlayMode == GamePlayMode::Double) return kInterBoard;
    const ConfigData* config = ConfigReader::configData.get();
    if (!config) return kInterBoard;
    const auto row =
        TableRead::At(config->Table_LevelRevise, data.CurrentFunId, "Table_LevelRevise row");
    return row ? TableRead::At(row->InterType(), data.CurrentLevel, "Table_LevelRevise.interType")
               : kInterBoard;
}

}  // namespace

void FinishArea::Awake() {
    soldierCount = 0;
    SetRootShown(false);
    const engine::Transform* battle = transform().parent();
    // Two more steps up from the parent reach the third ancestor. A shallower hierarchy ends in
    // null, which leaves arrowRoot empty, so its users test it first.
    for (int i = 0; i < 2 && battle; ++i) battle = battle->parent();
    arrowRoot = battle ? battle->Find(kArrowRootPath) : nullptr;
    if (arrowRoot) arrowRoot->gameObject().SetActive(false);
    const engine::TypeInfo& self = StaticType();
    // The three registrations are keyed by this type and must be matched one for one in OnDestroy,
    // or the event centre would keep callbacks to a destroyed zone.
    EventCenter::AddListener(GameEventType::ENEMY_DIE, self,
                             CallBack<>(this, &FinishArea::EnemyDie));
    EventCenter::AddListener(GameEventType::WIN_CLOSE, self,
                             CallBack<>(this, &FinishArea::WinClose));
    EventCenter::AddListener(GameEventType::RECORD_CLOSE, self,
                             CallBack<>(this, &FinishArea::RecordClose));
}

void FinishArea::OnDestroy() {
    const engine::TypeInfo& self = StaticType();
    EventCenter::RemoveListener(GameEventType::ENEMY_DIE, self,
                                CallBack<>(this, &FinishArea::EnemyDie));
    EventCenter::RemoveListener(GameEventType::WIN_CLOSE, self,
                                CallBack<>(this, &FinishArea::WinClose));
    EventCenter::RemoveListener(GameEventType::RECORD_CLOSE, self,
                                CallBack<>(this, &FinishArea::RecordClose));
}

void FinishArea::OnTriggerEnter(engine::Collider& other) {
    // A soldier with two colliders adds two entries here; CountUnitsInside reduces them to one
    // unit.
    if (OnLayer(other, "Soldier")) inside.emplace_back(&other);
    CheckAllSoliderIn();
}

void FinishArea::OnTriggerExit(engine::Collider& other) {
    if (OnLayer(other, "Soldier")) {
        const auto entry =
            std::find(inside.begin(), inside.end(), engine::Ref<engine::Collider>(&other));
        // Only one entry goes per exit, so a unit with another collider still in the zone stays
        // counted.
        if (entry != inside.end()) inside.erase(entry);
    }
    CheckAllSoliderIn();
}

void FinishArea::InitArea() {
    ShowWin();
}

void FinishArea::EnemyDie() {
    ShowWin();
}

void FinishArea::ShowWin() {
    BattleDataManager& data = BattleDataManager::Instance();
    // Once the level is won, later calls stop here, so the banner, the coin collection and the
    // helicopter come once per level.
    if (data.CurrentOverState != 0) return;
    // Both conditions are needed: no unit left on the Red side and GameOver() true. Until then the
    // zone's Root stays hidden and a later ENEMY_DIE or kill volume tries again.
    if (!BattleObjectManager::Instance().GetSoldier(BattleArray::Red).empty() || !data.GameOver()) {
        SetRootShown(false);
        return;
    }
    if (data.CurrentDiff != 0) {
        ThirdSdkRecorder::StopRecord();
        AudioManager::Instance().PlayBattleAudioEffect("Victory");
        WindowManager::Instance().OpenWindow(WindowName::VictoryWindow);
    }
    if (data.CurrentChap == 1 && data.CurrentLevel == 1 && arrowRoot) {
        arrowRoot->gameObject().SetActive(true);
    }
    BattleObjectManager::Instance().CatchAllCoin();
    PlaceHelicopter();
    // This must come before the MayBoard call below, which raises the state to 2 on a shop stop;
    // set afterwards, it would put the state back to 1 and block boarding.
    data.CurrentOverState = 1;
    SetRootShown(true);
    // A shop stop has no victory banner and no pick.
    if (data.CurrentDiff == 0) MayBoard();
}

void FinishArea::PlaceHelicopter() {
    engine::GameObject* helicopter = BattleObjectManager::Instance().CreateObstacle(
        kHelicopter, &transform(), engine::Vector3::zero, false);
    // Without a helicopter the sound is left out too, but the victory itself goes on.
    if (!helicopter) return;
    helicopter->transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, kHelicopterYaw, 0.0f));
    if (auto* animator = helicopter->GetComponent<engine::Animator>()) {
        animator->Play(kHelicopterState);
    }
    AudioManager::Instance().PlayBattleAudioEffect("Chopper");
}

void FinishArea::WinClose() {
    // The closed banner is not handled here but passed on as RECORD_CLOSE, so both events end in
    // RecordClose.
    EventCenter::Broadcast(GameEventType::RECORD_CLOSE, {&StaticType()});
}

void FinishArea::RecordClose() {
    BattleDataManager& data = BattleDataManager::Instance();
    // The state alone would not stop a repeat: OpenPick leaves it at 1 when the window opens, and
    // a second RECORD_CLOSE would open a second pick. The flag covers that case.
    if (recordClosed || data.CurrentOverState != 1) return;
    recordClosed = true;
    // A special entry ends here, with no pick and no boarding; the table is not consulted.
    if (data.IsSpecialEneter) {
        EventCenter::Broadcast(GameEventType::BATTLE_SCENCE_DESTORY,
                               {&BattleSceneControl::StaticType()}, true);
        WindowManager::Instance().OpenWindow(WindowName::ToBattleWindow);
        WindowManager::Instance().OpenWindow(WindowName::StickWindow);
        return;
    }
    switch (InterTypeOf(data)) {
        case kInterPickSoldier:
            OpenPick(kRogueCha);
            break;
        case kInterPickBuff:
            OpenPick(kRogueBuff);
            break;
        default:
            MayBoard();
            break;
    }
}

void FinishArea::OpenPick(int32_t windowType) {
    // The window must already exist to be opened with its type. If it does not, boarding starts at
    // once, since the level could otherwise not go on from state 1.
    if (WindowManager::Instance().GetWindow(WindowName::RogueChooseWindow)) {
        WindowManager::Instance().OpenWindow(WindowName::RogueChooseWindow, windowType);
        return;
    }
    Debugger::LogError("FinishArea: RogueChooseWindow is not built; the pick is skipped");
    MayBoard();
}

void FinishArea::MayBoard() {
    BattleDataManager::Instance().CurrentOverState = 2;
    // Units already in the zone cause no new enter event, so without this call a squad that stands
    // still would wait forever.
    CheckAllSoliderIn();
}

int32_t FinishArea::CountUnitsInside(const std::vector<IndividualAttribute*>& squad) {
    // Expired references have to go first, because the loop below dereferences each remaining
    // entry.
    std::erase_if(inside, [](const engine::Ref<engine::Collider>& collider) { return !collider; });
    std::vector<const IndividualAttribute*> counted;
    for (const engine::Ref<engine::Collider>& collider : inside) {
        const auto* unit = collider->GetComponentInParent<IndividualAttribute>();
        // Requiring membership in the current squad leaves out colliders whose unit is no longer
        // listed.
        if (!unit || std::find(squad.begin(), squad.end(), unit) == squad.end()) continue;
        if (std::find(counted.begin(), counted.end(), unit) == counted.end()) {
            counted.push_back(unit);
        }
    }
    return static_cast<int32_t>(counted.size());
}

void FinishArea::CheckAllSoliderIn() {
    // A trigger event can find either manager absent; soldierCount then keeps its last value.
    BattleDataManager* data = BattleDataManager::TryGet();
    BattleObjectManager* objects = BattleObjectManager::TryGet();
    if (!data || !objects) return;
    const std::vector<IndividualAttribute*> squad = objects->GetSoldier(BattleArray::Blue);
    soldierCount = CountUnitsInside(squad);
    if (data->CurrentOverState != 2) return;
    const auto n = static_cast<int32_t>(squad.size());
    // Boarding needs more than half the squad, rounded down, or more than 20 units. With 7 units
    // the half is 3 and 4 must be inside; with 60 it is 30, but 21 are enough. An empty squad
    // gives 0 <= 0 and never boards.
    if (soldierCount <= n / 2 && soldierCount <= kBoardAtMost) return;
    // Set before any window opens, so further trigger events stop at the state test and the level
    // ends once.
    data->CurrentOverState = 3;
    if (data->CurrentDiff != 0) {
        // Levels are counted from 0: in chapter 2, level 4 gives 4 % 5 = 4 and opens
        // FiveResultWindow, while level 5 gives 0 and opens SingleResultWindow.
        const bool milestone =
            data->CurrentChap != 1 && data->CurrentLevel % kMilestoneEvery == kMilestoneEvery - 1;
        WindowManager::Instance().OpenWindow(
            milestone ? WindowName::FiveResultWindow : WindowName::SingleResultWindow,
            data->CurrentGoldCount() / kCoinsPerResultGold);
        return;
    }
    PlayerCtr::Instance().GetCurPlayerInfo()->RefreshCurLvl();
    EventCenter::Broadcast(GameEventType::BATTLE_SCENCE_DESTORY,
                           {&BattleSceneControl::StaticType()}, false);
}

void FinishArea::SetRootShown(bool shown) const {
    if (engine::Transform* root = transform().Find("Root")) root->gameObject().SetActive(shown);
}
