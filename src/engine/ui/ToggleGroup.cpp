/*
 * Enforces the one-on rule over toggles that add and remove themselves as they are enabled and
 * disabled. It switches them through their own setters, and Toggle::Set in turn asks AnyTogglesOn
 * and allowSwitchOff, so the toggle that is to stay on must already be on before the others are
 * turned off. Registration order decides which toggle wins a tie.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

QV_REGISTER_TYPE(ToggleGroup, Component);
QV_TEMPLATE_FIELDS(ToggleGroup);

void ToggleGroup::DescribeFields(FieldSet<ToggleGroup>& f) {
    f("allowSwitchOff", &ToggleGroup::allowSwitchOff_);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Setting a toggle's current group again registers it a second time without removing it first;
    // the check keeps the list free of duplicates.
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) {
        toggles_.push_back(&toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase(toggles_, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // The toggles' listeners may change the group while it is walked.
    const std::vector<Toggle*> toggles = toggles_;
    for (Toggle* t : toggles) {
        if (t == &toggle) continue;
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_) {
        if (t->isOn()) on.push_back(t);
    }
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const auto it =
        std::find_if(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
    return it == toggles_.end() ? nullptr : *it;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff_;
    // Lifted for the duration of the loop, because Toggle::Set would otherwise turn the last
    // remaining toggle back on.
    allowSwitchOff_ = true;
    const std::vector<Toggle*> toggles = toggles_;
    for (Toggle* t : toggles) {
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff_ = allowed;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->SetIsOn(true);
        NotifyToggleOn(*toggles_.front());
    }
    // The earliest registered toggle that is on wins: with A, B and C registered and B and C on, C
    // goes off. B being on is what lets C go off when switching off isn't allowed.
    const std::vector<Toggle*> on = ActiveToggles();
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

}  // namespace engine
