// IndividualAttribute, in this order: the three set-ups and the statistics read from the tables;
// health and statistics with buffs; CatchHPChange; buff and effect forwarding; geometry; contact;
// death and weapon change.
#include "battle/units/IndividualAttribute.h"

#include <algorithm>
#include <memory>

#include "battle/control/BloodAccount.h"
#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/units/IndividualAttack.h"
#include "battle/units/IndividualBuff.h"
#include "battle/units/IndividualMove.h"
#include "battle/units/PopupText.h"
#include "battle/units/PropsType.h"
#include "battle/units/SoldierAnimatorControl.h"
#include "battle/units/TableRead.h"
#include "core/data/ConfigReader.h"
#include "core/data/PlayerCtr.h"
#include "core/data/SoldierCtr.h"
#include "core/services/Debugger.h"
#include "core/services/EventCenter.h"
#include "core/services/NamedBroadcast.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/tasks/Waits.h"
#include "platform/ThirdSdkRecorder.h"

QV_REGISTER_TYPE(IndividualAttribute, engine::Component);

namespace {

constexpr int32_t kAllyId = 1201;
constexpr int32_t kShieldEnemyId = 2002;
constexpr int32_t kRunnerId = 2004;
constexpr int32_t kBigEnemyId = 2005;
constexpr int32_t kBombers[] = {2003, IndividualAttribute::kBossId, 2007};
// The last chapter whose statistics the table soldiers 1101 and 1201 read.
constexpr int32_t kTableSoldierMaxLevel = 24;
constexpr float kHeroAttackDistance = 6;
constexpr float kDefaultRadius = 1;
constexpr float kDefaultHeight = 0.5f;
constexpr float kBloodPointLift = 0.2f;

const ConfigData* Config() {
    return ConfigReader::configData.get();
}

std::shared_ptr<PlayerModel> Player() {
    return PlayerCtr::Instance().GetCurPlayerInfo();
}

float PlayerBattleHp() {
    const auto player = Player();
    return player ? player->GetCurBattleHp() : 0;
}

bool IsDoubleMode() {
    const BattleDataManager* data = BattleDataManager::TryGet();
    return data && data->CurrentGamePlayMode == GamePlayMode::Double;
}

float LiveSquadCount() {
    const BattleObjectManager* objects = BattleObjectManager::TryGet();
    return objects ? static_cast<float>(objects->GetSoldier(BattleArray::Blue).size()) : 0;
}

// Builds the label for a table read, such as "Table_Monster 2002.hp".
std::string Column(const char* table, int32_t id, const char* column) {
    return std::string(table) + " " + std::to_string(id) + "." + column;
}

}  // namespace

// The order matters. InitComponent adds the animator relay to the MeshRoot found by InitRoot, and
// picks the attack class and the shield buffs from the id and attack speed set by InitData. The
// attack's Awake reads MeshRoot and the id too.
void IndividualAttribute::InitAttribute(int32_t soldierId, BattleArray battleArray) {
    InitRoot();
    InitData(soldierId, battleArray);
    InitComponent();
}

// Sets up the carrier. No id is assigned here, since IsCarrier knows the unit by id 0 on the Blue
// side. The maximum comes from the caller, the current health from the player model.
void IndividualAttribute::InitAttribute(float maxHpValue) {
    maxHp = maxHpValue;
    CurrentBattleArray = BattleArray::Blue;
    currentHp = PlayerBattleHp();
    InWater = false;
    MainRoot = transform().Find("MainRoot");
    if (!MainRoot) {
        Debugger::LogError("MainRoot is null");
        return;
    }
    EffectRoot = transform().Find("MainRoot/EffectRoot");
    if (!EffectRoot) {
        Debugger::LogError("EffectRoot is null");
        return;
    }
    gameObject().AddComponent<IndividualBuff>();
    NamedBroadcast::To({"BattleSceneWindow"}, GameEventType::ADD_BATTLE_BLOOD, &transform());
}

// Sets up an enemy that gets no table statistics, attack or movement, only a HitBackFree buff. Its
// duration stays 0, so it holds until removed.
void IndividualAttribute::InitAttribute() {
    CurrentBattleArray = BattleArray::Red;
    MainRoot = transform().Find("MainRoot");
    if (!MainRoot) {
        Debugger::LogError("MainRoot is null");
        return;
    }
    BuffData free;
    free.buffType = BuffType::HitBackFree;
    gameObject().AddComponent<IndividualBuff>().InitBuff({free});
}

void IndividualAttribute::InitRoot() {
    struct Child {
        engine::Ref<engine::Transform> IndividualAttribute::*field;
        const char* path;
        const char* missing;
    };
    static constexpr Child kChildren[] = {
        {&IndividualAttribute::MainRoot, "MainRoot", "MainRoot is null"},
        {&IndividualAttribute::MeshRoot, "MainRoot/MeshRoot", "MeshRoot is null"},
        {&IndividualAttribute::EffectRoot, "MainRoot/EffectRoot", "EffectRoot is null"},
        {&IndividualAttribute::InteractPoint, "MainRoot/InteractPoint", "InteractPoint is null"},
        {&IndividualAttribute::BulletPoint, "MainRoot/BulletPoint", "BulletPoint is null"}};
    // The search stops at the first missing child and leaves the later fields as they were:
    // without MeshRoot, EffectRoot, InteractPoint and BulletPoint are not looked up either. Code
    // that uses these fields therefore tests them first.
    for (const Child& child : kChildren) {
        this->*child.field = transform().Find(child.path);
        if (!(this->*child.field)) {
            Debugger::LogError(child.missing);
            return;
        }
    }
}

void IndividualAttribute::InitData(int32_t soldierId, BattleArray battleArray) {
    AttributeId = soldierId;
    // The hero is tested before the side, so this id takes its statistics from GetChaInfo on
    // whichever side it fights. Of the rest, all that are not Blue read the monster table.
    if (soldierId == BattleObjectManager::kHeroId) {
        const BattleDataManager* data = BattleDataManager::TryGet();
        const PlayerModel::PlayerChaInfo info =
            data ? data->GetChaInfo() : PlayerModel::PlayerChaInfo{};
        BaseAttack = info.atk;
        BaseAtkSpeed = info.fireRate;
        CurrentLevel = info.lvl;
        BaseAttackDistance = kHeroAttackDistance;
        BaseAttackRange = 0;
        CurrentBattleArray = battleArray;
        CurrentSoldierType = SoldierType::Normal;
        CanAttack = true;
    } else if (battleArray != BattleArray::Blue) {
        InitEnemyData(soldierId);
    } else if (soldierId == kAirmanId || soldierId == kAllyId) {
        InitTableSoldierData(soldierId);
    } else {
        InitPlayerSoldierData(soldierId);
    }
}

void IndividualAttribute::InitEnemyData(int32_t soldierId) {
    const ConfigData* config = Config();
    if (!config || config->Table_Monster.empty()) {
        Debugger::LogError("Table_Monster is empty");
        return;
    }
    const auto& monsters = config->Table_Monster;
    auto row = std::find_if(monsters.begin(), monsters.end(),
                            [soldierId](const auto& m) { return m && m->id == soldierId; });
    // An id without a row borrows the statistics of the table's first row, while AttributeId keeps
    // the id that was asked for.
    const Table_Monster& monster = row != monsters.end() ? **row : *monsters.front();
    const BattleDataManager* data = BattleDataManager::TryGet();
    const int32_t funId = data ? data->CurrentFunId : 0;
    // Chapters count from 1 and the columns from 0: chapter 3 reads index 2. Without battle data,
    // chapter 1 is assumed.
    const int32_t c = (data ? data->CurrentChap : 1) - 1;
    const auto revise = TableRead::At(config->Table_LevelRevise, funId, "Table_LevelRevise row");
    const float hpRevise =
        revise ? TableRead::At(revise->hpRevise, CurrentLevel, "Table_LevelRevise.hpRevise") : 1.0f;
    const int32_t id = monster.id;
    // A table value of 200 with a revision of 1.5 gives 300 health; without a revision row the
    // factor is 1.
    maxHp = static_cast<float>(TableRead::At(monster.hp, c, Column("Table_Monster", id, "hp"))) *
            hpRevise;
    currentHp = maxHp;
    BaseAttack =
        static_cast<float>(TableRead::At(monster.atk, c, Column("Table_Monster", id, "atk")));
    BaseMoveSpeed = TableRead::At(monster.speed, c, Column("Table_Monster", id, "speed"));
    const std::string paramColumn = Column("Table_Monster", id, "param");
    // This column has several uses. It is the time between attacks, so 2 gives an attack speed of
    // 0.5; it multiplies the move speed of kRunnerId and kBigEnemyId; and InitComponent derives
    // the damage reduction of kShieldEnemyId from it.
    const float param = TableRead::At(monster.param, c, paramColumn);
    // A period of 0 gives no attack speed rather than an endless one.
    if (TableRead::At(monster.param, 0, paramColumn) != 0 && param != 0) BaseAtkSpeed = 1 / param;
    if (!config->Table_Constvar.empty() && config->Table_Constvar.front()) {
        // Distance and range come from the one shared constants row, not from the monster's own.
        BaseAttackDistance = static_cast<float>(config->Table_Constvar.front()->bombDis);
        BaseAttackRange = config->Table_Constvar.front()->bombRange;
    }
    CanAttack = true;
    if (soldierId == kRunnerId || soldierId == kBigEnemyId) BaseMoveSpeed *= param;
}

void IndividualAttribute::InitTableSoldierData(int32_t soldierId) {
    const BattleDataManager* data = BattleDataManager::TryGet();
    // The chapter serves as the level and is used directly as the column index: chapter 3 reads
    // index 3, and chapter 30 is held at 24.
    CurrentLevel = std::min(data ? data->CurrentChap : 1, kTableSoldierMaxLevel);
    // Side, kind and CanAttack are set before the row is looked up, so a soldier without a row
    // still belongs to the squad and lacks only its statistics.
    CurrentBattleArray = BattleArray::Blue;
    CurrentSoldierType = soldierId == kAirmanId ? SoldierType::Airman : SoldierType::Normal;
    CanAttack = true;
    const ConfigData* config = Config();
    const Table_Soldier* soldier = nullptr;
    if (config) {
        for (const auto& row : config->Table_Soldier) {
            // The loop runs to the end, so of several rows with the same id the last one counts.
            if (row && row->id == soldierId) soldier = row.get();
        }
    }
    if (!soldier) {
        Debugger::LogError("Table_Soldier has no row " + std::to_string(soldierId));
        return;
    }
    BaseAttack =
        TableRead::At(soldier->atk, CurrentLevel, Column("Table_Soldier", soldierId, "atk"));
    BaseAtkSpeed =
        TableRead::At(soldier->atkSpd, CurrentLevel, Column("Table_Soldier", soldierId, "atkSpd"));
    BaseAttackDistance = static_cast<float>(soldier->atkDistance);
    BaseAttackRange = soldier->atkRange;
}

// Level and statistics come from the player's own model of this soldier, not from the chapter as
// in InitTableSoldierData. Without a model the unit still joins the squad, but with its statistics
// unset.
void IndividualAttribute::InitPlayerSoldierData(int32_t soldierId) {
    CurrentBattleArray = BattleArray::Blue;
    CurrentSoldierType = SoldierType::Normal;
    CanAttack = true;
    const auto model = SoldierCtr::Instance().GetSoldierModelById(soldierId);
    if (!model) {
        Debugger::LogError("No soldier model for " + std::to_string(soldierId));
        return;
    }
    CurrentLevel = model->Lvl();
    BaseAttack = model->Atk();
    BaseAtkSpeed = model->AtkSpd();
    BaseAttackDistance = static_cast<float>(model->AtkDistance());
    BaseAttackRange = model->AtkRange();
}

void IndividualAttribute::InitComponent() {
    gameObject().AddComponent<IndividualMove>().InitMove();
    if (MeshRoot) MeshRoot->gameObject().AddComponent<SoldierAnimatorControl>();
    // The class is chosen by name: id 1001 asks for "Soldier1001". InitAttack has to follow,
    // because it reads the clips of the animator that Awake takes.
    auto* attack = static_cast<IndividualAttack*>(gameObject().AddComponent(
        "Soldier" + std::to_string(AttributeId), IndividualAttack::StaticType().name));
    if (attack) attack->InitAttack();
    auto& buffs = gameObject().AddComponent<IndividualBuff>();
    // Every unit set up here holds the buff component, but only the shield enemy starts with
    // buffs.
    if (AttributeId != kShieldEnemyId) return;
    BuffData free;
    free.buffType = BuffType::HitBackFree;
    std::vector<BuffData> shield = {free};
    // A shield enemy without attack speed takes full damage rather than an endless reduction.
    if (BaseAtkSpeed > 0) {
        BuffData reduction;
        reduction.buffType = BuffType::DamageFree;
        reduction.paramType = ParamType::CurrentPercentage;
        // This undoes the 1 / param of InitEnemyData: a param of 0.4 gave speed 2.5, and -1 / 2.5
        // brings back -0.4. Changing how BaseAtkSpeed is derived would change the reduction as
        // well.
        reduction.buffParam = -1 / BaseAtkSpeed;
        shield.push_back(reduction);
    }
    buffs.InitBuff(shield);
}

// This list decides which enemies IndividualAttack lets look for targets; an enemy whose id is not
// in it never enters attack state.
bool IndividualAttribute::IsBomber(int32_t soldierId) {
    return std::ranges::find(kBombers, soldierId) != std::ranges::end(kBombers);
}

void IndividualAttribute::RefurbishOffset(const engine::Vector3& offset) {
    CurrentOffset = offset;
}

float IndividualAttribute::MaxHp() const {
    // In Double mode seven live soldiers mean a maximum of 7, whatever maxHp and the buffs say.
    // CurrentHp gives the same count, so the squad reads as full at any size.
    if (CurrentBattleArray == BattleArray::Blue && IsDoubleMode()) return LiveSquadCount();
    return GetAdditionValue(BuffType::MaxHPChange, maxHp);
}

float IndividualAttribute::CurrentHp() const {
    if (currentHp < 0) return 0;
    if (CurrentBattleArray == BattleArray::Blue && IsDoubleMode()) return LiveSquadCount();
    return currentHp;
}

void IndividualAttribute::SynCurrentHp() {
    currentHp = PlayerBattleHp();
}

float IndividualAttribute::CurrentAttack() const {
    return GetAdditionValue(BuffType::AtkChange, BaseAttack);
}

float IndividualAttribute::CurrentAtkSpeed() const {
    return GetAdditionValue(BuffType::AtkSpeedChange, BaseAtkSpeed);
}

float IndividualAttribute::CurrentAtkDistance() const {
    return GetAdditionValue(BuffType::AtkDistanceChange, BaseAttackDistance);
}

float IndividualAttribute::CurrentMoveSpeed() const {
    return GetAdditionValue(BuffType::MoveSpeedChange, BaseMoveSpeed);
}

// Null until set-up has added the component, and for good when set-up stopped early at a missing
// child. The forwarding methods below then do nothing, and GetAdditionValue hands its input back
// unchanged.
IndividualBuff* IndividualAttribute::Buffs() const {
    return GetComponent<IndividualBuff>();
}

bool IndividualAttribute::IsCarrier() const {
    return CurrentBattleArray == BattleArray::Blue && AttributeId == 0;
}

// Applies a signed change: damage is negative, healing positive. A squad soldier keeps no health
// of its own and passes the change on to BloodAccount, so the code below the first test handles
// the carrier and the units of other sides. The result is true only when the unit was already at 0
// and nothing was done.
bool IndividualAttribute::CatchHPChange(IndividualAttribute* origin, float value, bool isKill) {
    if (CurrentBattleArray == BattleArray::Blue && AttributeId != 0) {
        EventCenter::Broadcast(GameEventType::ENEMY_ATTACK, {&BloodAccount::StaticType()}, origin,
                               value);
        return false;
    }
    if (currentHp == 0) return true;
    if (isKill) {
        currentHp = 0;
        // DeathTask reads this flag: an enemy killed this way drops no item and sends no
        // ENEMY_DIE.
        InWater = true;
    } else if (origin == this) {
        // A change that the unit causes itself skips the damage reduction, the popup and the death
        // step. With 5 health and a change of -8 it passes through -3 and ends at 1; healing stops
        // at the maximum.
        if (currentHp > 0) currentHp += value;
        if (currentHp < 0) {
            currentHp = 1;
        } else if (currentHp > MaxHp()) {
            currentHp = MaxHp();
        }
        return false;
    }
    if (HasBuff(BuffType::HitBackFree)) value = GetAdditionValue(BuffType::DamageFree, value);
    if (currentHp > 0) {
        // Tested before the change is applied, because full health is the sign that the health bar
        // has to be asked for.
        if (currentHp == MaxHp()) {
            NamedBroadcast::To({"BattleSceneWindow"}, GameEventType::ADD_BATTLE_BLOOD,
                               &transform());
        }
        currentHp += value;
    }
    // Only the carrier gets here on the Blue side, as soldiers left at the top.
    if (CurrentBattleArray == BattleArray::Blue) {
        const int32_t n = PopupText::Ceil(value);
        NamedBroadcast::To({"BattleSceneWindow"}, GameEventType::ADD_BUFF_SELECT_EFFECT,
                           PropsType::RecoverHP, PopupText::Signed(n == 0 ? 1 : n));
    }
    if (currentHp <= 0) {
        currentHp = 0;
    } else if (currentHp > MaxHp()) {
        // The maximum is computed at each call, so a MaxHPChange buff that has come or gone moves
        // this limit.
        currentHp = MaxHp();
    }
    if (currentHp == 0) {
        CanAttack = false;
        // DestorySelf returns at once for the carrier, so this step takes away only units of the
        // other sides.
        DestorySelf();
    }
    return false;
}

void IndividualAttribute::AddBuff(const BuffData& buff) {
    if (IndividualBuff* buffs = Buffs()) buffs->AddBuff(buff);
}

void IndividualAttribute::RemoveBuff(IndividualAttribute* origin) {
    if (IndividualBuff* buffs = Buffs()) buffs->RemoveBuff(origin);
}

void IndividualAttribute::RemoveBuff(BuffType type) {
    if (IndividualBuff* buffs = Buffs()) buffs->RemoveBuff(type);
}

void IndividualAttribute::RemoveAllBuff() {
    if (IndividualBuff* buffs = Buffs()) buffs->RemoveAllBuff();
}

bool IndividualAttribute::HasBuff(BuffType type) const {
    const IndividualBuff* buffs = Buffs();
    return buffs && buffs->HasBuff(type);
}

IndividualAttribute* IndividualAttribute::GetBuffOrigin(BuffType type) const {
    const IndividualBuff* buffs = Buffs();
    return buffs ? buffs->GetBuffOrigin(type) : nullptr;
}

float IndividualAttribute::GetAdditionValue(BuffType type, float value) const {
    const IndividualBuff* buffs = Buffs();
    return buffs ? buffs->GetAdditionValue(type, value) : value;
}

void IndividualAttribute::AddEffect(const std::string& name, bool isMoveToWorld) {
    BattleObjectManager* objects = BattleObjectManager::TryGet();
    if (!objects || !EffectRoot) return;
    objects->CreateEffect(name, EffectRoot.get(), engine::Vector3::zero, isMoveToWorld, 1);
}

void IndividualAttribute::RemoveEffect(const std::string& name) {
    if (!EffectRoot) return;
    // Instances bear the template's name with "(Clone)" added, so the effect "Fire" is looked up
    // as "Fire(Clone)".
    const std::string instance = name + "(Clone)";
    const auto& children = EffectRoot->children();
    // The walk goes from the last child back and ends after one removal, so an effect added twice
    // needs two calls. Objects already being destroyed are passed over; otherwise two calls in a
    // row could both pick the same instance and leave the other one behind.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        engine::GameObject& object = (*child)->gameObject();
        if (object.name() != instance || object.isDestroying()) continue;
        engine::Object::Destroy(&object);
        return;
    }
}

float IndividualAttribute::GetRadius() const {
    const auto* capsule = GetComponent<engine::CapsuleCollider>();
    return capsule ? capsule->radius : kDefaultRadius;
}

float IndividualAttribute::GetHeight() const {
    const auto* capsule = GetComponent<engine::CapsuleCollider>();
    return capsule ? capsule->height : kDefaultHeight;
}

engine::Vector3 IndividualAttribute::GetBloodPoint() const {
    const engine::Vector3 base = MainRoot ? MainRoot->position() : transform().position();
    // A capsule 1.8 high puts the point 2.0 above MainRoot; without a capsule it is 0.5 + 0.2 =
    // 0.7 above.
    return base + engine::Vector3::up * (GetHeight() + kBloodPointLift);
}

engine::Vector3 IndividualAttribute::GetHitPoint() const {
    const engine::Vector3 base = MainRoot ? MainRoot->position() : transform().position();
    return base + engine::Vector3::up * (GetHeight() * 0.5f);
}

void IndividualAttribute::OnCollisionEnter(const engine::Collision& collision) {
    TouchedBy(collision.gameObject());
}

void IndividualAttribute::OnTriggerEnter(engine::Collider& other) {
    TouchedBy(other.gameObject());
}

// Runs on the unit that was touched, for solid contacts and triggers alike. Enemies that may not
// attack or are already dying do no harm.
void IndividualAttribute::TouchedBy(engine::GameObject& other) {
    if (other.layer() != engine::LayerMask::NameToLayer("Enemy")) return;
    auto* toucher = other.GetComponent<IndividualAttribute>();
    if (!toucher || !toucher->CanAttack || toucher->IsDying()) return;
    // Only a live soldier of the squad is hurt by a touch.
    if (CurrentBattleArray != BattleArray::Blue || AttributeId == 0 || dying_) return;
    if (IsDoubleMode()) {
        // In Double mode a touch costs exactly this soldier, however strong the enemy is; no
        // damage is sent.
        if (gameObject().layer() == engine::LayerMask::NameToLayer("Soldier")) DestorySelf();
        return;
    }
    // The attack is negated because health changes are signed: an attack of 10 arrives as -10. It
    // is the same event that CatchHPChange sends for a soldier.
    EventCenter::Broadcast(GameEventType::ENEMY_ATTACK, {&BloodAccount::StaticType()}, toucher,
                           -toucher->CurrentAttack());
}

void IndividualAttribute::StopActing() {
    CanAttack = false;
    // A dying unit stays in the scene for kDeathRemoveDelay; with its collider on, it would go on
    // making contact during that time.
    if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(false);
    if (auto* move = GetComponent<IndividualMove>()) move->StopFollowTarget();
}

void IndividualAttribute::DestorySelf() {
    // The flag lets death run once, however many hits or touches arrive before the object is gone.
    // The carrier never dies this way.
    if (dying_ || IsCarrier()) return;
    dying_ = true;
    BattleObjectManager* objects = BattleObjectManager::TryGet();
    // Has to come before the count below, so that the last soldier's own death finds the squad
    // empty.
    if (objects) objects->RemoveSoldier(this);
    BattleDataManager* data = BattleDataManager::TryGet();
    // GameOver() stands last in the condition, so it is called only when no squad soldier is left;
    // its result decides whether recording ends here.
    if (objects && data && objects->GetSoldier(BattleArray::Blue).empty() && data->GameOver()) {
        ThirdSdkRecorder::StopRecord();
        EventCenter::Broadcast(GameEventType::RECORD_CLOSE, {&BloodAccount::StaticType()});
    }
    NamedBroadcast::To({"BattleSceneWindow"}, GameEventType::REMOVE_BATTLE_BLOOD, &transform());
    StartTask(DeathTask());
}

engine::Task IndividualAttribute::DeathTask() {
    StopActing();
    if (MeshRoot) {
        if (auto* animator = MeshRoot->gameObject().GetComponent<engine::Animator>()) {
            animator->SetBool("Die", true);
        }
    }
    // The boss's effect appears at once and that of other units only when the body is removed,
    // after the delay.
    if (AttributeId == kBossId) ShowDeathEffect("BossDeathEffect");
    if (CurrentBattleArray == BattleArray::Red && !InWater) {
        if (BattleObjectManager* objects = BattleObjectManager::TryGet()) {
            objects->EnemyDieItem(transform().position());
        }
        NamedBroadcast::To({"FinishArea", "BattleMainWindow"}, GameEventType::ENEMY_DIE);
    }
    // The spawned objects go at the start of the death, not with the body, so they cannot act
    // during the delay.
    if (auto* attack = GetComponent<IndividualAttack>()) attack->DestroyEffectList();
    co_await engine::WaitSeconds{kDeathRemoveDelay};
    if (AttributeId != kBossId) ShowDeathEffect("EnemyDeathEffect");
    // The lines below still read this object, which relies on Destroy marking it now and removing
    // it later.
    engine::Object::Destroy(&gameObject());
    // Only a squad soldier leaves a gap in the formation, so the others end here.
    if (CurrentBattleArray != BattleArray::Blue) co_return;
    if (BattleObjectManager* objects = BattleObjectManager::TryGet()) objects->RefurbishOffset();
}

void IndividualAttribute::ShowDeathEffect(const std::string& name) const {
    if (BattleObjectManager* objects = BattleObjectManager::TryGet()) {
        // Without a parent the effect stands at a world position and outlives the unit that is
        // being destroyed.
        objects->CreateEffect(name, nullptr, transform().position(), false, 1);
    }
}

// Swaps this soldier for one of another kind in the same slot and at the same place. The new one
// is created first: if that fails, this soldier stays as it is, and on success the squad is not
// empty in between. It does not go through DestorySelf, so there is no death animation, death
// effect or game-over check.
void IndividualAttribute::ChangeWeapon(int32_t soldierId) {
    BattleObjectManager* objects = BattleObjectManager::TryGet();
    if (!objects) return;
    IndividualAttribute* replacement =
        objects->CreateSolider(soldierId, nullptr, CurrentOffset, BattleArray::Blue);
    if (!replacement) return;
    replacement->transform().SetPosition(transform().position());
    StopActing();
    objects->RemoveSoldier(this);
    engine::Object::Destroy(&gameObject());
}
