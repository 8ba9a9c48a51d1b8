/*
 * Adds the component to the current ImGuiLayer when enabled and removes it when disabled.
 */
#include "engine/debugui/GuiBehaviour.h"

#include "engine/debugui/ImGuiLayer.h"

namespace engine {

QV_REGISTER_TYPE(GuiBehaviour, Component);

void GuiBehaviour::OnEnable() {
    ImGuiLayer::Current().Add(*this);
}

void GuiBehaviour::OnDisable() {
    ImGuiLayer::Current().Remove(*this);
}

}  // namespace engine
