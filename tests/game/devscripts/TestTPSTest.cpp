#include <gtest/gtest.h>

#include <vector>

#include "devscripts/TestTPS.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;

namespace {

// Stands in for the joystick: hands its value to the walker in every fixed step, as the joystick
// raises its value event.
class StickFeed : public engine::Component {
    QV_TYPE(StickFeed)

public:
    TestTPS* walker = nullptr;
    Vector2 value;
    void FixedUpdate() override { walker->JoystickValueChanged(value); }
};
QV_REGISTER_TYPE(StickFeed, engine::Component);

// A walker with one soldier model (the test scene's controller) and a muzzle fire, facing a
// target far ahead; every frame runs one fixed step.
class TestTPSTest : public testing_support::EngineTest {
protected:
    TestTPSTest() {
        GameObject& player = GameObject::Create("Player00");
        player.AddComponent<engine::CharacterController>().center = {0, 1, 0};
        walker = &player.AddComponent<TestTPS>();
        GameObject& model = GameObject::Create("MeshRoot");
        model.transform().SetParent(&player.transform());
        animator = &model.AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(
            engine::Resources::Load<engine::RuntimeAnimatorController>(
                "Scenes/TestScene/TestSoldier"));
        GameObject& fire = GameObject::Create("ShootEffect");
        fire.transform().SetParent(&player.transform());
        particles = &fire.AddComponent<engine::ParticleSystem>();
        walker->ShootEffect = &fire;
        walker->target = &GameObject::Create("Target").transform();
        walker->target->SetPosition({0, 3, 20});
        feed = &GameObject::Create("Stick").AddComponent<StickFeed>();
        feed->walker = walker;
    }

    // Runs one fixed step with the stick at `v`; returns how far the walker went.
    float Push(Vector2 v) {
        const Vector3 before = walker->transform().position();
        feed->value = v;
        Step(1, 0.02f);
        return Vector3::Distance(before, walker->transform().position());
    }
    void Press(int key) {
        Input::QueueKey(key, true);
        Input::QueueKey(key, false);
    }

    TestTPS* walker = nullptr;
    engine::Animator* animator = nullptr;
    engine::ParticleSystem* particles = nullptr;
    StickFeed* feed = nullptr;
};

TEST_F(TestTPSTest, StartsWithTheFireOffAndTakesItsControllerAndAnimators) {
    Step();
    EXPECT_FALSE(walker->Shoot);
    EXPECT_FALSE(particles->emissionEnabled());
    EXPECT_TRUE(walker->controller);
    ASSERT_EQ(walker->soldierAnimators.size(), 1u);
    EXPECT_EQ(walker->soldierAnimators[0].get(), animator);
}

TEST_F(TestTPSTest, WalksAlongTheStickThenCoastsToAStop) {
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(Push({1, 0}), 5 * 0.02f, 1e-4f);
    EXPECT_EQ(walker->transform().forward(), Vector3::right);
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveHorizontal"), 1);
    std::vector<float> coast;
    for (int i = 0; i < 60; ++i) coast.push_back(Push(Vector2::zero));
    // The first coasting step keeps the full speed; then each is slower until the walker stands.
    EXPECT_NEAR(coast.front(), 5 * 0.02f, 1e-4f);
    size_t stop = 1;
    while (stop < coast.size() && coast[stop] > 0) {
        EXPECT_LT(coast[stop], coast[stop - 1]) << "step " << stop;
        ++stop;
    }
    // t grows by 0.02 * 1.04 a step: it reaches 1 on the 49th step after the release.
    EXPECT_EQ(stop, 49u);
    for (size_t i = stop; i < coast.size(); ++i) EXPECT_EQ(coast[i], 0) << "step " << i;
    EXPECT_GT(walker->transform().position().x, 0.1f * 10 + 2.0f);
    // The animators' floats fall towards 0 too, and stay there.
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveHorizontal"), 0);
    EXPECT_EQ(walker->transform().forward(), Vector3::right);
}

TEST_F(TestTPSTest, QShootsFacingTheTargetAndSpaceStops) {
    Step();
    Press(KeyCode::Q);
    Push({1, 0});
    EXPECT_TRUE(walker->Shoot);
    EXPECT_TRUE(particles->emissionEnabled());
    EXPECT_TRUE(animator->GetBool("Shoot"));
    // Facing the target's ground point while walking sideways.
    const Vector3 toTarget = Vector3(0, 0, 20) - walker->transform().position();
    EXPECT_EQ(walker->transform().forward(), toTarget.normalized());
    Press(KeyCode::Space);
    Push({1, 0});
    EXPECT_FALSE(walker->Shoot);
    EXPECT_FALSE(particles->emissionEnabled());
    EXPECT_FALSE(animator->GetBool("Shoot"));
    EXPECT_EQ(walker->transform().forward(), Vector3::right);
}

TEST_F(TestTPSTest, XDiesWhereItStandsAndVRevives) {
    Step();
    Press(KeyCode::Q);
    Push({1, 0});
    Press(KeyCode::X);
    Push({1, 0});
    EXPECT_FALSE(walker->IsAlive);
    EXPECT_TRUE(animator->GetBool("Die"));
    EXPECT_FALSE(animator->GetBool("Shoot"));
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(TestTPS::kUpperLayer), 0);
    EXPECT_FALSE(particles->emissionEnabled());
    EXPECT_EQ(Push({1, 0}), 0) << "the dead do not walk";
    Step(30, 0.02f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Die"));

    Press(KeyCode::V);
    Push({0, 1});
    EXPECT_TRUE(walker->IsAlive);
    EXPECT_FALSE(animator->GetBool("Die"));
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(TestTPS::kUpperLayer), 1);
    EXPECT_NEAR(Push({0, 1}), 5 * 0.02f, 1e-4f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Move"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(TestTPS::kUpperLayer).IsName("Ready"));
}

}  // namespace
