/*
 * Holds an on/off state and keeps it in step with an optional group. Clicks, the public setters
 * and the group itself all change the state through Set, which consults the group before showing
 * the result and raising the event. group_ is the chosen group, while joined_ is the one that
 * currently lists this toggle, which it does only while the toggle is active.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

QV_REGISTER_TYPE(Toggle, Selectable);
QV_TEMPLATE_FIELDS(Toggle);

void Toggle::DescribeFields(FieldSet<Toggle>& f) {
    f("isOn", &Toggle::isOn_)("group", &Toggle::group_)("graphic", &Toggle::graphic_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    group_ = group;
    JoinGroup(group, true);
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowState();
}

// OnEnable passes announce as false, so a toggle that is enabled while on doesn't switch the
// others off at that moment; EnsureValidState settles such ties.
void Toggle::JoinGroup(ToggleGroup* group, bool announce) {
    if (ToggleGroup* old = joined_.get(); old && old != group) old->UnregisterToggle(*this);
    joined_ = nullptr;
    if (group && IsActive()) {
        group->RegisterToggle(*this);
        joined_ = group;
        if (announce && isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup(group_.get(), false);
    ShowState();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    JoinGroup(nullptr, false);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* old = joined_.get()) old->UnregisterToggle(*this);
    joined_ = nullptr;
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    // Written before the group is asked. When turning off, AnyTogglesOn then sees only the other
    // toggles; when turning on, the others find this one on and are allowed to go off.
    isOn_ = value;
    ToggleGroup* group = group_.get();
    if (group && group->isActiveAndEnabled() && IsActive()) {
        // A group that does not allow switching off keeps this toggle on when it was the last.
        if (isOn_ || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
            isOn_ = true;
            group->NotifyToggleOn(*this, sendCallback);
        }
    }
    ShowState();
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowState() {
    if (Graphic* g = graphic()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine
