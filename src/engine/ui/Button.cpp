/*
 * Passes a pointer click on to onClick, unless the button is inactive or not interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

QV_REGISTER_TYPE(Button, Selectable);

void Button::OnPointerClick(PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
