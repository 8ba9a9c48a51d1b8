#include "ui/screens/ShowModelWindow.h"

#include <any>
#include <charconv>
#include <cstdint>
#include <optional>

#include "core/data/GlobalConfig.h"
#include "engine/log/Log.h"
#include "ui/framework/WindowRegistry.h"

QV_REGISTER_TYPE(ShowModelWindow, BaseWindow);
QV_REGISTER_WINDOW(ShowModelWindow, WindowName::ShowModelWindow);

namespace {
template <class T>
std::string Number(T value, int digits) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return std::string(buffer, result.ptr);
}

// A value as text: texts as they are, numbers in general form, bools as True or False.
std::optional<std::string> AsText(const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* number = std::any_cast<int32_t>(&value)) return std::to_string(*number);
    if (const auto* number = std::any_cast<int64_t>(&value)) return std::to_string(*number);
    if (const auto* number = std::any_cast<float>(&value)) return Number(*number, 7);
    if (const auto* number = std::any_cast<double>(&value)) return Number(*number, 15);
    if (const auto* flag = std::any_cast<bool>(&value))
        return std::string(*flag ? "True" : "False");
    return std::nullopt;
}
}  // namespace

ShowModelWindow::ShowModelWindow() {
    selfName = WindowName::ShowModelWindow;
    selfType = WindowType::Pop;
    sceneType = ScenesType::MixScene;
    alwaysSet = false;
    ABResName = GlobalConfig::windowPath.at(selfName);
}

void ShowModelWindow::Awake(const WindowArgs& args) {
    BaseWindow::Awake(args);
    if (args.arity() != 2) return;
    const std::optional<std::string> first = AsText(args.at(0));
    const std::optional<std::string> second = AsText(args.at(1));
    if (!first || !second) {
        engine::Log::Error("ShowModelWindow: open data that cannot be shown as text is ignored");
        return;
    }
    name = *first;
    modelName = *second;
}
