/*
 * Checks which trigger events the physics step raises, for whom and in what order. Objects are
 * placed with colliders and perhaps a body, StepPhysics runs the simulation, and the event logs on
 * the objects write journal lines of the form receiver:callback:other. TakeJournal returns the
 * lines gathered since it was last called, so a test calls it after a step to read or discard them
 * before causing the next change. Several tests also use the log's hook, then, to act from inside
 * a callback, where the order of delivery decides who still hears an event.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/LayerMask.h"
#include "engine/physics/PhysicsTest.h"
#include "engine/physics/PhysicsWorld.h"

using engine::GameObject;
using engine::Vector3;
using physics_test::Body;

namespace {

using Strings = std::vector<std::string>;

class TriggerEventsTest : public physics_test::PhysicsTest {
protected:
    // A static trigger zone at the origin and a kinematic unit inside it.
    void PlaceZoneAndUnit() {
        // The box covers x = -2 to 2 and the capsule x = 0.5 to 1.5, so the two overlap from the
        // start. The zone has no body; the unit's kinematic one is what lets the pair raise
        // events.
        zone_ = &Place("Zone", Vector3::zero, 11);
        AddBox(*zone_, {4, 2, 4}, true);
        unit_ = &Place("Unit", {1, 0, 0}, 9, Body::Kinematic);
        unitCollider_ = &AddCapsule(*unit_, 0.5f, 2.0f);
    }

    // Set by PlaceZoneAndUnit and null in tests that place their own objects. These pointers do
    // not own anything: once the unit has been destroyed and the frame has ended, unit_ and
    // unitCollider_ must not be used.
    GameObject* zone_ = nullptr;
    GameObject* unit_ = nullptr;
    engine::CapsuleCollider* unitCollider_ = nullptr;
};

// The zone comes first because its collider was added first; the order inside these lists is part
// of what the tests check.
const Strings kBothEnter = {"Zone:TriggerEnter:Unit", "Unit:TriggerEnter:Zone"};
const Strings kBothStay = {"Zone:TriggerStay:Unit", "Unit:TriggerStay:Zone"};

// Holds plain function pointers, so the lambdas in the table cannot capture and must reach
// everything through their two arguments.
struct AppearCase {
    const char* name;
    // Hides the unit's collider before the first step, then brings it back.
    void (*hide)(GameObject& unit, engine::Collider& collider);
    void (*show)(GameObject& unit, engine::Collider& collider);
};

void PrintTo(const AppearCase& c, std::ostream* out) {
    *out << c.name;
}

class TriggerAppearTest : public TriggerEventsTest,
                          public testing::WithParamInterface<AppearCase> {};

TEST_P(TriggerAppearTest, EnterIsRaisedForAPairThatAlreadyOverlapsWhenTheColliderAppears) {
    PlaceZoneAndUnit();
    GetParam().hide(*unit_, *unitCollider_);
    // Two steps with the unit hidden show that overlapping shapes alone raise nothing while one
    // collider is out.
    StepPhysics(2);
    EXPECT_EQ(TakeJournal(), Strings{});
    GetParam().show(*unit_, *unitCollider_);
    // Nothing has moved since, so the enter must come from the collider's appearance and not from
    // motion.
    StepPhysics();
    EXPECT_EQ(TakeJournal(), kBothEnter);
    // A second step tells a lasting pair from one that is entered anew at every step.
    StepPhysics();
    EXPECT_EQ(TakeJournal(), kBothStay);
}

INSTANTIATE_TEST_SUITE_P(
    Appearances, TriggerAppearTest,
    testing::Values(AppearCase{"collider enabled",
                               [](GameObject&, engine::Collider& c) { c.SetEnabled(false); },
                               [](GameObject&, engine::Collider& c) { c.SetEnabled(true); }},
                    AppearCase{"object activated",
                               [](GameObject& u, engine::Collider&) { u.SetActive(false); },
                               [](GameObject& u, engine::Collider&) { u.SetActive(true); }},
                    AppearCase{"parent activated",
                               [](GameObject& u, engine::Collider&) {
                                   GameObject& parent = GameObject::Create("Parent");
                                   // The unit's own collider and active flag stay untouched; it
                                   // goes away and comes back through its parent alone.
                                   u.transform().SetParent(&parent.transform());
                                   parent.SetActive(false);
                               },
                               [](GameObject& u, engine::Collider&) {
                                   // The parent is looked up through the unit, since the lambda
                                   // that created it could not hand it over.
                                   u.transform().parent()->gameObject().SetActive(true);
                               }}));

TEST_F(TriggerEventsTest, CreatedOverlappingEntersAtTheFirstStepThenStaysThenExitsOnSeparation) {
    PlaceZoneAndUnit();
    StepPhysics();
    EXPECT_EQ(TakeJournal(), kBothEnter);
    StepPhysics();
    EXPECT_EQ(TakeJournal(), kBothStay);
    // The capsule now begins at x = 9.5, well clear of the zone's edge at 2. Both colliders still
    // exist, so both sides hear the exit.
    unit_->transform().SetPosition({10, 0, 0});
    StepPhysics();
    EXPECT_EQ(TakeJournal(), (Strings{"Zone:TriggerExit:Unit", "Unit:TriggerExit:Zone"}));
    StepPhysics();
    EXPECT_EQ(TakeJournal(), Strings{});
}

struct LeaveCase {
    const char* name;
    void (*leave)(GameObject& unit, engine::Collider& collider);
    // Destruction waits for the end of the frame, so the pair still stays in that frame's step.
    bool deferred;
};

void PrintTo(const LeaveCase& c, std::ostream* out) {
    *out << c.name;
}

class TriggerLeaveTest : public TriggerEventsTest, public testing::WithParamInterface<LeaveCase> {};

// A unit that dies or is replaced inside a zone must stop counting there: the zone hears an exit
// by the end of the next step at the latest; the unit that left hears nothing.
TEST_P(TriggerLeaveTest, TheOtherSideGetsExitWhenAColliderLeavesWhileOverlapping) {
    PlaceZoneAndUnit();
    StepPhysics();
    // Drops the enter lines, so the next reading holds only what leaving causes.
    TakeJournal();
    GetParam().leave(*unit_, *unitCollider_);
    StepPhysics();
    // Disabling or deactivating takes the collider out before the step, so no stay is raised.
    // Destroy leaves it in place until the frame ends: the step still raises both stays, and the
    // exit follows within the same StepPhysics call.
    Strings expected = GetParam().deferred ? kBothStay : Strings{};
    // Only the zone is told, unlike a separation by movement, where both colliders remain to hear
    // it.
    expected.push_back("Zone:TriggerExit:Unit");
    EXPECT_EQ(TakeJournal(), expected);
    StepPhysics();
    EXPECT_EQ(TakeJournal(), Strings{});
}

// The flag follows from the call used: the two cases that go through Object::Destroy are deferred,
// the two that switch something off are not.
INSTANTIATE_TEST_SUITE_P(
    Leaving, TriggerLeaveTest,
    testing::Values(LeaveCase{"collider disabled",
                              [](GameObject&, engine::Collider& c) { c.SetEnabled(false); }, false},
                    LeaveCase{"object deactivated",
                              [](GameObject& u, engine::Collider&) { u.SetActive(false); }, false},
                    LeaveCase{"object destroyed",
                              [](GameObject& u, engine::Collider&) { engine::Object::Destroy(&u); },
                              true},
                    LeaveCase{"collider destroyed",
                              [](GameObject&, engine::Collider& c) { engine::Object::Destroy(&c); },
                              true}));

TEST_F(TriggerEventsTest, ADestroyedColliderIsReportedWhileItIsStillThere) {
    PlaceZoneAndUnit();
    StepPhysics();
    TakeJournal();
    std::string seenLayer;
    // The hook looks the unit's object up during the exit itself, which works only if the collider
    // and its object are still intact when the callback runs.
    zone_->GetComponent<physics_test::EventLog>()->then = [&](const std::string& callback,
                                                              engine::Collider& other) {
        if (callback == "TriggerExit")
            seenLayer = engine::LayerMask::LayerToName(other.gameObject().layer());
    };
    engine::Object::Destroy(unit_);
    Step(1, 0.001f);  // no fixed step in this frame: the exit comes with the destruction
    EXPECT_EQ(TakeJournal(), Strings{"Zone:TriggerExit:Unit"});
    // Soldier is the name of layer 9, the one the unit was placed on.
    EXPECT_EQ(seenLayer, "Soldier");
}

TEST_F(TriggerEventsTest, ADisabledColliderThatComesBackBeforeTheNextStepExitsAndEntersAgain) {
    PlaceZoneAndUnit();
    StepPhysics();
    TakeJournal();
    // At the next step the collider is enabled in its old place, so comparing overlaps alone would
    // show a stay. The break must still count: the zone hears the exit of the old pair, then both
    // sides enter a new one.
    unitCollider_->SetEnabled(false);
    unitCollider_->SetEnabled(true);
    StepPhysics();
    EXPECT_EQ(TakeJournal(), (Strings{"Zone:TriggerExit:Unit", "Zone:TriggerEnter:Unit",
                                      "Unit:TriggerEnter:Zone"}));
}

TEST_F(TriggerEventsTest, AStaticColliderThatMovesIsMetWhereItIsNow) {
    PlaceZoneAndUnit();
    // Moved before the first step, the zone covers x = 18 to 22 and does not reach the unit at 1.
    zone_->transform().SetPosition({20, 0, 0});
    StepPhysics(2);
    EXPECT_EQ(TakeJournal(), Strings{});
    // The unit rests; only the zone, which has no body, moves onto it.
    zone_->transform().SetPosition(Vector3::zero);
    StepPhysics();
    EXPECT_EQ(TakeJournal(), kBothEnter);
    // Moving the side without a body must end the pair just as it began it.
    zone_->transform().SetPosition({-20, 0, 0});
    StepPhysics();
    EXPECT_EQ(TakeJournal(), (Strings{"Zone:TriggerExit:Unit", "Unit:TriggerExit:Zone"}));
}

TEST_F(TriggerEventsTest, AColliderThatGainsOrLosesABodyInPlaceMeetsStaticCollidersOrStops) {
    GameObject& zone = Place("Zone", Vector3::zero, 11);
    AddBox(zone, {4, 2, 4}, true);
    GameObject& block = Place("Block", {1, 0, 0}, 9);
    AddSphere(block, 0.5f);
    // The shapes overlap, but neither object has a body yet, so there is no pair to report.
    StepPhysics(2);
    EXPECT_EQ(TakeJournal(), Strings{});
    // Nothing moves here: gaining a body must by itself make the resting collider meet the zone.
    auto& body = block.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    StepPhysics();
    EXPECT_EQ(TakeJournal(), (Strings{"Zone:TriggerEnter:Block", "Block:TriggerEnter:Zone"}));
    // The body goes at the end of the frame, after that frame's step.
    engine::Object::Destroy(&body);
    // The body is still there during this step, hence the stays; it is gone before the next one.
    StepPhysics();
    EXPECT_EQ(TakeJournal(), (Strings{"Zone:TriggerStay:Block", "Block:TriggerStay:Zone"}));
    StepPhysics();
    // Both colliders are still enabled, so both hear the exit although only the body went away.
    EXPECT_EQ(TakeJournal(), (Strings{"Zone:TriggerExit:Block", "Block:TriggerExit:Zone"}));
}

struct LayerCase {
    const char* name;
    int unitLayer;
    int otherLayer;
    bool raises;
};

void PrintTo(const LayerCase& c, std::ostream* out) {
    *out << c.name;
}

class TriggerLayerTest : public TriggerEventsTest, public testing::WithParamInterface<LayerCase> {};

// The spheres overlap in every case, with centres 0.5 apart and radii of 1, and both have bodies,
// so the layers alone decide. An enter for either side makes two lines.
TEST_P(TriggerLayerTest, OnlyPairsWhoseLayersTouchRaiseEvents) {
    const LayerCase& c = GetParam();
    GameObject& a = Place("A", Vector3::zero, c.unitLayer, Body::Kinematic);
    AddSphere(a, 1.0f, true);
    GameObject& b = Place("B", {0.5f, 0, 0}, c.otherLayer, Body::Kinematic);
    AddSphere(b, 1.0f);
    StepPhysics();
    EXPECT_EQ(TakeJournal().size(), c.raises ? 2u : 0u);
}

// Numbers are layer indices. Soldier, Enemy and Default each ignore their own kind, while the
// mixed pairs listed here touch.
INSTANTIATE_TEST_SUITE_P(Matrix, TriggerLayerTest,
                         testing::Values(LayerCase{"Soldier with Enemy", 9, 10, true},
                                         LayerCase{"Default with Enemy", 0, 10, true},
                                         LayerCase{"Default with Obstacle", 0, 8, true},
                                         LayerCase{"Soldier with Soldier", 9, 9, false},
                                         LayerCase{"Enemy with Enemy", 10, 10, false},
                                         LayerCase{"Default with Default", 0, 0, false}));

TEST_F(TriggerEventsTest, ChangingTheMatrixAtRunTimeEndsAndStopsPairs) {
    PlaceZoneAndUnit();
    StepPhysics();
    TakeJournal();
    // The unit is on layer 9 and the zone on 11. They go on overlapping, so the exits come from
    // the matrix alone, and the second step shows that the pair does not return.
    engine::PhysicsWorld::Current().collisionMatrix().Set(9, 11, false);
    StepPhysics();
    EXPECT_EQ(TakeJournal(), (Strings{"Zone:TriggerExit:Unit", "Unit:TriggerExit:Zone"}));
    StepPhysics();
    EXPECT_EQ(TakeJournal(), Strings{});
}

// Trigger stays go out only while a registered type declares OnTriggerStay, as the event log
// does; engine components, which do not, leave them off.
TEST(TriggerStayReceiversTest, OnlyTypesThatDeclareOnTriggerStayReceiveIt) {
    // The flag belongs to the type, so it can be read without a scene or an instance.
    EXPECT_TRUE(physics_test::EventLog::StaticType().receivesTriggerStay);
    EXPECT_FALSE(engine::BoxCollider::StaticType().receivesTriggerStay);
    EXPECT_FALSE(engine::Rigidbody::StaticType().receivesTriggerStay);
    // One registered type that declares the callback is enough, and the event log is such a type.
    EXPECT_TRUE(engine::TypeRegistry::AnyReceivesTriggerStay());
}

TEST_F(TriggerEventsTest, PairsWithoutAnyBodyRaiseNothing) {
    GameObject& a = Place("A", Vector3::zero, 0);
    AddSphere(a, 1.0f, true);
    GameObject& b = Place("B", {0.5f, 0, 0}, 9);
    AddSphere(b, 1.0f);
    StepPhysics();
    EXPECT_EQ(TakeJournal(), Strings{});
    // A body on one side suffices: A still has none, and neither collider was moved or replaced.
    b.AddComponent<engine::Rigidbody>().isKinematic = true;
    StepPhysics();
    EXPECT_EQ(TakeJournal(), (Strings{"A:TriggerEnter:B", "B:TriggerEnter:A"}));
}

TEST_F(TriggerEventsTest, AChildColliderReportsToItselfAndToItsBodysRoot) {
    GameObject& zone = Place("Zone", Vector3::zero, 11);
    AddSphere(zone, 1.0f, true);
    GameObject& root = Place("Soldier2002", {5, 0, 0}, 10, Body::Kinematic);
    GameObject& shield = Place("Shield", Vector3::zero, 10);
    // With false the shield keeps its local position instead of its world position; the local
    // offset set next then places it at 5 - 4.5 = 0.5, inside the zone's radius of 1.
    shield.transform().SetParent(&root.transform(), false);
    shield.transform().SetLocalPosition({-4.5f, 0, 0});
    AddSphere(shield, 0.5f, true);
    StepPhysics();
    // The zone hears one enter that names the shield, the object holding the collider. On the
    // other side the shield hears it first, then the root that carries the body, though the root
    // has no collider of its own.
    EXPECT_EQ(TakeJournal(), (Strings{"Zone:TriggerEnter:Shield", "Shield:TriggerEnter:Zone",
                                      "Soldier2002:TriggerEnter:Zone"}));
}

TEST_F(TriggerEventsTest, CollidersOfOneBodyDoNotMeetEachOther) {
    GameObject& root = Place("Unit", Vector3::zero, 10, Body::Kinematic);
    AddCapsule(root, 0.5f, 2.0f);
    GameObject& shield = Place("Shield", Vector3::zero, 10);
    shield.transform().SetParent(&root.transform(), false);
    AddSphere(shield, 1.0f, true);
    // Layer 10 does not meet itself by default. Without this line the layers would already keep
    // the pair apart, and the test would say nothing about the shared body.
    engine::PhysicsWorld::Current().collisionMatrix().Set(10, 10, true);
    StepPhysics();
    EXPECT_EQ(TakeJournal(), Strings{});
}

TEST_F(TriggerEventsTest, EventsGoInColliderCreationOrder) {
    GameObject& first = Place("First", {0.2f, 0, 0}, 9, Body::Kinematic);
    GameObject& zone = Place("Zone", Vector3::zero, 11);
    GameObject& second = Place("Second", {-0.2f, 0, 0}, 9, Body::Kinematic);
    // Colliders added in another order than their objects: the colliders' order counts.
    AddSphere(second, 0.5f);
    AddBox(zone, {2, 2, 2}, true);
    AddSphere(first, 0.5f);
    StepPhysics();
    // The colliders were added as Second, Zone, First. The pair of Second and Zone therefore goes
    // before that of Zone and First, and within a pair the older collider hears first. First and
    // Second share layer 9 and raise nothing between them.
    EXPECT_EQ(TakeJournal(), (Strings{"Second:TriggerEnter:Zone", "Zone:TriggerEnter:Second",
                                      "Zone:TriggerEnter:First", "First:TriggerEnter:Zone"}));
}

TEST_F(TriggerEventsTest, CallbacksMayDestroyBothSidesDuringDelivery) {
    GameObject& bullet = Place("Bullet", Vector3::zero, 0, Body::Kinematic);
    AddSphere(bullet, 0.1f, true);
    GameObject& unit = Place("Unit", {0.3f, 0, 0}, 10, Body::Kinematic);
    AddCapsule(unit, 0.5f, 2.0f);
    // The bullet removes the unit it hits, the unit removes the bullet.
    bullet.GetComponent<physics_test::EventLog>()->then = [](const std::string& callback,
                                                             engine::Collider& other) {
        // Destroy only marks the unit here, so the unit's own enter can still be delivered after
        // this callback returns.
        if (callback == "TriggerEnter") engine::Object::Destroy(&other.gameObject());
    };
    unit.GetComponent<physics_test::EventLog>()->then = [](const std::string& callback,
                                                           engine::Collider& other) {
        if (callback == "TriggerEnter") engine::Object::Destroy(&other.gameObject());
    };
    // These references test false once their object is destroyed, which the plain references above
    // cannot tell.
    const engine::Ref<GameObject> bulletRef(&bullet);
    const engine::Ref<GameObject> unitRef(&unit);
    StepPhysics();
    // Both exist until the end of the frame, so both get their enter; the unit, destroyed
    // first, is reported to the bullet while it goes.
    EXPECT_EQ(TakeJournal(), (Strings{"Bullet:TriggerEnter:Unit", "Unit:TriggerEnter:Bullet",
                                      "Bullet:TriggerExit:Unit"}));
    EXPECT_FALSE(bulletRef);
    EXPECT_FALSE(unitRef);
    // Further steps must find no trace of the pair; the unit was already gone when the bullet
    // went, so no exit for it is due.
    StepPhysics(2);
    EXPECT_EQ(TakeJournal(), Strings{});
}

TEST_F(TriggerEventsTest, DisablingTheOtherColliderInACallbackSkipsItsSideAndEndsThePair) {
    PlaceZoneAndUnit();
    zone_->GetComponent<physics_test::EventLog>()->then = [](const std::string& callback,
                                                             engine::Collider& other) {
        // Takes effect at once, between the two halves of the pair: the zone has heard its enter,
        // and the unit's is skipped because its collider is now disabled.
        if (callback == "TriggerEnter") other.SetEnabled(false);
    };
    StepPhysics();
    EXPECT_EQ(TakeJournal(), Strings{"Zone:TriggerEnter:Unit"});
    // The pair had begun for the zone, so it is closed with an exit there and without a stay.
    StepPhysics();
    EXPECT_EQ(TakeJournal(), Strings{"Zone:TriggerExit:Unit"});
}

// Throws from its callback, to show that the error stays within that one receiver.
class Thrower : public engine::Component {
    QV_TYPE(Thrower)

public:
    void OnTriggerEnter(engine::Collider&) override { throw std::runtime_error("boom"); }
};
QV_REGISTER_TYPE(Thrower, engine::Component);

TEST_F(TriggerEventsTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    PlaceZoneAndUnit();
    zone_->AddComponent<Thrower>();
    // A second log, added after the thrower. The first came with the object, so the zone's two
    // enter lines show that receivers both before and after the exception are served.
    zone_->AddComponent<physics_test::EventLog>();
    StepPhysics();
    EXPECT_EQ(TakeJournal(), (Strings{"Zone:TriggerEnter:Unit", "Zone:TriggerEnter:Unit",
                                      "Unit:TriggerEnter:Zone"}));
    EXPECT_EQ(CountLog(engine::LogLevel::Exception, "boom"), 1);
}

TEST_F(TriggerEventsTest, DisabledComponentsGetNoEvents) {
    PlaceZoneAndUnit();
    // Only the unit's log is switched off. Its collider stays enabled, so the pair exists and the
    // zone still hears it.
    unit_->GetComponent<physics_test::EventLog>()->SetEnabled(false);
    StepPhysics();
    EXPECT_EQ(TakeJournal(), Strings{"Zone:TriggerEnter:Unit"});
}

}  // namespace
