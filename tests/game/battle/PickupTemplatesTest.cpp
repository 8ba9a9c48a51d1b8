// The pick-up content holds what the battle code relies on: every pick-up a battle can drop has a
// template with a trigger on its root and a visible model; the collected kinds lie on the default
// layer, where projectiles pass them by, and the loot box on the enemy layer, where they hit it;
// the box's animator shakes on "OnHit" and, once "Die" has opened it, stays open however often it
// is hit.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/player/PlayerTest.h"

namespace {

using engine::GameObject;

class PickupTemplatesTest : public player_test::PlayerTest {
protected:
    GameObject& Make(const std::string& name) {
        GameObject* object = engine::Resources::Instantiate("Props/Props_" + name);
        if (!object) throw std::runtime_error("no template for " + name);
        return *object;
    }
    static bool HasRootTrigger(const GameObject& object) {
        for (const engine::Collider* collider : object.GetComponents<engine::Collider>()) {
            if (collider->isTrigger) return true;
        }
        return false;
    }
};

TEST_F(PickupTemplatesTest, EveryPickUpHasARootTriggerAModelAndItsLayer) {
    struct Kind {
        const char* name;
        const char* layer;
    };
    for (const Kind kind :
         {Kind{"Coin", "Default"}, Kind{"Diamond", "Default"}, Kind{"RecoverHP", "Default"},
          Kind{"Character", "Default"}, Kind{"Shield", "Default"}, Kind{"SuitCase", "Enemy"}}) {
        SCOPED_TRACE(kind.name);
        const GameObject& pickUp = Make(kind.name);
        EXPECT_TRUE(HasRootTrigger(pickUp));
        EXPECT_EQ(pickUp.layer(), engine::LayerMask::NameToLayer(kind.layer));
        EXPECT_GE(pickUp.GetComponentsInChildren<engine::MeshRenderer>().size(), 3u);
    }
    EXPECT_EQ(CountLog(engine::LogLevel::Error), 0);
}

TEST_F(PickupTemplatesTest, TheLootBoxShakesOnAHitAndStaysOpenOnceOpened) {
    GameObject& box = Make("SuitCase");
    const engine::Transform* mesh = box.transform().Find("MainRoot/MeshRoot");
    ASSERT_NE(mesh, nullptr);
    auto* animator = mesh->gameObject().GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    Step();
    const auto idle = animator->GetCurrentAnimatorStateInfo(0).fullPathHash;

    animator->SetTrigger("OnHit");
    Step();
    EXPECT_NE(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, idle);
    StepSeconds(1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, idle);

    // The last hit opens the box and shakes it in the same step.
    animator->SetTrigger("Die");
    animator->SetTrigger("OnHit");
    Step();
    const auto open = animator->GetCurrentAnimatorStateInfo(0).fullPathHash;
    EXPECT_NE(open, idle);
    for (int hit = 0; hit < 3; ++hit) {
        animator->SetTrigger("OnHit");
        Step(5);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, open);
    }
}

}  // namespace
