/*
 * Keeps one factory per window name in a fixed table, which registrations fill and Create calls
 * for a new window each time.
 */
#include "ui/framework/WindowRegistry.h"

#include <array>
#include <utility>

#include "ui/framework/BaseWindow.h"

namespace {
constexpr size_t kNameCount = 26;

std::array<WindowRegistry::Factory, kNameCount>& Factories() {
    // Built on first call, so registrars in other source files can use it during static
    // initialisation, whatever their order.
    static std::array<WindowRegistry::Factory, kNameCount> factories;
    return factories;
}

bool Known(WindowName name) {
    const auto value = static_cast<int32_t>(name);
    // Zero is refused, so NullWindow never gets a factory.
    return value > 0 && value < static_cast<int32_t>(kNameCount);
}
}  // namespace

WindowRegistry::Factory WindowRegistry::Register(WindowName name, Factory factory) {
    if (!Known(name)) return {};
    return std::exchange(Factories()[static_cast<size_t>(name)], std::move(factory));
}

std::unique_ptr<BaseWindow> WindowRegistry::Create(WindowName name) {
    if (!Known(name)) return nullptr;
    const Factory& factory = Factories()[static_cast<size_t>(name)];
    return factory ? factory() : nullptr;
}
