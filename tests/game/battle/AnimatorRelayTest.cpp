// The model relays: the soldier relay's animation events broadcast with the unit's root, its hit
// flash and its death fade; the enemy relay's flash and death colour; models without renderers.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/units/EnemyAnimatorControl.h"
#include "battle/units/SoldierAnimatorControl.h"
#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace {

// Adding and removing a listener both pass this type; being a local static, it is the same object
// on every call.
const engine::TypeInfo& ListenerType() {
    static const engine::TypeInfo type{"AnimatorRelayTestListener", nullptr, {}};
    return type;
}

engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    engine::GameObject& child = engine::GameObject::Create(name);
    child.transform().SetParent(&parent.transform(), false);
    return child;
}

// A unit root with "MainRoot/MeshRoot", the model's two renderers below MeshRoot.
class AnimatorRelayTest : public testing_support::EngineTest {
protected:
    // The root member is already initialized when this body runs. Head hangs below Body rather
    // than beside it, so an effect that reached only the direct children of MeshRoot would miss
    // the second renderer and fail the checks.
    AnimatorRelayTest() {
        mesh = &Child(Child(root, "MainRoot"), "MeshRoot");
        engine::GameObject& body = Child(*mesh, "Body");
        renderers = {&body.AddComponent<engine::MeshRenderer>(),
                     &Child(body, "Head").AddComponent<engine::MeshRenderer>()};
    }
    // The recorders capture this fixture, while EventCenter is reached through static calls and is
    // not owned by it, so each recorder has to be removed before the fixture is gone.
    ~AnimatorRelayTest() override {
        for (GameEventType code : listened) {
            EventCenter::RemoveListener(code, ListenerType(), Recorder(code));
        }
    }

    // Records the broadcasts of `code` from now on.
    void Listen(GameEventType code) {
        listened.push_back(code);
        EventCenter::AddListener(code, ListenerType(), Recorder(code));
    }
    // Builds a new callback on every call. The token, made of the fixture and the event code, is
    // the same each time, which lets the destructor name a listener it did not keep.
    CallBack<engine::Transform*> Recorder(GameEventType code) {
        return CallBack<engine::Transform*>(
            engine::CallbackToken{this, static_cast<uintptr_t>(code)},
            [this, code](engine::Transform* parent) {
                heard.push_back({code, parent});
            });
    }
    // Expects exactly one receiver on MeshRoot, so the relay under test must be added first.
    void Raise(const char* function) {
        engine::AnimationEvent event;
        event.functionName = function;
        EXPECT_EQ(engine::AnimationEvents::Send(*mesh, event), 1) << function;
    }
    std::vector<float> Alphas() const {
        std::vector<float> alphas;
        for (const engine::MeshRenderer* renderer : renderers) {
            engine::MaterialPropertyBlock block;
            renderer->GetPropertyBlock(block);
            // The fallback of -1 lies outside the fade's range of 0 to 1, so a renderer without an
            // _Alpha value cannot pass for a fully faded one.
            alphas.push_back(block.GetFloat("_Alpha", -1));
        }
        return alphas;
    }
    bool Flashing() const {
        for (const engine::MeshRenderer* renderer : renderers) {
            if (renderer->drawnIntensity() != ModelEffects::kHitIntensity) return false;
            if (renderer->drawnColor().a != 1) return false;
        }
        return true;
    }
    // Asks that no property block is left at all; a block holding the model's normal values would
    // not count as plain.
    bool Plain() const {
        for (const engine::MeshRenderer* renderer : renderers) {
            if (renderer->HasPropertyBlock()) return false;
        }
        return true;
    }

    struct Heard {
        GameEventType code;
        engine::Transform* parent;
    };
    engine::GameObject& root = engine::GameObject::Create("Unit");
    engine::GameObject* mesh = nullptr;
    std::vector<engine::MeshRenderer*> renderers;
    std::vector<Heard> heard;
    std::vector<GameEventType> listened;
};

TEST_F(AnimatorRelayTest, EachAnimationEventIsBroadcastWithTheUnitsRoot) {
    mesh->AddComponent<SoldierAnimatorControl>();
    const struct {
        const char* function;
        GameEventType code;
    } kRelays[] = {
        {"AttackFinish", GameEventType::SOLDIER_ATTACK_ANIMATOR_FINISH},
        {"SpellFinish", GameEventType::SOLDIER_SKILL_ANIMATOR_FINISH},
        {"SpawnOver", GameEventType::SOLDIER_SPWAN_ANIMATOR_OVER},
        {"AttackOver", GameEventType::SOLDIER_ATTACK_ANIMATOR_OVER},
        {"SpellOver", GameEventType::SOLDIER_SKILL_ANIMATOR_OVER},
    };
    // All five codes are listened to before any event is raised, so the single entry in heard also
    // shows that an event did not set off one of the other four.
    for (const auto& relay : kRelays) Listen(relay.code);
    for (const auto& relay : kRelays) {
        heard.clear();
        Raise(relay.function);
        ASSERT_EQ(heard.size(), 1u) << relay.function;
        EXPECT_EQ(heard[0].code, relay.code) << relay.function;
        EXPECT_EQ(heard[0].parent, &root.transform()) << relay.function;
    }
}

TEST_F(AnimatorRelayTest, TheHitFlashShowsForATenthOfASecond) {
    mesh->AddComponent<SoldierAnimatorControl>();
    Step();
    Raise("OnHit");
    EXPECT_TRUE(Flashing());
    // The two waits add up to 0.08 and 0.12 seconds, one on each side of the tenth, so the test
    // does not depend on the exact frame in which the flash ends.
    StepSeconds(0.08f);
    EXPECT_TRUE(Flashing());
    StepSeconds(0.04f);
    EXPECT_TRUE(Plain());
}

TEST_F(AnimatorRelayTest, TheDeathFadeTakesSixtyFramesThenAnnouncesItsEnd) {
    mesh->AddComponent<SoldierAnimatorControl>();
    Listen(GameEventType::SOLDIER_DIE_ANIMATOR_OVER);
    Step();
    Raise("OnHit");
    Raise("DieOver");
    // The fade replaces the flash, whose restore never comes.
    EXPECT_EQ(Alphas(), std::vector<float>(2, 1.0f));
    // DieOver sets the first alpha, 1, at once, so after n frames the alpha is 1 - n/59: 29 frames
    // give 30/59, about 0.51, and 59 give 0. A flash restore in between would clear the blocks and
    // read as -1.
    Step(29);
    EXPECT_NEAR(Alphas()[1], 30.0f / 59, 1e-6f);
    Step(30);
    EXPECT_EQ(Alphas(), std::vector<float>(2, 0.0f));
    EXPECT_TRUE(heard.empty());
    // The end is announced one frame after alpha reaches 0, on the 60th frame since DieOver.
    Step();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].parent, &root.transform());
}

TEST_F(AnimatorRelayTest, TheEnemyRelayFlashesAndTakesItsDeathColour) {
    auto& relay = mesh->AddComponent<EnemyAnimatorControl>();
    Step();
    Raise("OnHit");
    EXPECT_TRUE(Flashing());
    StepSeconds(0.12f);
    EXPECT_TRUE(Plain());
    // Raised only once the flash has cleared, so the colour read below comes from the death event
    // alone.
    Raise("OnDie");
    for (const engine::MeshRenderer* renderer : renderers) {
        const engine::Color color = renderer->drawnColor();
        EXPECT_FLOAT_EQ(color.r, 0.67f);
        EXPECT_FLOAT_EQ(color.g, 0.64f);
        EXPECT_FLOAT_EQ(color.b, 0.58f);
        EXPECT_FLOAT_EQ(color.a, 1);
    }
    EXPECT_TRUE(relay.c);
}

TEST_F(AnimatorRelayTest, AModelWithoutRenderersPlaysItsEffectsOnNothing) {
    // Bare shares the unit's root with the model but has no renderers below it. A relay that
    // searched from the root instead of its own object would change Body and Head, and the Plain
    // check at the end would fail.
    engine::GameObject& bare = Child(Child(root, "Other"), "Bare");
    bare.AddComponent<SoldierAnimatorControl>();
    bare.AddComponent<EnemyAnimatorControl>();
    Listen(GameEventType::SOLDIER_DIE_ANIMATOR_OVER);
    Step();
    for (const char* function : {"OnHit", "DieOver", "OnDie"}) {
        engine::AnimationEvent event;
        event.functionName = function;
        // Sent directly because Raise targets MeshRoot and expects one receiver, while this object
        // carries both relays.
        engine::AnimationEvents::Send(bare, event);
    }
    // One frame more than the 60 the fade needs. The end must be announced even with nothing to
    // fade, and only once although both relays are present.
    Step(61);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].parent, &root.transform());
    EXPECT_TRUE(Plain());
}

}  // namespace
