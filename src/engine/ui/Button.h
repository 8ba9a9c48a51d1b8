// Buttons: a click (pointer down and up on the button without a drag in between) raises
// onClick while the button is active and interactable.
#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    QV_TYPE(Button)

public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
