/*
 * Shows the blood bars of units and the popups of chosen buffs, both driven by events and created
 * under the window's root. bloodMap pairs a unit with its bar, and AddBlood and RemoveBlood keep
 * it to one bar per unit. effectList is a queue whose front is the popup now on show:
 * AddBuffEffect starts the chain when the queue was empty, and each wait then removes the front
 * and shows the next until none is left.
 */
#include "ui/screens/BattleSceneWindow.h"

#include <algorithm>
#include <utility>

#include "battle/control/BloodShowItem.h"
#include "battle/control/BuffShowItem.h"
#include "battle/units/IndividualAttribute.h"
#include "core/data/GlobalConfig.h"
#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"
#include "ui/framework/WindowRegistry.h"

QV_REGISTER_TYPE(BattleSceneWindow, BaseWindow);
QV_REGISTER_WINDOW(BattleSceneWindow, WindowName::BattleSceneWindow);

BattleSceneWindow::BattleSceneWindow() {
    selfName = WindowName::BattleSceneWindow;
    selfType = WindowType::Work;
    sceneType = ScenesType::BattleScene;
    alwaysSet = false;
    noMask = true;
    ABResName = GlobalConfig::windowPath.at(selfName);
}

void BattleSceneWindow::Awake(const WindowArgs& args) {
    BaseWindow::Awake(args);
    bloodMap.clear();
    // The window object outlives its view. An entry left from an earlier opening would make
    // AddBuffEffect take a popup for running, and with that wait gone the queue would never move.
    effectList.clear();
}

void BattleSceneWindow::OnAddListener() {
    const engine::TypeInfo& self = GetType();
    EventCenter::AddListener(GameEventType::ADD_BATTLE_BLOOD, self,
                             CallBack<engine::Transform*>(this, &BattleSceneWindow::AddBlood));
    EventCenter::AddListener(GameEventType::REMOVE_BATTLE_BLOOD, self,
                             CallBack<engine::Transform*>(this, &BattleSceneWindow::RemoveBlood));
    EventCenter::AddListener(
        GameEventType::ADD_BUFF_SELECT_EFFECT, self,
        CallBack<PropsType, std::string>(this, &BattleSceneWindow::AddBuffEffect));
}

// Each callback is built again with the same event, type and method as in OnAddListener, so a
// change to one list needs the same change in the other.
void BattleSceneWindow::OnRemoveListener() {
    AddMaskListener(false);
    const engine::TypeInfo& self = GetType();
    EventCenter::RemoveListener(GameEventType::ADD_BATTLE_BLOOD, self,
                                CallBack<engine::Transform*>(this, &BattleSceneWindow::AddBlood));
    EventCenter::RemoveListener(
        GameEventType::REMOVE_BATTLE_BLOOD, self,
        CallBack<engine::Transform*>(this, &BattleSceneWindow::RemoveBlood));
    EventCenter::RemoveListener(
        GameEventType::ADD_BUFF_SELECT_EFFECT, self,
        CallBack<PropsType, std::string>(this, &BattleSceneWindow::AddBuffEffect));
}

void BattleSceneWindow::AddBlood(engine::Transform* parent) {
    if (!parent) return;
    // As a Ref the key tests false once the unit is gone, which the sweep below relies on.
    const engine::Ref<engine::Transform> unit = parent;
    // Bars of units that vanished without withdrawing them are dropped first.
    std::erase_if(bloodMap, [](const auto& entry) { return !entry.first || !entry.second; });
    // A unit that still has its bar keeps it, and a repeated request adds nothing. Because the
    // sweep ran first, a unit whose bar was destroyed gets a new one.
    if (std::any_of(bloodMap.begin(), bloodMap.end(),
                    [&unit](const auto& entry) { return entry.first == unit; })) {
        return;
    }
    const auto* attribute = parent->GetComponent<IndividualAttribute>();
    // A unit without an IndividualAttribute counts as not Red and gets the player's bar.
    const bool isRed = attribute && attribute->CurrentBattleArray == BattleArray::Red;
    engine::GameObject* bar = engine::Resources::Instantiate(
        isRed ? enemyBloodPrefabDir : playerBloodPrefabDir, GetRoot());
    if (!bar) return;
    bar->AddComponent<BloodShowItem>().InitBlood(*parent);
    bloodMap.emplace_back(unit, bar);
}

// The unit is only compared, not read, and one without a bar is ignored.
void BattleSceneWindow::RemoveBlood(engine::Transform* parent) {
    const engine::Ref<engine::Transform> unit = parent;
    const auto found = std::find_if(bloodMap.begin(), bloodMap.end(),
                                    [&unit](const auto& entry) { return entry.first == unit; });
    if (found == bloodMap.end()) return;
    engine::Object::Destroy(found->second);
    bloodMap.erase(found);
}

void BattleSceneWindow::AddBuffEffect(PropsType buffType, std::string desc) {
    // Read before the push, after which the list is never empty.
    const bool wasEmpty = effectList.empty();
    effectList.push_back({buffType, std::move(desc)});
    // The text is taken from the list because desc has just been moved from. While another popup
    // is on show the entry only waits: three buffs added together appear one kBuffInterval apart.
    if (wasEmpty) ShowBuffEffect(buffType, effectList.front().desc);
}

// The wait starts even if the popup could not be created, so one failure does not stall the
// entries behind it.
void BattleSceneWindow::ShowBuffEffect(PropsType buffType, const std::string& desc) {
    if (engine::GameObject* popup = engine::Resources::Instantiate(buffAddPrefabDir, GetRoot())) {
        popup->AddComponent<BuffShowItem>().InitBuff(buffType, desc);
    }
    // Registered with the window, so the wait ends with the view and never reaches a later one.
    RunTask(ShowNextBuffLater());
}

engine::Task BattleSceneWindow::ShowNextBuffLater() {
    co_await engine::WaitSeconds{kBuffInterval};
    ShowNextBuff();
}

void BattleSceneWindow::ShowNextBuff() {
    if (effectList.empty()) return;
    // The front is the popup already shown. It stays listed during its interval so that buffs
    // arriving meanwhile queue up instead of starting a second chain.
    effectList.erase(effectList.begin());
    if (!effectList.empty()) {
        // A copy, so the text passed on does not depend on the list staying unchanged.
        const BuffEffectInfo next = effectList.front();
        ShowBuffEffect(next.propsType, next.desc);
    }
}
