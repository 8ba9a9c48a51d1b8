// The base of the controls (buttons, toggles, sliders): whether it can be used, and a colour
// tint on a target graphic that shows its state (normal, pressed while the pointer is down on
// it, disabled when it or a canvas group above it is not interactable).
#pragma once

#include "engine/assets/FieldSet.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Selectable : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler {
    QV_TYPE(Selectable)

public:
    enum class Transition { None = 0, ColorTint = 1 };

    static void DescribeFields(FieldSet<Selectable>& f);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable, and no canvas group above says otherwise.
    bool IsInteractable() const;

    Transition transition() const { return transition_; }
    void SetTransition(Transition transition);
    // The graphic the tint goes to; by default the graphic on the same object.
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* graphic);

    const Color& normalColor() const { return normalColor_; }
    const Color& pressedColor() const { return pressedColor_; }
    const Color& disabledColor() const { return disabledColor_; }
    void SetColors(const Color& normal, const Color& pressed, const Color& disabled);
    float colorMultiplier() const { return colorMultiplier_; }
    void SetColorMultiplier(float value);

    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    // The layout pass reports whether the canvas groups above allow interaction.
    void SetGroupsAllowInteraction(bool allow);
    void AttachTo(CanvasNode& node) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Shows the current state on the target graphic.
    void ApplyTransition();

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    Ref<Graphic> targetGraphic_;
    Color normalColor_ = Color::white;
    Color pressedColor_{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color disabledColor_{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier_ = 1.0f;
    bool pressed_ = false;
    bool groupsAllow_ = true;
};

}  // namespace engine
