/*
 * Turns the two open values into text and stores them as a pair, which the getters then return.
 */
#include "ui/screens/ShowModelWindow.h"

#include <any>
#include <cstdint>
#include <optional>

#include "core/data/GlobalConfig.h"
#include "engine/log/Log.h"
#include "ui/framework/NumberText.h"
#include "ui/framework/WindowRegistry.h"

QV_REGISTER_TYPE(ShowModelWindow, BaseWindow);
QV_REGISTER_WINDOW(ShowModelWindow, WindowName::ShowModelWindow);

namespace {
// A value as text: texts as they are, numbers in general form, bools as True or False.
std::optional<std::string> AsText(const std::any& value) {
    // The pointer form of any_cast gives null on a mismatch and wants the exact stored type, so
    // each number type has its own test. A const char* or an unsigned number matches none of them
    // and ends as nullopt.
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* number = std::any_cast<int32_t>(&value)) return std::to_string(*number);
    if (const auto* number = std::any_cast<int64_t>(&value)) return std::to_string(*number);
    if (const auto* number = std::any_cast<float>(&value)) return NumberText::General(*number, 7);
    if (const auto* number = std::any_cast<double>(&value)) return NumberText::General(*number, 15);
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
    // Any other number of values leaves both texts as they were, without a log entry.
    if (args.arity() != 2) return;
    const std::optional<std::string> first = AsText(args.at(0));
    const std::optional<std::string> second = AsText(args.at(1));
    // Both conversions are checked before either result is stored, so the two texts change
    // together or not at all.
    if (!first || !second) {
        engine::Log::Error("ShowModelWindow: open data that cannot be shown as text is ignored");
        return;
    }
    name = *first;
    modelName = *second;
}
