/*
 * Exercises a button that picks up a cube on press and drops it on release, calling the pointer
 * handlers directly without any real input. IsInView decides whether a press does anything: the
 * cube must be ahead of the character and inside the main camera's view. A grab changes the body's
 * kinematic flag, its parent and its scale, and the release has to undo them together.
 */
#include <gtest/gtest.h>

#include "devscripts/FireButtonBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// A character at the origin facing +z, seen by the main camera from behind and above; the cube
// lies in front of it.
class FireButtonBehaviourTest : public testing_support::EngineTest {
protected:
    FireButtonBehaviourTest() {
        GameObject& camera = GameObject::Create("Main Camera");
        // The button is given a cube and a character but no camera, so the view test depends on
        // this tag marking the main camera.
        camera.SetTag("MainCamera");
        camera.transform().SetPosition({0, 3, -6});
        camera.transform().SetEulerAngles({20, 0, 0});
        camera.AddComponent<engine::Camera>();
        character = &GameObject::Create("Character").transform();
        GameObject& cube = GameObject::Create("Cube");
        cube.transform().SetPosition({0, 0.5f, 3});
        cube.AddComponent<engine::BoxCollider>();
        body = &cube.AddComponent<engine::Rigidbody>();
        button = &GameObject::Create("FireButton").AddComponent<FireButtonBehaviour>();
        button->cube = body;
        button->character = character;
    }

    engine::Transform* character = nullptr;
    engine::Rigidbody* body = nullptr;
    FireButtonBehaviour* button = nullptr;
    engine::PointerEventData press;
};

TEST_F(FireButtonBehaviourTest, InViewOnlyInFrontOfTheCharacterAndInsideTheCameraView) {
    struct Case {
        const char* name;
        Vector3 target;
        bool expected;
    };
    // Each refused case breaks one condition on purpose. The target at z = -2 is still ahead of
    // the camera at z = -6, so only the character's facing rejects it. The level one has a forward
    // distance of exactly 0, which does not count as in front.
    const Case cases[] = {
        {"in front and seen", {0, 0.5f, 3}, true},
        {"behind the character, still seen", {0, 0.5f, -2}, false},
        {"in front, left of the view", {-40, 0.5f, 3}, false},
        {"in front, above the view", {0, 40, 3}, false},
        {"level with the character", {3, 0.5f, 0}, false},
    };
    GameObject& target = GameObject::Create("Target");
    for (const Case& c : cases) {
        target.transform().SetPosition(c.target);
        EXPECT_EQ(button->IsInView(target.transform()), c.expected) << c.name;
    }
}

TEST_F(FireButtonBehaviourTest, PressGrabsTheCubeInViewAndReleaseDropsIt) {
    button->OnPointerDown(press);
    engine::Transform& cube = body->transform();
    EXPECT_TRUE(body->isKinematic);
    EXPECT_EQ(cube.parent(), character);
    EXPECT_EQ(cube.localScale(), Vector3::one * 1.2f);
    // Carried along.
    character->SetPosition({5, 0, 0});
    // Attaching keeps the world position, so moving the character by 5 along x moves the cube from
    // x = 0 to x = 5.
    EXPECT_EQ(cube.position(), Vector3(5, 0.5f, 3));

    button->OnPointerUp(press);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_EQ(cube.parent(), nullptr);
    EXPECT_EQ(cube.localScale(), Vector3::one);
    // Letting go keeps the world position too: the cube stays where it was carried and does not
    // jump back to its old place.
    EXPECT_EQ(cube.position(), Vector3(5, 0.5f, 3));
}

TEST_F(FireButtonBehaviourTest, PressLeavesACubeOutOfViewAlone) {
    // Turning the character round puts the cube behind it while cube and camera stay put, so only
    // the facing condition fails.
    character->SetEulerAngles({0, 180, 0});
    button->OnPointerDown(press);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_EQ(body->transform().parent(), nullptr);
    EXPECT_EQ(body->transform().localScale(), Vector3::one);
}

}  // namespace
