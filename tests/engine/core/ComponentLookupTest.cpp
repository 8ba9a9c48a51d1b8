/*
 * Checks that looking up a component by type finds it through its own class, its registered bases
 * and a plain interface, and that lookups stay right after a component is destroyed. The fixture
 * puts a Shield and a Rifle on one object, and the tests compare the pointers returned with those
 * two references.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"

using engine::Component;
using engine::GameObject;

namespace {

// A registered hierarchy (Weapon <- Gun), a class below it without a type of its own (Rifle),
// an unrelated registered component (Shield), and an interface that is no component.
class Weapon : public Component {
    QV_TYPE(Weapon)
};
QV_REGISTER_TYPE(Weapon, engine::Component);

class Gun : public Weapon {
    QV_TYPE(Gun)
};
QV_REGISTER_TYPE(Gun, Weapon);

class Rifle final : public Gun {};

class Blocking {
public:
    virtual ~Blocking() = default;
};

class Shield final : public Component, public Blocking {
    QV_TYPE(Shield)
};
QV_REGISTER_TYPE(Shield, engine::Component);

class ComponentLookupTest : public testing_support::EngineTest {
protected:
    ComponentLookupTest()
        : unit(GameObject::Create("Unit")),
          shield(unit.AddComponent<Shield>()),
          rifle(unit.AddComponent<Rifle>()) {}

    GameObject& unit;
    Shield& shield;
    Rifle& rifle;
};

TEST_F(ComponentLookupTest, MatchesRegisteredBasesUnregisteredClassesAndInterfaces) {
    EXPECT_EQ(unit.GetComponent<Weapon>(), &rifle);
    EXPECT_EQ(unit.GetComponent<Gun>(), &rifle);
    EXPECT_EQ(unit.GetComponent<Rifle>(), &rifle);
    EXPECT_EQ(unit.GetComponent<Shield>(), &shield);
    // Blocking is a second base of Shield, so its subobject normally sits at another address than
    // the Shield; the lookup has to return the adjusted pointer.
    EXPECT_EQ(unit.GetComponent<Blocking>(), static_cast<Blocking*>(&shield));
    EXPECT_EQ(unit.GetComponent<const Gun>(), &rifle);
    // Three, though the fixture adds two: the object already holds one component when created.
    EXPECT_EQ(unit.GetComponents<Component>().size(), 3u);
    EXPECT_EQ(world().FindObjectOfType<Gun>(), &rifle);

    GameObject& bare = GameObject::Create("Bare");
    bare.AddComponent<Gun>();
    // Rifle shares Gun's registered type, so matching on that type alone would wrongly return this
    // plain Gun.
    EXPECT_EQ(bare.GetComponent<Rifle>(), nullptr);
    EXPECT_EQ(bare.GetComponent<Shield>(), nullptr);
}

TEST_F(ComponentLookupTest, ADestroyedComponentIsNoLongerFoundAndTheOthersStillAre) {
    engine::Object::Destroy(&shield);
    Step();
    EXPECT_EQ(unit.GetComponent<Shield>(), nullptr);
    EXPECT_EQ(unit.GetComponent<Blocking>(), nullptr);
    EXPECT_EQ(unit.GetComponent<Weapon>(), &rifle);
    EXPECT_EQ(unit.GetComponent("Gun"), &rifle);
    Shield& again = unit.AddComponent<Shield>();
    EXPECT_EQ(unit.GetComponent<Shield>(), &again);
    EXPECT_EQ(unit.GetComponents<Component>().size(), 3u);
}

}  // namespace
