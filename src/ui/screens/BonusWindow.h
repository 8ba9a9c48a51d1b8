// BonusWindow: the five-digit bonus keypad of the chapter page. Digit keys fill the five
// display slots, "BackSpace" takes the last digit back, "Reset" clears them, and "GetGift"
// checks the input against the three bonus codes: a match closes the keypad, the chapter page
// and the navigation bar and starts the code's special battle (chapter 2), once per view; any
// other input shows a floating tip and stays.
//
// The codes are settings ("bonusCode1" to "bonusCode3", see engine::Settings) whose defaults
// are the built-in codes; an empty code matches nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "ui/framework/BaseWindow.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

class BonusWindow final : public BaseWindow {
    QV_TYPE(BonusWindow)

public:
    // One bonus code: the setting that may replace it, its built-in value, and the level
    // (from 0) of chapter 2 it starts.
    struct BonusCode {
        std::string_view setting;
        std::string_view defaultCode;
        int32_t level;
    };
    static constexpr std::array<BonusCode, 3> kBonusCodes{{
        {"bonusCode1", "31407", 4},
        {"bonusCode2", "72913", 9},
        {"bonusCode3", "40826", 14},
    }};
    static constexpr int32_t kBonusChapter = 2;
    static constexpr int32_t kMaxInput = 5;
    static constexpr int32_t kWrongCodeTipId = 11305;

    BonusWindow();

    void Awake(const WindowArgs& args) override;
    void SetUIObject() override;
    void RegisterUIEvent() override;

private:
    void InputDigit(const engine::Transform& key);
    void BackSpace();
    void ResetInput();
    void GetGift();
    // The text of display slot `index`; nothing for a slot the view lacks.
    void SetSlotText(int32_t index, const std::string& text);

    std::string inputNum;
    int32_t curInputIdx = 0;
    engine::Ref<engine::Transform> inputColumn;
    engine::Ref<engine::Transform> inputKeys;
    // Set by the first match: the keypad takes no more input while it closes.
    bool giftTaken = false;
};
