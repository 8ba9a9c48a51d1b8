// Toggles: a click flips isOn and raises onValueChanged; the graphic (a check mark) shows while
// on. In a group, turning one on turns the others off, and turning the last one off is refused
// unless the group allows it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
    QV_TYPE(Toggle)

public:
    static void DescribeFields(FieldSet<Toggle>& f);

    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the state and raises onValueChanged when it changes.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(bool value, bool sendCallback);
    void JoinGroup(ToggleGroup* group, bool announce);
    void ShowState();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    // The group this toggle is registered with.
    Ref<ToggleGroup> joined_;
};

}  // namespace engine
