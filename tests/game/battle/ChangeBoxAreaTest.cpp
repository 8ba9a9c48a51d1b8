// The gates: the effect of each gate type on squads of the sizes that matter (one soldier stays,
// the newest go first, a divisor of 0 or 1 removes nothing, a weapon without a template keeps the
// units), the random gate by squad size, the labels, linked gates and who may take a gate; and
// the gates of a hand-made map as the map generator placed them.
#include "battle/map/ChangeBoxArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/data/L.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/MapAreaTest.h"

namespace {

class ChangeBoxAreaTest : public battle_test::MapAreaTest {
protected:
    // A gate with the label board the hand-made maps give it; its set-up runs once the fields
    // are set, as for a gate that comes with its map.
    ChangeBoxArea& Gate(ChangeType type, int32_t min, int32_t max, int32_t soldierId = 0) {
        engine::GameObject& gate = engine::GameObject::Create("Gate");
        gate.SetActive(false);
        gate.transform().SetParent(&sceneRoot(), false);
        // The labels have to hang on the board before the gate goes active, because the set-up
        // fills them in. The tests find them again by these names.
        for (const char* label : {"Text", "name"}) {
            engine::GameObject& text = engine::GameObject::Create(label);
            text.transform().SetParent(&Board(gate), false);
            text.AddComponent<engine::Text>();
        }
        engine::GameObject& icon = engine::GameObject::Create("Icon");
        icon.transform().SetParent(&Board(gate), false);
        icon.AddComponent<engine::Image>();
        auto& area = gate.AddComponent<ChangeBoxArea>();
        area.changeType = type;
        area.min = min;
        area.max = max;
        area.soldierId = soldierId;
        gate.SetActive(true);
        return area;
    }
    // Returns the gate's board, creating it on first use: Gate calls this three times, and the
    // second and third calls find the board the first one made.
    static engine::Transform& Board(engine::GameObject& gate) {
        if (engine::Transform* board = gate.transform().Find("Canvas")) return *board;
        engine::GameObject& board = engine::GameObject::Create("Canvas");
        board.transform().SetParent(&gate.transform(), false);
        return board.transform();
    }
    // The name must be one that Gate or the map put on the board, since the result of the lookup
    // is dereferenced unchecked. Hidden labels are found as well, which the checks on activeSelf
    // rely on.
    static engine::GameObject& Label(const ChangeBoxArea& gate, const char* name) {
        return gate.transform().Find(std::string("Canvas/") + name)->gameObject();
    }

    // Units of these kinds, created in this order.
    std::vector<IndividualAttribute*> Squad(const std::vector<int32_t>& kinds) {
        std::vector<IndividualAttribute*> squad;
        for (int32_t kind : kinds) {
            squad.push_back(objects().CreateSolider(kind, nullptr, {}, BattleArray::Blue));
        }
        return squad;
    }
    std::vector<IndividualAttribute*> Squad(int count) {
        return Squad(std::vector<int32_t>(static_cast<size_t>(count), 1001));
    }
    int SquadSize() const { return static_cast<int>(Units(BattleArray::Blue).size()); }
    std::vector<int32_t> Kinds() const {
        std::vector<int32_t> kinds;
        for (const IndividualAttribute* unit : Units(BattleArray::Blue)) {
            kinds.push_back(unit->AttributeId);
        }
        return kinds;
    }
    // Calls the trigger handler directly with the unit's capsule, so a test needs no positions or
    // physics step to take a gate. The unit must carry a capsule collider.
    static void Take(ChangeBoxArea& gate, IndividualAttribute& unit) {
        gate.OnTriggerEnter(*unit.GetComponent<engine::CapsuleCollider>());
    }
};

struct EffectCase {
    const char* name;
    ChangeType type;
    // Used as both min and max of the gate, which leaves the draw a single possible value.
    int32_t number;
    int squad;
    int after;
};

TEST_F(ChangeBoxAreaTest, EachGateChangesTheSquadSizeAsItsTypeSays) {
    // Division rounds down and the result is held at one soldier or more: 7 / 3 leaves 2, while 3
    // / 5 would be 0 and leaves 1. Sub has the same floor, so 4 - 9 leaves 1.
    const EffectCase cases[] = {
        {"add 4", ChangeType::Add, 4, 3, 7},
        {"add 0 adds none", ChangeType::Add, 0, 3, 3},
        {"sub leaves one of one", ChangeType::Sub, 5, 1, 1},
        {"sub 2 of 5", ChangeType::Sub, 2, 5, 3},
        {"sub at most all but one", ChangeType::Sub, 9, 4, 1},
        {"mul 3 of 7", ChangeType::Mul, 3, 7, 21},
        {"div 3 of 7", ChangeType::Div, 3, 7, 2},
        {"div 2 of 1 keeps one", ChangeType::Div, 2, 1, 1},
        {"div 5 of 3 keeps one", ChangeType::Div, 5, 3, 1},
        {"div 1 removes none", ChangeType::Div, 1, 6, 6},
        {"div 0 removes none", ChangeType::Div, 0, 6, 6},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto squad = Squad(c.squad);
        ChangeBoxArea& gate = Gate(c.type, c.number, c.number);
        Take(gate, *squad.back());
        // Read before any step: the squad's size has to change at once, not when the removed
        // objects are gone.
        EXPECT_EQ(SquadSize(), c.after);
        // Clear the field for the next case.
        for (IndividualAttribute* unit : Units(BattleArray::Blue)) {
            // Taking a unit off the squad and destroying its object are separate steps; the first
            // empties the count for the next case, the second clears the scene.
            objects().RemoveSoldier(unit);
            engine::Object::Destroy(&unit->gameObject());
        }
        Step();
    }
}

TEST_F(ChangeBoxAreaTest, RemovalsTakeTheNewestAndAdditionsCloneTheTaker) {
    const auto seven = Squad(7);
    Take(Gate(ChangeType::Div, 3, 3), *seven[0]);
    // 7 / 3 leaves 2, so the five newest go and the two created first stay, in their order.
    EXPECT_EQ(Units(BattleArray::Blue), (std::vector<IndividualAttribute*>{seven[0], seven[1]}));
    EXPECT_TRUE(seven[6]->IsDying()) << "a removed soldier plays its death";

    // The two survivors leave the squad here, so the kinds compared below begin with the mixed
    // squad.
    for (IndividualAttribute* unit : Units(BattleArray::Blue)) objects().RemoveSoldier(unit);
    const auto mixed = Squad({1000, 1003, 1003});
    // The taker is a 1003 in a squad led by a 1000, which tells cloning the taker from cloning the
    // first soldier: the four additions are all 1003.
    Take(Gate(ChangeType::Add, 4, 4), *mixed[2]);
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{1000, 1003, 1003, 1003, 1003, 1003, 1003}));
    // The new soldiers got formation slots of their own.
    const auto squad = Units(BattleArray::Blue);
    EXPECT_NE(squad[5]->CurrentOffset, squad[6]->CurrentOffset);
}

TEST_F(ChangeBoxAreaTest, AWeaponGateChangesEveryUnitOrKeepsThemForAKindWithoutTemplate) {
    const auto squad = Squad({1001, 1001, 1003});
    ClearLog();
    // No template exists for 9999, so the very same units must remain, compared by pointer, and
    // the one error names the kind. The log was emptied just before so that nothing earlier is
    // counted.
    Take(Gate(ChangeType::Weapon, 0, 0, 9999), *squad[0]);
    EXPECT_EQ(Units(BattleArray::Blue), squad);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "9999"), 1);

    // The failed gate left squad[0] alive, so it can take this one.
    Take(Gate(ChangeType::Weapon, 0, 0, 1003), *squad[0]);
    Step();
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{1003, 1003, 1003}));
}

TEST_F(ChangeBoxAreaTest, ARandomGateDrawsItsEffectBySquadSize) {
    // Each row: the squad sizes after the gate that its draws allow, for a number drawn as
    // curNum. Several seeds reach both branches of the rows with a coin toss.
    struct Row {
        int squad;
        // A plain function pointer holds the row's rule; the lambdas capture nothing and get the
        // squad size as an argument.
        bool (*allowed)(int squad, int number, int after);
    };
    // Within a row with two branches the number ranges do not overlap, so the number tells the
    // branch. For a squad of 5, a 3 must give 15 and a 7 must give 12; for 12, a 5 must give 7 and
    // a 4 must give 3. Division rounds down: 30 / 4 is 7.
    const Row rows[] = {
        {5,
         [](int s, int b, int after) {
             return (b >= 2 && b <= 3 && after == s * b) || (b >= 5 && b <= 9 && after == s + b);
         }},
        {6, [](int s, int b, int after) { return b >= 5 && b <= 9 && after == s + b; }},
        {12,
         [](int s, int b, int after) {
             return (b >= 5 && b <= 9 && after == s - b) || (b >= 2 && b <= 4 && after == s / b);
         }},
        {30, [](int s, int b, int after) { return b >= 2 && b <= 4 && after == s / b; }},
    };
    for (const Row& row : rows) {
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE("squad " + std::to_string(row.squad) + ", seed " + std::to_string(seed));
            // Seeded before the squad and the gate are made, so any draw during their creation
            // repeats as well and a failing seed can be replayed.
            engine::Random::SetSeed(seed);
            const auto squad = Squad(row.squad);
            // The min and max of 1 lie outside the numbers every row allows, so a random gate that
            // drew from them would fail.
            ChangeBoxArea& gate = Gate(ChangeType::Random, 1, 1);
            Take(gate, *squad[0]);
            EXPECT_TRUE(row.allowed(row.squad, gate.curNum, SquadSize()))
                << "drew " << gate.curNum << ", squad of " << SquadSize();
            for (IndividualAttribute* unit : Units(BattleArray::Blue)) {
                objects().RemoveSoldier(unit);
                engine::Object::Destroy(&unit->gameObject());
            }
            Step();
        }
    }
}

TEST_F(ChangeBoxAreaTest, TheBoardShowsTheSignedNumberOrTheSoldierName) {
    struct LabelCase {
        ChangeType type;
        const char* text;
    };
    for (const LabelCase& c :
         {LabelCase{ChangeType::Add, "+3"}, LabelCase{ChangeType::Sub, "-3"},
          LabelCase{ChangeType::Mul, "x3"}, LabelCase{ChangeType::Div, "/3"}}) {
        const ChangeBoxArea& gate = Gate(c.type, 3, 3);
        EXPECT_EQ(gate.descNum->text(), c.text);
        EXPECT_TRUE(Label(gate, "Text").activeSelf());
        EXPECT_FALSE(Label(gate, "Icon").activeSelf()) << c.text;
    }
    const ChangeBoxArea& weapon = Gate(ChangeType::Weapon, 0, 0, 1003);
    // Compared with the text table's own entry, so the check does not depend on the wording.
    EXPECT_EQ(weapon.nameDesc->text(), L::G(10003));
    EXPECT_TRUE(Label(weapon, "Icon").activeSelf());

    const ChangeBoxArea& random = Gate(ChangeType::Random, 2, 2);
    // The board must not give a number away: descNum stays unset and the Text label, though
    // present, is blank.
    EXPECT_FALSE(random.descNum);
    EXPECT_TRUE(Label(random, "Icon").activeSelf());
    EXPECT_EQ(Label(random, "Text").GetComponent<engine::Text>()->text(), "");

    // Both ends of the range count as valid draws; the loop does not require that each value turns
    // up.
    for (int i = 0; i < 20; ++i) {
        const int32_t drawn = Gate(ChangeType::Add, 2, 4).curNum;
        EXPECT_TRUE(drawn >= 2 && drawn <= 4) << drawn;
    }
}

TEST_F(ChangeBoxAreaTest, TakingOneOfTwoLinkedGatesRemovesBothForGood) {
    const auto squad = Squad(2);
    ChangeBoxArea& left = Gate(ChangeType::Add, 1, 1);
    ChangeBoxArea& right = Gate(ChangeType::Add, 1, 1);
    // Each link needs the other gate to exist, so both are set after the gates went active; the
    // links therefore have to be read when a gate is taken.
    left.linkBox = {&right.transform()};
    right.linkBox = {&left.transform()};
    // These references turn empty once their object is destroyed, so they can be tested after the
    // step, when left and right can no longer be used.
    engine::Ref<engine::GameObject> leftObject = &left.gameObject();
    engine::Ref<engine::GameObject> rightObject = &right.gameObject();

    Take(left, *squad[0]);
    // A second soldier in the same frame, through either gate, finds them taken.
    Take(left, *squad[1]);
    Take(right, *squad[1]);
    // The right gate is marked through the link before its object is gone. That mark stops the
    // later calls: 2 soldiers plus 1 make 3, not 4 or 5.
    EXPECT_TRUE(right.use);
    EXPECT_EQ(SquadSize(), 3);
    Step();
    EXPECT_FALSE(leftObject);
    EXPECT_FALSE(rightObject);
}

TEST_F(ChangeBoxAreaTest, OnlyASquadSoldierTakesAGate) {
    Squad(2);
    ChangeBoxArea& gate = Gate(ChangeType::Add, 2, 2);
    // A collider of no unit on the soldiers' layer.
    engine::GameObject& stray = engine::GameObject::Create("Stray");
    // With the soldiers' layer set, the layer cannot be the reason for the refusal; the missing
    // unit has to be.
    stray.SetLayer(engine::LayerMask::NameToLayer("Soldier"));
    gate.OnTriggerEnter(stray.AddComponent<engine::SphereCollider>());
    // The squad's health carrier on the control point.
    engine::GameObject& point = objects().ControlPoint()->gameObject();
    point.SetLayer(engine::LayerMask::NameToLayer("Soldier"));
    // The carrier has an IndividualAttribute on the soldiers' layer yet is no member of the squad,
    // so having the component must not be enough.
    point.AddComponent<IndividualAttribute>().InitAttribute(100.0f);
    gate.OnTriggerEnter(point.AddComponent<engine::SphereCollider>());
    // An enemy.
    IndividualAttribute* enemy = objects().CreateSolider(2001, nullptr, {}, BattleArray::Red);
    Take(gate, *enemy);
    // Checked once after the three attempts: had one of them taken the gate, use would have stayed
    // set.
    EXPECT_FALSE(gate.use);
    EXPECT_EQ(SquadSize(), 2);
}

TEST_F(ChangeBoxAreaTest, AHandMadeMapCarriesTwoLinkedGatesAndAPond) {
    engine::GameObject* map = engine::Resources::Instantiate("Stage/Map0-1/Ground02", &sceneRoot());
    ASSERT_NE(map, nullptr);
    auto* left = map->transform().Find("Gates/GateLeft")->GetComponent<ChangeBoxArea>();
    auto* right = map->transform().Find("Gates/GateRight")->GetComponent<ChangeBoxArea>();
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->linkBox, std::vector<engine::Ref<engine::Transform>>{&right->transform()});
    EXPECT_EQ(right->linkBox, std::vector<engine::Ref<engine::Transform>>{&left->transform()});
    EXPECT_EQ(left->changeType, ChangeType::Add);
    EXPECT_EQ(left->descNum->text(), "+" + std::to_string(left->curNum));
    EXPECT_TRUE(left->curNum >= left->min && left->curNum <= left->max);
    // Take bypasses physics, so the trigger that lets a walking soldier set the gate off is
    // checked on its own.
    EXPECT_TRUE(left->GetComponent<engine::BoxCollider>()->isTrigger);
    EXPECT_NE(map->transform().Find("Pond"), nullptr);

    const auto squad = Squad(3);
    Take(*left, *squad[0]);
    // The number is read before the step, while the gate still exists.
    EXPECT_EQ(SquadSize(), 3 + left->curNum);
    Step();
    // Looked up from the map because left and right are destroyed by now; no children under Gates
    // means the linked gate went too.
    EXPECT_EQ(map->transform().Find("Gates")->childCount(), 0);
}

}  // namespace
