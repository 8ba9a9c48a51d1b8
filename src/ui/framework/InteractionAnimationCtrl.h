// InteractionAnimationCtrl: a bottom tab bar whose selected tab grows while the others make room.
// The tabs are the active toggles under BottomRoot; a toggle turning on selects its tab
// (ClickExecute). The unselected tabs share the bar's width with one enlarged tab; a switch
// moves and resizes (UseSize) or rescales every tab towards its place over AnimationDuration
// (about 60 frames per second), easing in by the square of the progress.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"

namespace engine {
class Toggle;
}

class InteractionAnimationCtrl final : public engine::Component {
    QV_TYPE(InteractionAnimationCtrl)

public:
    // Template fields: "BottomRoot", "Offset", "ScreenResolution", "SelectedSizeScale",
    // "AnimationDuration", "UseSize".
    static void DescribeFields(engine::FieldSet<InteractionAnimationCtrl>& f);

    void ClickExecute(int32_t i);
    void ClearCoroutine();
    void IntialStatus();
    void ButtonImageSwitch(int32_t i);
    std::vector<engine::Vector3> CaculateDestiney() const;
    std::vector<engine::Vector3> CaculateAfterScale() const;
    void CaculateBtnMoving(const std::vector<engine::Vector3>& des, float t);
    void CaculateBtnScaling(const std::vector<engine::Vector3>& des, float t);
    static float CompareNumber(int32_t num);

    void Awake() override;

    int32_t selected() const { return selectedNumber; }
    const engine::Vector2& normalButtonSize() const { return NormalBtnSize; }
    const engine::Vector2& screenSize() const { return ScreenSize; }

private:
    engine::Task SwitchAnimation();
    void StartSwitch();

    engine::Ref<engine::GameObject> BottomRoot;
    float Offset = 0.0f;
    float scaleChange = 0.0f;
    engine::Vector2 ScreenResolution{720.0f, 1280.0f};
    engine::Vector2 SelectedSizeScale{1.0f, 1.0f};
    float AnimationDuration = 0.3f;
    bool UseSize = true;
    int32_t ButtonCount = 0;
    engine::Vector2 ScreenSize;
    std::vector<engine::Ref<engine::Toggle>> Buttons;
    int32_t selectedNumber = 0;
    engine::Vector2 NormalBtnSize;
    engine::TaskHandle c;
};
