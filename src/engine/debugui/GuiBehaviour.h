// GuiBehaviour: a component that draws with the immediate-mode GUI. While it is enabled in an
// active object, the ImGuiLayer calls OnGUI in its overlay pass every frame, after the canvases
// are drawn (possibly more than once in a frame, as in the classic engine's GUI events; only the
// first call of a frame sees new clicks). Subclasses that override OnEnable or OnDisable call
// these.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Gui;

class GuiBehaviour : public Component {
    QV_TYPE(GuiBehaviour)

public:
    virtual void OnGUI(Gui& gui) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
