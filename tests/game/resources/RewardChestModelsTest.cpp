// The two chest models of the chest reward window: only the window's render camera draws them,
// each is a model of many pieces, and each opens its lid on the animator trigger "Die" with a
// clip of that name.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

void VisitTree(const GameObject& object, const std::function<void(const GameObject&)>& visit) {
    visit(object);
    for (const engine::Transform* child : object.transform().children()) {
        VisitTree(child->gameObject(), visit);
    }
}

float DieClipLength(const engine::Animator& animator) {
    for (const auto& clip : animator.runtimeAnimatorController()->animationClips()) {
        if (clip.name == "Die") return clip.length;
    }
    return 0.0f;
}

class RewardChestModelsTest : public testing_support::EngineTest {};

TEST_F(RewardChestModelsTest, OnlyTheRenderCameraDrawsEachChestAndItOpensOnDie) {
    GameObject* window = engine::Resources::Instantiate("CommonUI/RewardWindow");
    ASSERT_NE(window, nullptr);
    const auto* camera = window->transform().Find("RenderCamera")->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    engine::Transform* boxRoot = window->transform().Find("RenderCamera/BoxRoot");
    ASSERT_NE(boxRoot, nullptr);
    ASSERT_EQ(boxRoot->childCount(), 2);
    for (int kind = 0; kind < 2; ++kind) {
        GameObject& chest = boxRoot->GetChild(kind)->gameObject();
        SCOPED_TRACE(chest.name());
        chest.SetActive(true);
        int drawn = 0;
        VisitTree(chest, [&](const GameObject& object) {
            EXPECT_EQ(camera->cullingMask, 1 << object.layer()) << object.name();
            if (object.GetComponent<engine::MeshRenderer>()) ++drawn;
        });
        EXPECT_GT(drawn, 20) << "a model, not a block";

        engine::Transform* mesh = chest.transform().Find("MainRoot/MeshRoot");
        ASSERT_NE(mesh, nullptr);
        auto* animator = mesh->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
        const float length = DieClipLength(*animator);
        EXPECT_GT(length, 0.0f);
        const engine::Transform* lid = mesh->Find("Lid");
        ASSERT_NE(lid, nullptr);
        animator->SetTrigger("Die");
        StepSeconds(length);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Die"));
        // Swung back past upright: the lid's up points away from the viewer.
        EXPECT_GT((lid->localRotation() * engine::Vector3::up).z, 0.5f) << "the lid stands open";
    }
    EXPECT_EQ(CountLog(engine::LogLevel::Error), 0);
}

}  // namespace
