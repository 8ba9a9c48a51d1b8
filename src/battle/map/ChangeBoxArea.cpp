/*
 * Runs a gate that changes the player's squad when a soldier walks into it. Awake draws the gate's
 * number and shows it; the first valid trigger applies the effect through RunLogic, then removes
 * this gate and the ones linked to it. Effects that change the squad size work on a list taken
 * before the change and end with a new formation.
 */
#include "battle/map/ChangeBoxArea.h"

#include <algorithm>
#include <string>

#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/units/IndividualAttribute.h"
#include "core/data/L.h"
#include "core/services/GameTools.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

QV_REGISTER_TYPE(ChangeBoxArea, engine::Component);
QV_TEMPLATE_FIELDS(ChangeBoxArea);

namespace {

constexpr int32_t kPercent = 100;
constexpr int32_t kEvenChance = 50;
// The random gate's draws, both ends included.
constexpr int32_t kMulMin = 2;
constexpr int32_t kMulMax = 3;
constexpr int32_t kDivMin = 2;
constexpr int32_t kDivMax = 4;
constexpr int32_t kManyMin = 5;
constexpr int32_t kManyMax = 9;
// Squad sizes where the random gate changes its effect.
constexpr int32_t kSmallSquad = 5;
constexpr int32_t kMiddleSquad = 11;
constexpr int32_t kLargeSquad = 29;

// GetRandomNum excludes its upper bound, so one is added: Draw(2, 3) asks for the range 2 to 4 and
// gives 2 or 3.
int32_t Draw(int32_t min, int32_t max) {
    return GameTools::GetRandomNum(min, max + 1);
}

bool EvenChance() {
    // Draws 0 to 99 and accepts 0 to 49, which is half of them.
    return GameTools::GetRandomNum(0, kPercent) < kEvenChance;
}

const char* SignOf(ChangeType type) {
    switch (type) {
        case ChangeType::Add:
            return "+";
        case ChangeType::Sub:
            return "-";
        case ChangeType::Mul:
            return "x";
        default:
            return "/";
    }
}

}  // namespace

void ChangeBoxArea::DescribeFields(engine::FieldSet<ChangeBoxArea>& f) {
    f("changeType", &ChangeBoxArea::changeType)("min", &ChangeBoxArea::min)(
        "max", &ChangeBoxArea::max)("soldierId", &ChangeBoxArea::soldierId)(
        "linkBox", &ChangeBoxArea::linkBox);
}

void ChangeBoxArea::Awake() {
    use = false;
    // A random gate shows nothing, so its labels are not looked up. For the other types a missing
    // child leaves a null reference that ShowLabels tests.
    if (changeType != ChangeType::Random) {
        engine::Transform* text = transform().Find("Canvas/Text");
        engine::Transform* image = transform().Find("Canvas/Icon");
        descNum = text ? text->GetComponent<engine::Text>() : nullptr;
        icon = image ? image->GetComponent<engine::Image>() : nullptr;
        if (changeType == ChangeType::Weapon) {
            engine::Transform* name = transform().Find("Canvas/name");
            nameDesc = name ? name->GetComponent<engine::Text>() : nullptr;
        }
    }
    // Drawn once, so the number on the label is the one RunLogic starts from. A random gate draws
    // again when it is taken.
    curNum = Draw(min, max);
    ShowLabels();
}

void ChangeBoxArea::ShowLabels() {
    switch (changeType) {
        case ChangeType::Add:
        case ChangeType::Sub:
        case ChangeType::Mul:
        case ChangeType::Div:
            if (icon) icon->gameObject().SetActive(false);
            if (descNum) {
                descNum->gameObject().SetActive(true);
                descNum->SetText(SignOf(changeType) + std::to_string(curNum));
            }
            break;
        case ChangeType::Weapon:
            if (nameDesc) nameDesc->SetText(L::G(soldierId + kSoldierNameText));
            break;
        case ChangeType::Random:
            break;
    }
}

void ChangeBoxArea::OnTriggerEnter(engine::Collider& other) {
    // `use` lets the gate work once even if several soldiers touch it in the same frame, since
    // destroying it takes effect only when the frame ends.
    if (use || other.gameObject().layer() != engine::LayerMask::NameToLayer("Soldier")) return;
    // Only a soldier of the squad takes a gate: not the squad's health carrier, nor a collider
    // that belongs to no unit.
    const auto* taker = other.GetComponentInParent<IndividualAttribute>();
    if (!taker || taker->AttributeId == 0) return;
    // Set before the effect runs, so a trigger that arrives meanwhile is turned away.
    use = true;
    RunLogic(taker->AttributeId);
    engine::Object::Destroy(&gameObject());
    for (const engine::Ref<engine::Transform>& link : linkBox) {
        if (!link) continue;
        // A linked gate also lives until the end of the frame; marking it used stops another
        // soldier from taking it as well.
        if (auto* gate = link->GetComponent<ChangeBoxArea>()) gate->Use();
        engine::Object::Destroy(&link->gameObject());
    }
}

void ChangeBoxArea::Use() {
    use = true;
}

// `id` is the kind of the soldier that took the gate, and added soldiers are of that kind.
void ChangeBoxArea::RunLogic(int32_t id) {
    const std::vector<IndividualAttribute*> squad = Squad();
    const auto s = static_cast<int32_t>(squad.size());
    switch (changeType) {
        case ChangeType::Add:
            AddSoldiers(id, curNum);
            break;
        case ChangeType::Sub:
            // At least one soldier stays: a gate of 8 on a squad of 5 removes 4. With an empty
            // squad the count becomes -1 and RemoveSoldiers does nothing.
            if (curNum >= s) curNum = s - 1;
            RemoveSoldiers(squad, curNum);
            break;
        case ChangeType::Mul:
            // Only the difference is added: 4 soldiers at x3 need 8 more to make 12.
            AddSoldiers(id, s * curNum - s);
            break;
        case ChangeType::Div:
            DivideSquad(squad, curNum);
            break;
        case ChangeType::Weapon:
            if (BattleDataManager* data = BattleDataManager::TryGet()) {
                data->SoldierChangeWeapon(soldierId);
            }
            // The squad keeps its size here, so this case skips the new formation below.
            return;
        case ChangeType::Random:
            RunRandom(id, squad);
            break;
    }
    if (BattleObjectManager* objects = BattleObjectManager::TryGet()) objects->RefurbishOffset();
}

// The effect depends on the squad size. Up to 5 soldiers it multiplies by 2 or 3 or adds 5 to 9,
// with even chance; from 6 to 11 it adds 5 to 9; from 12 to 29 it removes 5 to 9 or divides by 2
// to 4, with even chance; from 30 on it always divides.
void ChangeBoxArea::RunRandom(int32_t id, const std::vector<IndividualAttribute*>& squad) {
    const auto s = static_cast<int32_t>(squad.size());
    if (s <= kSmallSquad) {
        if (EvenChance()) {
            curNum = Draw(kMulMin, kMulMax);
            AddSoldiers(id, s * curNum - s);
        } else {
            curNum = Draw(kManyMin, kManyMax);
            AddSoldiers(id, curNum);
        }
    } else if (s <= kMiddleSquad) {
        curNum = Draw(kManyMin, kManyMax);
        // The second half of the condition is rolled only for squads of up to 29, so larger ones
        // go straight to the division.
        AddSoldiers(id, curNum);
    } else if (s <= kLargeSquad && EvenChance()) {
        curNum = std::min(Draw(kManyMin, kManyMax), s - 1);
        RemoveSoldiers(squad, curNum);
    } else {
        curNum = Draw(kDivMin, kDivMax);
        DivideSquad(squad, curNum);
    }
}

std::vector<IndividualAttribute*> ChangeBoxArea::Squad() {
    const BattleObjectManager* objects = BattleObjectManager::TryGet();
    if (!objects) return {};
    std::vector<IndividualAttribute*> squad = objects->GetSoldier(BattleArray::Blue);
    // The registry is in creation order; reversing it makes removals start with the newest
    // soldiers. With A, B and C created in that order, removing one takes C.
    std::reverse(squad.begin(), squad.end());
    return squad;
}

// All new soldiers start at one spot, the control point's position passed through the soldier
// root; the formation pass at the end of RunLogic gives them separate slots. A count of zero or
// less adds none.
void ChangeBoxArea::AddSoldiers(int32_t id, int32_t count) {
    BattleObjectManager* objects = BattleObjectManager::TryGet();
    if (!objects) return;
    const engine::Transform* point = objects->ControlPoint();
    const engine::Vector3 at = point ? point->position() : engine::Vector3::zero;
    for (int32_t i = 0; i < count; ++i) {
        objects->CreateSolider(id, nullptr, at, BattleArray::Blue);
    }
}

void ChangeBoxArea::RemoveSoldiers(const std::vector<IndividualAttribute*>& squad, int32_t count) {
    const auto n = std::min(count, static_cast<int32_t>(squad.size()));
    for (int32_t i = 0; i < n; ++i) squad[static_cast<size_t>(i)]->DestorySelf();
}

// Keeps the rounded-down quotient but at least one soldier: 10 divided by 3 keeps 3 and removes 7,
// while 2 divided by 4 would keep 0, so 1 is removed and 1 stays. A divisor of 1 or less changes
// nothing, which also rules out a division by zero.
void ChangeBoxArea::DivideSquad(const std::vector<IndividualAttribute*>& squad, int32_t divisor) {
    if (divisor <= 1) return;
    const auto s = static_cast<int32_t>(squad.size());
    const int32_t keep = s / divisor;
    RemoveSoldiers(squad, keep == 0 ? s - 1 : s - keep);
}
