// BattleSceneWindow: the battle's full-screen overlay on which the units' floating health bars
// and the buff pop-ups are drawn. A unit announces its bar (ADD_BATTLE_BLOOD, the unit's
// transform) and withdraws it when it starts dying (REMOVE_BATTLE_BLOOD); pop-ups
// (ADD_BUFF_SELECT_EFFECT, a PropsType and a text) are shown in the order they arrive, one
// every kBuffInterval seconds of game time, each rising and removing itself. BattleMain opens it
// after the HUD and closes it at tear-down; the queue's timer stops with the view.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "battle/units/PropsType.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "ui/framework/BaseWindow.h"
#include "ui/screens/BuffEffectInfo.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BattleSceneWindow final : public BaseWindow {
    QV_TYPE(BattleSceneWindow)

public:
    // Game seconds between two pop-ups.
    static constexpr float kBuffInterval = 0.5f;

    BattleSceneWindow();

    void Awake(const WindowArgs& args) override;
    void OnAddListener() override;
    void OnRemoveListener() override;

    // Handler of ADD_BATTLE_BLOOD: a bar for the unit unless it has one.
    void AddBlood(engine::Transform* parent);
    // Handler of REMOVE_BATTLE_BLOOD: the unit's bar goes.
    void RemoveBlood(engine::Transform* parent);
    // Handler of ADD_BUFF_SELECT_EFFECT: queues a pop-up, shown at once when none is waiting.
    void AddBuffEffect(PropsType buffType, std::string desc);
    // Shows one pop-up and starts the wait for the next.
    void ShowBuffEffect(PropsType buffType, const std::string& desc);
    // Drops the pop-up just shown and shows the next one, if any.
    void ShowNextBuff();

    // The bar object shown for each unit, in the order they were added.
    std::vector<std::pair<engine::Ref<engine::Transform>, engine::Ref<engine::GameObject>>>
        bloodMap;
    std::string playerBloodPrefabDir = "UI/Battle/Blood_Player";
    std::string enemyBloodPrefabDir = "UI/Battle/Blood";
    std::string buffAddPrefabDir = "UI/Battle/StateEffect";
    // Pop-ups waiting; the first is the one on screen.
    std::vector<BuffEffectInfo> effectList;

private:
    engine::Task ShowNextBuffLater();
};
