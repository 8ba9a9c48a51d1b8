// Groups toggles so that at most one is on; unless switching off is allowed, exactly one is on
// once the group has started.
#pragma once

#include <vector>

#include "engine/assets/FieldSet.h"
#include "engine/core/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
    QV_TYPE(ToggleGroup)

public:
    static void DescribeFields(FieldSet<ToggleGroup>& f);

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    // Turns every other toggle of the group off, raising their events when `sendCallback`.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // One toggle on unless switching off is allowed, and never more than one.
    void EnsureValidState();

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);

protected:
    void OnEnable() override { EnsureValidState(); }
    void Start() override { EnsureValidState(); }

private:
    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
