/*
 * Builds an object tree from a JSON template and checks that the values reach the colliders and
 * the body. It parses the text, instantiates the tree once and then looks at the root and its two
 * children. Beyond the plain fields it checks results that depend on the hierarchy: the attached
 * body, the world bounds and an overlap query.
 */
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

using engine::Vector3;

namespace {

class ColliderTemplateTest : public testing_support::EngineTest {};

TEST_F(ColliderTemplateTest, TemplatesSetTheFieldsOfCollidersAndBodies) {
    const auto parsed = engine::Template::Parse(R"({ "name": "Soldier1001", "layer": 9,
        "components": [
            { "type": "CapsuleCollider", "fields": { "center": [0, 1, 0], "radius": 0.4, "height": 1.8 } },
            { "type": "Rigidbody", "fields": { "isKinematic": true, "useGravity": false } } ],
        "children": [
            { "name": "Shield", "components": [ { "type": "SphereCollider",
                "fields": { "isTrigger": true, "center": [0, 0, 1], "radius": 1.5 } } ] },
            { "name": "Crate", "transform": { "position": [5, 0, 0], "euler": [0, 90, 0] },
              "components": [ { "type": "BoxCollider", "fields": { "size": [1, 2, 4] } } ] } ] })",
                                                "Soldier1001");
    ASSERT_NE(parsed, nullptr);
    engine::GameObject& root = engine::Instantiate(*parsed);
    // Comes before the field checks, so that a problem that was only logged fails the test even if
    // the values happen to match.
    EXPECT_EQ(CountLog(engine::LogLevel::Error), 0);

    const auto& capsule = *root.GetComponent<engine::CapsuleCollider>();
    // The template does not mention this field for the capsule, so the component's default must
    // survive.
    EXPECT_FALSE(capsule.isTrigger);
    EXPECT_EQ(capsule.center, Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(capsule.radius, 0.4f);
    EXPECT_FLOAT_EQ(capsule.height, 1.8f);
    const auto& body = *root.GetComponent<engine::Rigidbody>();
    EXPECT_TRUE(body.isKinematic);
    EXPECT_FALSE(body.useGravity);
    EXPECT_EQ(capsule.attachedRigidbody(), &body);

    const auto& shield =
        *root.transform().Find("Shield")->gameObject().GetComponent<engine::SphereCollider>();
    EXPECT_TRUE(shield.isTrigger);
    EXPECT_FLOAT_EQ(shield.radius, 1.5f);
    // The shield has no body of its own, so it belongs to the one on its parent.
    EXPECT_EQ(shield.attachedRigidbody(), &body);
    EXPECT_EQ(shield.bounds().center, Vector3(0, 0, 1));

    // The crate is turned a quarter: its 4-long side lies along x.
    const auto& crate =
        *root.transform().Find("Crate")->gameObject().GetComponent<engine::BoxCollider>();
    EXPECT_EQ(crate.bounds().size(), Vector3(4, 2, 1));
    // Turned, the crate reaches from x = 3 to 7, and the sphere starts at 7.2 - 0.3 = 6.9.
    // Unturned it would end at 5.5 and be missed. No step runs in between, so the query must see
    // new colliders at once.
    EXPECT_EQ(engine::Physics::OverlapSphere({7.2f, 0, 0}, 0.3f).size(), 1u);
}

}  // namespace
