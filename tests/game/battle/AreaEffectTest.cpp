// Area effects: the blast circle (reach, Double mode, missing origin), the cone and the strip with
// their edges, the chain jump, the lingering zone, the buff carrier and the shape drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "battle/effects/AoeCircle.h"
#include "battle/effects/AoeCircleKeep.h"
#include "battle/effects/AoeRectangle.h"
#include "battle/effects/AoeSector.h"
#include "battle/effects/BuffBullet.h"
#include "battle/effects/LightChain.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/ShotFixture.h"

namespace {

using battle_test::ShotFixture;
using engine::Vector3;

// Tests build a record with Hurting, fill in the shape's numbers, run the effect once by hand,
// then read damage through Lost and visuals through Effects and UnitEffects. The field rangeSupply
// depends on the shape: the full angle in degrees for a cone, the half width for a strip.
class AreaEffectTest : public ShotFixture {
protected:
    // A record hurting the enemies by 10 for `origin`, showing the marker effect.
    static AttackEffectData Hurting(IndividualAttribute* origin) {
        // The effect type, range and rangeSupply keep their defaults, so each test sets the ones
        // its shape reads. No effect for the units hit is named either.
        AttackEffectData data;
        data.targetBattleArray = BattleArray::Red;
        data.damage = 10;
        data.origin = origin;
        data.effectName = kMark;
        return data;
    }
    // The point `distance` ahead of the origin, `degrees` off +z towards +x.
    static Vector3 AtBearing(float degrees, float distance) {
        const float radians = degrees * engine::Mathf::Deg2Rad;
        // Sine goes to x and cosine to z, so bearing 0 is straight ahead. A bearing of 90 at
        // distance 3 gives (3, 0, 0), and -45 gives about (-2.12, 0, 2.12).
        return Vector3{std::sin(radians), 0, std::cos(radians)} * distance;
    }
    // Names of the effects under `unit`'s effect root.
    static std::vector<std::string> UnitEffects(const IndividualAttribute& unit) {
        // Names come in child order and carry the "(Clone)" suffix of an instantiated template, so
        // a comparison with a one-element list also proves that nothing else is attached.
        std::vector<std::string> names;
        for (const engine::Transform* child : unit.EffectRoot->children())
            names.push_back(child->gameObject().name());
        return names;
    }
};

// Covers both ways an origin can be absent: a unit destroyed after the record was made, and a null
// pointer from the start.
TEST_F(AreaEffectTest, ACircleWithoutItsAttackerDoesNothingAtAll) {
    IndividualAttribute& enemy = Enemy({0, 0, 5});
    IndividualAttribute& gone = Soldier();
    AttackEffectData data = Hurting(&gone);
    data.attackEffectType = AttackEffectType::Position;
    data.range = 5;
    // The record already holds this unit. The step afterwards lets the destruction take effect
    // before the circle looks at its origin.
    engine::Object::Destroy(&gone.gameObject());
    Step();
    // The loop works on copies. The second record comes straight from Hurting, so type and range
    // are set inside the loop for both.
    for (AttackEffectData record : {data, Hurting(nullptr)}) {
        record.attackEffectType = AttackEffectType::Position;
        record.range = 5;
        // The blast is centred on the enemy itself, so any damage dealt would show up in Lost.
        AoeCircle(record).RunAttackEffect(nullptr, {0, 0, 5});
    }
    EXPECT_FLOAT_EQ(Lost(enemy), 0);
    EXPECT_TRUE(Effects(kMark).empty());
}

TEST_F(AreaEffectTest, ACircleReachesUnitsUpToItsRangeAndShowsItsEffectAtTheAnchor) {
    IndividualAttribute& soldier = Soldier();
    const Vector3 center{0, 0, 10};
    IndividualAttribute& edge = Enemy({0, 0, 12.5f});
    IndividualAttribute& beyond = Enemy({0, 0, 12.6f});
    IndividualAttribute& inside = Enemy({1, 0, 10});
    AttackEffectData data = Hurting(&soldier);
    data.attackEffectType = AttackEffectType::Position;
    // Reach is measured to the unit's rim. The edge unit is 2.5 from the centre, which less its
    // 0.3 radius gives a range of 2.2; the one at 2.6 has its rim at 2.3 and stays out. Deriving
    // the range from the placed unit keeps the equality exact in floating point.
    data.range = Vector3::Distance(center, edge.transform().position()) - edge.GetRadius();
    data.targetEffectName = kMark;
    AoeCircle(data).RunAttackEffect(nullptr, center);
    EXPECT_FLOAT_EQ(Lost(edge), 10) << "a unit exactly at the range stays";
    EXPECT_FLOAT_EQ(Lost(inside), 10);
    EXPECT_FLOAT_EQ(Lost(beyond), 0);
    EXPECT_EQ(UnitEffects(inside), std::vector<std::string>{"Mark(Clone)"});
    // The units hit carry marks of the same name, yet one is expected here: Effects leaves out
    // those attached to units.
    const auto marks = Effects(kMark);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->transform().position(), center);

    // The circle is built anew from the changed record. The soldier had no effect before this run,
    // so the single mark on it comes from this one.
    data.attackEffectType = AttackEffectType::Orgin;
    AoeCircle(data).RunAttackEffect(nullptr, center);
    EXPECT_EQ(UnitEffects(soldier), std::vector<std::string>{"Mark(Clone)"})
        << "an origin-anchored circle shows its effect on the attacker";
}

// The outright removal is told from damage by two readings: in Double mode the enemy is dying with
// no health lost, in Normal mode it has lost 10 and lives.
TEST_F(AreaEffectTest, InDoubleModeABlastRemovesUnitsOutrightElseItDamagesThem) {
    for (const GamePlayMode mode : {GamePlayMode::Normal, GamePlayMode::Double}) {
        SCOPED_TRACE(static_cast<int>(mode));
        data().CurrentGamePlayMode = mode;
        IndividualAttribute& soldier = Soldier();
        IndividualAttribute& enemy = Enemy({0, 0, 2});
        AttackEffectData record = Hurting(&soldier);
        // The soldier and the blast point are both at zero, so the enemy at distance 2 is within 3
        // whichever of them anchors the circle.
        record.range = 3;
        AoeCircle(record).RunAttackEffect(nullptr, {});
        const bool isDouble = mode == GamePlayMode::Double;
        EXPECT_EQ(enemy.IsDying(), isDouble);
        EXPECT_FLOAT_EQ(Lost(enemy), isDouble ? 0 : 10);
        // Both units go before the next mode is tried, and the step completes their removal.
        // Otherwise the second pass would run with the first pass's units still standing in the
        // same places.
        engine::Object::Destroy(&enemy.gameObject());
        engine::Object::Destroy(&soldier.gameObject());
        Step();
    }
}

TEST_F(AreaEffectTest, AConeReachesHalfItsAngleEitherSideOfTheAttackersForward) {
    IndividualAttribute& soldier = Soldier();
    // An angle of 90 reaches 45 degrees to either side, the edge included, so 45 hits and 46
    // misses. All stand 3 away, well within range, which leaves the bearing alone to decide.
    const std::pair<float, bool> bearings[] = {{0, true},   {45, true},   {-45, true},
                                               {46, false}, {-46, false}, {180, false}};
    std::vector<std::pair<IndividualAttribute*, bool>> enemies;
    for (const auto& [bearing, hit] : bearings)
        enemies.emplace_back(&Enemy(AtBearing(bearing, 3)), hit);
    // Straight ahead, so only distance can exclude it: the limit is 5 plus twice the 0.3 radius,
    // 5.6, and it stands at 5.7.
    IndividualAttribute& far = Enemy({0, 0, 5.7f});
    AttackEffectData data = Hurting(&soldier);
    data.range = 5;
    data.rangeSupply = 90;
    // With this flag the effect does not stay under the soldier, which is why it is looked up with
    // Effects and not UnitEffects below.
    data.effectMoveToWorldPosition = true;
    AoeSector(data).RunAttackEffect(nullptr, {});
    for (size_t i = 0; i < enemies.size(); ++i) {
        EXPECT_FLOAT_EQ(Lost(*enemies[i].first), enemies[i].second ? 10 : 0)
            << "bearing " << bearings[i].first;
    }
    EXPECT_FLOAT_EQ(Lost(far), 0) << "beyond range plus twice the radius";
    EXPECT_EQ(Effects(kMark).size(), 1u) << "the attacker's effect moved into the world";
}

TEST_F(AreaEffectTest, AConeOrStripWithoutItsAttackerDoesNothing) {
    // Within the range of 5 and straight ahead of where the soldier stood, so a shape that still
    // used the old origin would hurt it.
    IndividualAttribute& enemy = Enemy({0, 0, 2});
    IndividualAttribute& gone = Soldier();
    AttackEffectData data = Hurting(&gone);
    data.range = 5;
    data.rangeSupply = 90;
    data.attackEffectType = AttackEffectType::Position;
    engine::Object::Destroy(&gone.gameObject());
    Step();
    AoeSector(data).RunAttackEffect(nullptr, {0, 0, 2});
    AoeRectangle(data).RunAttackEffect(nullptr, {0, 0, 2});
    // The same two shapes again with an origin that was null from the start.
    AoeSector(Hurting(nullptr)).RunAttackEffect(nullptr, {0, 0, 2});
    AoeRectangle(Hurting(nullptr)).RunAttackEffect(nullptr, {0, 0, 2});
    EXPECT_FLOAT_EQ(Lost(enemy), 0);
    EXPECT_TRUE(Effects(kMark).empty());
}

TEST_F(AreaEffectTest, AStripReachesItsLengthAheadAndItsHalfWidthAside) {
    IndividualAttribute& soldier = Soldier();
    // The turn shows that the strip follows the soldier's facing. Measured along world +z, the
    // unit at (2, 0, 0.5) would be 2 aside and missed.
    soldier.transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    // Facing +x: ahead is +x, aside is z. Length 4 plus twice the 0.3 radius, half width 1.
    const std::pair<Vector3, bool> places[] = {
        {{2, 0, 0.5f}, true},  {{2, 0, -0.9f}, true}, {{4.5f, 0, 0}, true},
        {{2, 0, 1.2f}, false}, {{4.7f, 0, 0}, false}, {{-1, 0, 0}, false},
    };
    // Kept in the order of places, so one index finds both the unit and its expected result.
    std::vector<IndividualAttribute*> enemies;
    for (const auto& [at, hit] : places) enemies.push_back(&Enemy(at));
    AttackEffectData data = Hurting(&soldier);
    // The length limit is 4 + 0.6 = 4.6, between the units at 4.5 and 4.7. The width takes no
    // account of the radius: the unit 1.2 aside is missed although its rim reaches in to 0.9.
    data.range = 4;
    data.rangeSupply = 1;
    AoeRectangle(data).RunAttackEffect(nullptr, {});
    for (size_t i = 0; i < enemies.size(); ++i) {
        EXPECT_FLOAT_EQ(Lost(*enemies[i]), places[i].second ? 10 : 0) << "unit " << i;
    }
    EXPECT_EQ(UnitEffects(soldier), std::vector<std::string>{"Mark(Clone)"});
}

TEST_F(AreaEffectTest, AChainJumpsToExactlyOneOtherUnitInRangeOrToNone) {
    IndividualAttribute& soldier = Soldier();
    IndividualAttribute& hit = Enemy({0, 0, 10});
    // Ten away from the unit hit and so out of the chain's range of 3.
    Enemy({0, 0, 20});
    AttackEffectData data = Hurting(&soldier);
    data.range = 3;
    LightChain chain(data);
    // Two cases without a jump: no unit was hit, then a unit was hit but has no neighbour in
    // range. Neither may draw a line or deal damage.
    chain.RunAttackEffect(nullptr, {0, 0, 10});
    chain.RunAttackEffect(&hit, hit.GetHitPoint());
    EXPECT_TRUE(Effects("LightChain").empty());
    EXPECT_TRUE(attacks.empty());

    std::vector<IndividualAttribute*> near;
    // Five units evenly spaced on a circle of radius 2 around the unit hit, all within the range
    // of 3, so every one is a candidate.
    for (int i = 0; i < 5; ++i) near.push_back(&Enemy(Vector3{0, 0, 10} + AtBearing(72.0f * i, 2)));
    std::set<IndividualAttribute*> chosen;
    constexpr int kJumps = 12;
    // Damage adds up over the jumps, so the total must grow by exactly 10 each time: 10 after the
    // first, 120 after the twelfth. Two units hit in one jump, or none, would break the sum at
    // once.
    for (int jump = 1; jump <= kJumps; ++jump) {
        chain.RunAttackEffect(&hit, hit.GetHitPoint());
        float lost = 0;
        for (IndividualAttribute* unit : near) {
            lost += Lost(*unit);
            if (Lost(*unit) > 0) chosen.insert(unit);
        }
        ASSERT_FLOAT_EQ(lost, 10.0f * jump) << "one unit per jump";
    }
    EXPECT_FLOAT_EQ(Lost(hit), 0);
    // If the draw is even, twelve jumps all landing on the same one of five units has a chance of
    // about 1 in 49 million.
    EXPECT_GT(chosen.size(), 1u) << "the unit is drawn at random";
    // No time has passed between the jumps, so all the lines are still there together.
    EXPECT_EQ(Effects("LightChain").size(), static_cast<size_t>(kJumps));
    StepSeconds(0.6f);
    EXPECT_TRUE(Effects("LightChain").empty()) << "each line shows for 0.5 s";
}

TEST_F(AreaEffectTest, ALingeringZoneHurtsEnemiesOncePerEntryAndThenGoes) {
    IndividualAttribute& soldier = Soldier({0, 0, 10});
    IndividualAttribute& standing = Enemy({0.5f, 0, 20});
    IndividualAttribute& walker = Enemy({0, 0, 30});
    // No origin is set: unlike the circle, cone and strip, the zone works without one.
    AttackEffectData data;
    data.effectName = kZone;
    data.damage = 6;
    AoeCircleKeep(data).RunAttackEffect(nullptr, {0.5f, 0, 20});
    ASSERT_EQ(Effects(kZone).size(), 1u);
    Step(2);
    EXPECT_FLOAT_EQ(Lost(standing), 6) << "a unit under the new zone is hurt at the first step";
    Step(10);
    EXPECT_FLOAT_EQ(Lost(standing), 6) << "standing inside hurts no more";
    // The walker is moved in and out twice. The steps after each move let the zone notice the
    // entry or the exit, and the loss grows by 6 per entry: 6, then 12.
    for (int entry = 1; entry <= 2; ++entry) {
        walker.transform().SetPosition({0, 0, 20});
        Step(3);
        walker.transform().SetPosition({0, 0, 30});
        Step(3);
        EXPECT_FLOAT_EQ(Lost(walker), 6.0f * entry);
    }
    // The soldier is put 0.9 from the zone's centre while the zone is still active.
    soldier.transform().SetPosition({0.5f, 0, 20.9f});
    Step(3);
    EXPECT_TRUE(attacks.empty()) << "only the enemy layer is hurt";
    // The steps above have already used up part of the zone's time, so another 3.1 s is certainly
    // past its end.
    StepSeconds(3.1f);
    EXPECT_TRUE(Effects(kZone).empty()) << "the zone is gone 3 s after it appeared";

    // An unknown template name must end in one Info entry and no exception, neither at the call
    // nor in the step after it.
    data.effectName = "NoSuchZone";
    AoeCircleKeep(data).RunAttackEffect(nullptr, {0, 0, 20});
    Step();
    EXPECT_EQ(CountLog(engine::LogLevel::Info, "NoSuchZone"), 1) << "no zone without its template";
    EXPECT_EQ(CountLog(engine::LogLevel::Exception), 0);
}

TEST_F(AreaEffectTest, ABuffCarrierGivesTheSameBuffsToEachUnitItHitsAndHurtsNoOne) {
    IndividualAttribute& first = Enemy({0, 0, 5});
    IndividualAttribute& second = Enemy({0, 0, 9});
    // The record still says 10 damage, so the zero loss checked below shows that the carrier does
    // not apply it.
    AttackEffectData data = Hurting(nullptr);
    BuffData slow;
    slow.buffType = BuffType::MoveSpeedChange;
    slow.buffParam = -0.5f;
    slow.paramType = ParamType::MaxPercentage;
    data.buffList = {slow};
    // One carrier serves both units, which shows that its buff list is not used up by the first
    // hit.
    BuffBullet carrier(data);
    for (IndividualAttribute* unit : {&first, &second}) {
        carrier.RunAttackEffect(unit, unit->GetHitPoint());
        EXPECT_TRUE(unit->HasBuff(BuffType::MoveSpeedChange));
        EXPECT_EQ(UnitEffects(*unit), std::vector<std::string>{"Mark(Clone)"});
        EXPECT_FLOAT_EQ(Lost(*unit), 0);
    }
    // Without a unit to attach to, the effect is left in the world at the hit point.
    carrier.RunAttackEffect(nullptr, {0, 0, 7});
    const auto marks = Effects(kMark);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->transform().position(), Vector3(0, 0, 7));
}

TEST_F(AreaEffectTest, TheShapesAreDrawnAsRedFlatFansUnderTheAttacker) {
    IndividualAttribute& soldier = Soldier();
    AttackEffectData data = Hurting(&soldier);
    data.range = 4;
    data.rangeSupply = 90;
    AoeSector cone(data);
    cone.ToDrawSectorSolid();
    // Drawn twice on purpose. The step that follows lets the replaced shape disappear, so the
    // child count is 2 and not 3.
    cone.ToDrawSectorSolid();
    Step();
    const engine::Transform* mesh = soldier.transform().Find("mesh");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(soldier.transform().childCount(), 2) << "drawing again replaces the shape";
    EXPECT_EQ(mesh->localPosition(), Vector3(0, 0.1f, 0.5f));
    const auto* renderer = mesh->gameObject().GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sharedMaterial()->shader, engine::ShaderKind::Unlit);
    EXPECT_EQ(renderer->drawnColor(), engine::Color::red);
    // A fan of n vertices makes n - 2 triangles of three indices each; 4 vertices, for example,
    // need 6 indices.
    const engine::Mesh& fan = renderer->drawnMesh();
    // The apex and the arc from -45 to +45 degrees at the cone's length.
    EXPECT_EQ(fan.indices.size(), 3 * (fan.vertices.size() - 2));
    EXPECT_EQ(fan.vertices.front().position, Vector3::zero);
    // The arc runs from left to right: vertex 1 is its -45 degree end and the last vertex its +45
    // degree end.
    EXPECT_NEAR(Vector3::Distance(fan.vertices.back().position, AtBearing(45, 4)), 0, 1e-5f);
    EXPECT_NEAR(Vector3::Distance(fan.vertices[1].position, AtBearing(-45, 4)), 0, 1e-5f);

    // The same field now means a half width of 1 instead of an angle. The strip is built after the
    // change and so reads the new value.
    data.rangeSupply = 1;
    AoeRectangle strip(data);
    strip.ToDrawRectangleSolid();
    const engine::Transform* rectangle = soldier.transform().Find("Rectang");
    ASSERT_NE(rectangle, nullptr);
    EXPECT_EQ(rectangle->localPosition(), Vector3(0, 0.1f, 0));
    const engine::Mesh& quad =
        rectangle->gameObject().GetComponent<engine::MeshRenderer>()->drawnMesh();
    EXPECT_EQ(quad.vertices.size(), 4u);
    // Two triangles that share the diagonal between corners 0 and 2.
    EXPECT_EQ(quad.indices, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
}

}  // namespace
